#include "engine/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/Collider2D.h"
#include "engine/GameObject.h"
#include "engine/Rigidbody2D.h"
#include "engine/Runtime.h"

namespace engine {
namespace {

Physics2D::Bounds BoundsOf(const Collider2D::Shape& s) {
    float ex;
    float ey;
    if (s.kind == Collider2D::Shape::Kind::Circle) {
        ex = ey = s.radius;
    } else {
        const float c = std::abs(s.cosAngle);
        const float n = std::abs(s.sinAngle);
        ex = s.halfExtents.x * c + s.halfExtents.y * n;
        ey = s.halfExtents.x * n + s.halfExtents.y * c;
    }
    return {s.center.x - ex, s.center.y - ey, s.center.x + ex, s.center.y + ey};
}

bool BoundsOverlap(const Physics2D::Bounds& a, const Physics2D::Bounds& b) {
    return a.minX < b.maxX && b.minX < a.maxX && a.minY < b.maxY && b.minY < a.maxY;
}

// The grid cell of a coordinate, clamped so that a collider far out (or
// with a coordinate that is not a number) still lands in a cell. The floor
// of the product only grows with the coordinate, so two bounds that overlap
// always share a cell.
std::int32_t CellOf(float coordinate, float perCell) {
    constexpr float kLimit = 1.0e9f;
    const float c = std::floor(coordinate * perCell);
    if (!(c > -kLimit)) {
        return static_cast<std::int32_t>(-kLimit);
    }
    return static_cast<std::int32_t>(std::min(c, kLimit));
}

std::uint64_t CellKey(std::int32_t x, std::int32_t y) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) |
           static_cast<std::uint32_t>(y);
}

std::size_t CellHash(std::uint64_t key) {
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 32);
}

void Deliver(GameObject& object, Collider2D& other) {
    // Handlers may add or remove components; walk a copy.
    const std::vector<std::shared_ptr<Component>> list = object.components();
    for (const auto& c : list) {
        if (!c->destroyRequested()) {
            c->OnTriggerEnter2D(other);
        }
    }
}

}  // namespace

Physics2D& Physics2D::Of(Runtime& runtime) {
    if (Physics2D* world = runtime.GetSystem<Physics2D>()) {
        return *world;
    }
    return runtime.AddSystem(std::make_unique<Physics2D>());
}

RaycastHit2D Physics2D::Linecast(Vec2 start, Vec2 end, std::uint32_t layerMask) {
    return Of(Runtime::Current()).Cast(start, end, layerMask);
}

Physics2D::Pair Physics2D::Key(const Collider2D* a, const Collider2D* b) {
    return a < b ? Pair{a, b} : Pair{b, a};
}

void Physics2D::Register(Collider2D& collider) {
    if (collider.registryIndex_ >= 0) {
        return;
    }
    collider.registryIndex_ = static_cast<int>(colliders_.size());
    colliders_.push_back(&collider);
}

void Physics2D::Unregister(Collider2D& collider) {
    if (collider.registryIndex_ < 0) {
        return;
    }
    colliders_[static_cast<std::size_t>(collider.registryIndex_)] = nullptr;
    collider.registryIndex_ = -1;
    collidersDirty_ = true;
    if (collider.touchingPairs_ == 0) {
        return;
    }
    collider.touchingPairs_ = 0;
    // Every collider in a pair is registered, so the partner is alive. The
    // erase keeps the list sorted.
    std::erase_if(touching_, [&](const Pair& p) {
        if (p.first != &collider && p.second != &collider) {
            return false;
        }
        const Collider2D* partner = p.first == &collider ? p.second : p.first;
        --const_cast<Collider2D*>(partner)->touchingPairs_;
        return true;
    });
}

void Physics2D::Register(Rigidbody2D& body) {
    if (body.joined_) {
        return;
    }
    body.joined_ = true;
    body.joinOrder_ = nextJoin_++;
    if (body.simulated()) {
        moving_.push_back(&body);  // the newest joined, so last in order
    } else {
        ++body.gameObject().heldBodies_;
    }
}

void Physics2D::Unregister(Rigidbody2D& body) {
    if (!body.joined_) {
        return;
    }
    body.joined_ = false;
    if (body.simulated()) {
        std::erase(moving_, &body);
    } else {
        --body.gameObject().heldBodies_;
    }
}

void Physics2D::SimulatedChanged(Rigidbody2D& body) {
    if (!body.joined_) {
        return;
    }
    if (body.simulated()) {
        --body.gameObject().heldBodies_;
        const auto at = std::lower_bound(
            moving_.begin(), moving_.end(), body.joinOrder_,
            [](const Rigidbody2D* b, std::uint64_t order) { return b->joinOrder_ < order; });
        moving_.insert(at, &body);
    } else {
        std::erase(moving_, &body);
        ++body.gameObject().heldBodies_;
    }
}

void Physics2D::Compact() {
    if (collidersDirty_) {
        std::erase(colliders_, nullptr);
        for (std::size_t i = 0; i < colliders_.size(); ++i) {
            colliders_[i]->registryIndex_ = static_cast<int>(i);
        }
        collidersDirty_ = false;
    }
}

std::vector<Collider2D*> Physics2D::Colliders() const {
    std::vector<Collider2D*> out;
    for (Collider2D* c : colliders_) {
        if (c && c->participates()) {
            out.push_back(c);
        }
    }
    return out;
}

bool Physics2D::Touching(const Pair& key) const {
    return std::binary_search(touching_.begin(), touching_.end(), key);
}

void Physics2D::CollectLive() {
    const float dt = static_cast<float>(FrameClock::kFixedDeltaTime);
    // Integration moves only transforms; no hook runs, so the list holds.
    for (Rigidbody2D* body : moving_) {
        body->Integrate(gravity, dt);
    }

    // Cells per unit: a product grows with the coordinate just as the
    // quotient does, and costs a fraction of a division.
    const float perCell = 1.0f / (cellSize > 0 ? cellSize : 1.0f);
    live_.clear();
    for (Collider2D* c : colliders_) {
        const GameObject& object = c->gameObject();
        if (c->destroyRequested() || object.destroyRequested() || object.heldBodies_ > 0) {
            continue;
        }
        const Collider2D::Shape s = c->WorldShape();
        const Bounds b = BoundsOf(s);
        const CellRange r{CellOf(b.minX, perCell), CellOf(b.minY, perCell), CellOf(b.maxX, perCell),
                          CellOf(b.maxY, perCell)};
        // A collider over too many cells is not filed; it meets every
        // collider directly, so a huge one costs no more than the plain
        // search.
        const auto area = (static_cast<std::int64_t>(r.maxX) - r.minX + 1) *
                          (static_cast<std::int64_t>(r.maxY) - r.minY + 1);
        live_.push_back({c, &object, s, b, r, c->isTrigger, area > kMaxFiledCells});
    }
    FileTriggers();
}

bool Physics2D::FiledOnce(const CellRange& r) {
    return static_cast<std::int64_t>(r.maxX) - r.minX <= 1 &&
           static_cast<std::int64_t>(r.maxY) - r.minY <= 1;
}

Physics2D::CellRange Physics2D::FiledUnder(const CellRange& r) {
    return FiledOnce(r) ? CellRange{r.minX, r.minY, r.minX, r.minY} : r;
}

void Physics2D::FileTriggers() {
    std::size_t cells = 0;
    std::int64_t minX = 0;
    std::int64_t minY = 0;
    std::int64_t maxX = -1;
    std::int64_t maxY = -1;
    for (const Live& l : live_) {
        if (!l.trigger || l.oversized) {
            continue;
        }
        const CellRange r = FiledUnder(l.cells);
        cells += static_cast<std::size_t>(r.maxX - r.minX + 1) *
                 static_cast<std::size_t>(r.maxY - r.minY + 1);
        if (maxX < minX) {
            minX = r.minX;
            minY = r.minY;
            maxX = r.maxX;
            maxY = r.maxY;
        } else {
            minX = std::min<std::int64_t>(minX, r.minX);
            minY = std::min<std::int64_t>(minY, r.minY);
            maxX = std::max<std::int64_t>(maxX, r.maxX);
            maxY = std::max<std::int64_t>(maxY, r.maxY);
        }
    }
    // One slot per cell of the rectangle while it is at most a few times
    // the cells filed; the table otherwise.
    const std::int64_t area = (maxX - minX + 1) * (maxY - minY + 1);
    std::size_t slots = 0;
    dense_ = area <= static_cast<std::int64_t>(4 * cells + 64);
    if (dense_) {
        denseX_ = static_cast<std::int32_t>(minX);
        denseY_ = static_cast<std::int32_t>(minY);
        denseWidth_ = static_cast<std::int32_t>(maxX - minX + 1);
        denseHeight_ = static_cast<std::int32_t>(maxY - minY + 1);
        slots = static_cast<std::size_t>(std::max<std::int64_t>(area, 0));
    } else {
        slots = 16;
        while (slots < cells * 2) {
            slots *= 2;
        }
        cellKeys_.resize(slots);
        cellUsed_.assign(slots, 0);
        cellMask_ = slots - 1;
    }
    // Counted per slot, then laid out slot by slot.
    cellStart_.assign(slots + 1, 0);
    for (const Live& l : live_) {
        if (!l.trigger || l.oversized) {
            continue;
        }
        const CellRange r = FiledUnder(l.cells);
        for (std::int32_t x = r.minX; x <= r.maxX; ++x) {
            for (std::int32_t y = r.minY; y <= r.maxY; ++y) {
                const std::size_t slot =
                    dense_ ? static_cast<std::size_t>(SlotOf(x, y)) : AddCell(x, y);
                ++cellStart_[slot + 1];
            }
        }
    }
    for (std::size_t i = 1; i <= slots; ++i) {
        cellStart_[i] += cellStart_[i - 1];
    }
    filed_.resize(cells);
    // Each slot's next free place: its start, moved up as it fills; the
    // starts are put back once all are filed.
    for (std::uint32_t i = 0; i < live_.size(); ++i) {
        const Live& l = live_[i];
        if (!l.trigger || l.oversized) {
            continue;
        }
        const CellRange r = FiledUnder(l.cells);
        const bool once = FiledOnce(l.cells);
        for (std::int32_t x = r.minX; x <= r.maxX; ++x) {
            for (std::int32_t y = r.minY; y <= r.maxY; ++y) {
                const auto slot = static_cast<std::size_t>(SlotOf(x, y));
                filed_[cellStart_[slot]++] = {l.bounds, i, l.cells.minX, l.cells.minY, once};
            }
        }
    }
    for (std::size_t i = slots; i > 0; --i) {
        cellStart_[i] = cellStart_[i - 1];
    }
    cellStart_[0] = 0;
}

std::size_t Physics2D::AddCell(std::int32_t x, std::int32_t y) {
    const std::uint64_t key = CellKey(x, y);
    std::size_t slot = CellHash(key) & cellMask_;
    while (cellUsed_[slot] != 0 && cellKeys_[slot] != key) {
        slot = (slot + 1) & cellMask_;
    }
    cellKeys_[slot] = key;
    cellUsed_[slot] = 1;
    return slot;
}

std::int64_t Physics2D::SlotOf(std::int32_t x, std::int32_t y) const {
    if (dense_) {
        const std::int64_t dx = static_cast<std::int64_t>(x) - denseX_;
        const std::int64_t dy = static_cast<std::int64_t>(y) - denseY_;
        if (dx < 0 || dy < 0 || dx >= denseWidth_ || dy >= denseHeight_) {
            return -1;
        }
        return dy * denseWidth_ + dx;
    }
    const std::uint64_t key = CellKey(x, y);
    std::size_t at = CellHash(key) & cellMask_;
    while (cellUsed_[at] != 0) {
        if (cellKeys_[at] == key) {
            return static_cast<std::int64_t>(at);
        }
        at = (at + 1) & cellMask_;
    }
    return -1;
}

void Physics2D::TestPair(std::uint32_t t, std::uint32_t o) {
    const Live& trigger = live_[t];
    const Live& other = live_[o];
    // Neighbours in the map touch only at an edge: the bounds, at hand,
    // turn most candidates away.
    if (!BoundsOverlap(trigger.bounds, other.bounds) || trigger.object == other.object ||
        !Collider2D::ShapesOverlap(trigger.shape, other.shape)) {
        return;
    }
    const Pair key = Key(trigger.collider, other.collider);
    now_.push_back(key);
    if (!Touching(key)) {
        entered_.emplace_back(std::min(t, o), std::max(t, o));
    }
}

void Physics2D::FindPairs() {
    // Only pairs with a trigger count, and triggers are few: each collider
    // meets the triggers filed under its cells.
    now_.clear();
    entered_.clear();
    for (std::uint32_t o = 0; o < live_.size(); ++o) {
        const Live& other = live_[o];
        if (other.oversized) {
            // Tested against every collider instead, once per pair: from
            // the earlier one when both are oversized.
            for (std::uint32_t k = 0; k < live_.size(); ++k) {
                const Live& l = live_[k];
                if (k == o || (!other.trigger && !l.trigger) || (l.oversized && k < o)) {
                    continue;
                }
                if (other.trigger) {
                    TestPair(o, k);
                } else {
                    TestPair(k, o);
                }
            }
            continue;
        }
        const CellRange r = other.cells;
        const Bounds bounds = other.bounds;
        const bool otherIsTrigger = other.trigger;
        // One cell further down and left: a trigger filed once lies there
        // when its cells reach into this collider's.
        for (std::int32_t x = r.minX - 1; x <= r.maxX; ++x) {
            for (std::int32_t y = r.minY - 1; y <= r.maxY; ++y) {
                const std::int64_t slot = SlotOf(x, y);
                if (slot < 0) {
                    continue;
                }
                // The order within a cell does not matter: the entries
                // and the pairs are sorted once found.
                const Filed* const first =
                    filed_.data() + cellStart_[static_cast<std::size_t>(slot)];
                const Filed* const end =
                    filed_.data() + cellStart_[static_cast<std::size_t>(slot) + 1];
                for (const Filed* f = first; f < end; ++f) {
                    const Filed& filed = *f;
                    const std::uint32_t t = filed.live;
                    // Two triggers meet once, from the earlier one.
                    if (t == o || (otherIsTrigger && o < t) ||
                        !BoundsOverlap(filed.bounds, bounds)) {
                        continue;
                    }
                    // A trigger filed once is met once; one filed under
                    // several cells, in one of them: the lower corner of both
                    // ranges (never one of the extra cells looked at).
                    if (filed.once ||
                        (x == std::max(r.minX, filed.minX) && y == std::max(r.minY, filed.minY))) {
                        TestPair(t, o);
                    }
                }
            }
        }
    }
}

void Physics2D::PhysicsStep() {
    Compact();
    CollectLive();
    FindPairs();
    std::sort(entered_.begin(), entered_.end());
    std::sort(now_.begin(), now_.end());
    touching_.swap(now_);
    for (Collider2D* c : colliders_) {
        if (c != nullptr) {
            c->touchingPairs_ = 0;
        }
    }
    for (const Pair& p : touching_) {
        ++const_cast<Collider2D*>(p.first)->touchingPairs_;
        ++const_cast<Collider2D*>(p.second)->touchingPairs_;
    }

    // Handlers may switch colliders off, deactivate or pool objects; a pair
    // whose collider left the world since is not raised (leaving also drops
    // the pair from touching_). Handlers never start a step, so the step's
    // lists hold.
    for (auto [i, j] : entered_) {
        Collider2D* a = live_[i].collider;
        Collider2D* b = live_[j].collider;
        if (!Touching(Key(a, b)) || !a->participates() || !b->participates()) {
            continue;
        }
        Deliver(a->gameObject(), *b);
        if (Touching(Key(a, b)) && a->participates() && b->participates()) {
            Deliver(b->gameObject(), *a);
        }
    }
}

RaycastHit2D Physics2D::Cast(Vec2 start, Vec2 end, std::uint32_t layerMask) const {
    RaycastHit2D best;
    float bestFraction = 2;
    for (Collider2D* c : colliders_) {
        if (!c || !LayerMask::Contains(layerMask, c->gameObject().layer) ||
            (c->isTrigger && !queriesHitTriggers) || !c->participates()) {
            continue;
        }
        const auto t = c->IntersectSegment(start, end);
        if (t && *t < bestFraction) {
            bestFraction = *t;
            best.collider = c;
        }
    }
    if (best.collider) {
        const Vec2 d = end - start;
        best.fraction = bestFraction;
        best.point = start + d * bestFraction;
        best.distance = d.Length() * bestFraction;
    }
    return best;
}

}  // namespace engine
