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
// with a coordinate that is not a number) still lands in a cell. Floor and
// division only grow with the coordinate, so two bounds that overlap always
// share a cell.
std::int32_t CellOf(float coordinate, float cellSize) {
    constexpr float kLimit = 1.0e9f;
    const float c = std::floor(coordinate / cellSize);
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
    if (body.registryIndex_ >= 0) {
        return;
    }
    body.registryIndex_ = static_cast<int>(bodies_.size());
    bodies_.push_back(&body);
}

void Physics2D::Unregister(Rigidbody2D& body) {
    if (body.registryIndex_ < 0) {
        return;
    }
    bodies_[static_cast<std::size_t>(body.registryIndex_)] = nullptr;
    body.registryIndex_ = -1;
    bodiesDirty_ = true;
}

void Physics2D::Compact() {
    if (collidersDirty_) {
        std::erase(colliders_, nullptr);
        for (std::size_t i = 0; i < colliders_.size(); ++i) {
            colliders_[i]->registryIndex_ = static_cast<int>(i);
        }
        collidersDirty_ = false;
    }
    if (bodiesDirty_) {
        std::erase(bodies_, nullptr);
        for (std::size_t i = 0; i < bodies_.size(); ++i) {
            bodies_[i]->registryIndex_ = static_cast<int>(i);
        }
        bodiesDirty_ = false;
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
    heldNow_.clear();
    for (Rigidbody2D* body : bodies_) {
        if (body->simulated()) {
            body->Integrate(gravity, dt);
        } else {
            heldNow_.push_back(&body->gameObject());
        }
    }
    if (heldNow_ != heldOrder_) {
        heldOrder_ = heldNow_;
        held_ = heldNow_;
        std::sort(held_.begin(), held_.end());
    }

    const float size = cellSize > 0 ? cellSize : 1.0f;
    live_.clear();
    filed_.clear();
    for (Collider2D* c : colliders_) {
        if (c->destroyRequested() || c->gameObject().destroyRequested() ||
            (!held_.empty() && std::binary_search(held_.begin(), held_.end(), &c->gameObject()))) {
            continue;
        }
        const Collider2D::Shape s = c->WorldShape();
        const Bounds b = BoundsOf(s);
        const CellRange r{CellOf(b.minX, size), CellOf(b.minY, size), CellOf(b.maxX, size),
                          CellOf(b.maxY, size)};
        // A collider over too many cells is not filed; it meets every
        // collider directly, so a huge one costs no more than the plain
        // search.
        const auto area = (static_cast<std::int64_t>(r.maxX) - r.minX + 1) *
                          (static_cast<std::int64_t>(r.maxY) - r.minY + 1);
        live_.push_back({c, s, b, r, c->isTrigger, area > kMaxFiledCells});
    }
    // The table gets room for every cell of every trigger at half load.
    std::size_t cells = 0;
    for (const Live& l : live_) {
        if (l.trigger && !l.oversized) {
            cells += static_cast<std::size_t>(l.cells.maxX - l.cells.minX + 1) *
                     static_cast<std::size_t>(l.cells.maxY - l.cells.minY + 1);
        }
    }
    std::size_t slots = 16;
    while (slots < cells * 2) {
        slots *= 2;
    }
    cellKeys_.resize(slots);
    cellFirst_.assign(slots, -1);
    cellMask_ = slots - 1;
    for (std::uint32_t i = 0; i < live_.size(); ++i) {
        const Live& l = live_[i];
        if (!l.trigger || l.oversized) {
            continue;
        }
        for (std::int32_t x = l.cells.minX; x <= l.cells.maxX; ++x) {
            for (std::int32_t y = l.cells.minY; y <= l.cells.maxY; ++y) {
                File(CellKey(x, y), i);
            }
        }
    }
}

void Physics2D::File(std::uint64_t cell, std::uint32_t live) {
    std::size_t at = CellHash(cell) & cellMask_;
    while (cellFirst_[at] >= 0 && cellKeys_[at] != cell) {
        at = (at + 1) & cellMask_;
    }
    cellKeys_[at] = cell;
    filed_.push_back({live, cellFirst_[at]});
    cellFirst_[at] = static_cast<std::int32_t>(filed_.size() - 1);
}

std::int32_t Physics2D::FirstFiled(std::uint64_t cell) const {
    std::size_t at = CellHash(cell) & cellMask_;
    while (cellFirst_[at] >= 0) {
        if (cellKeys_[at] == cell) {
            return cellFirst_[at];
        }
        at = (at + 1) & cellMask_;
    }
    return -1;
}

void Physics2D::TestPair(std::uint32_t t, std::uint32_t o) {
    const Live& trigger = live_[t];
    const Live& other = live_[o];
    Collider2D* a = trigger.collider;
    Collider2D* b = other.collider;
    if (&a->gameObject() == &b->gameObject() || !BoundsOverlap(trigger.bounds, other.bounds) ||
        !Collider2D::ShapesOverlap(trigger.shape, other.shape)) {
        return;
    }
    const Pair key = Key(a, b);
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
        const CellRange& r = other.cells;
        for (std::int32_t x = r.minX; x <= r.maxX; ++x) {
            for (std::int32_t y = r.minY; y <= r.maxY; ++y) {
                // The order within a cell does not matter: the entries
                // and the pairs are sorted once found.
                for (std::int32_t f = FirstFiled(CellKey(x, y)); f >= 0;
                     f = filed_[static_cast<std::size_t>(f)].next) {
                    const std::uint32_t t = filed_[static_cast<std::size_t>(f)].live;
                    // Two triggers meet once, from the earlier one.
                    if (t == o || (other.trigger && o < t)) {
                        continue;
                    }
                    // A pair sharing several cells is tested in one: the
                    // lower corner of both ranges.
                    const CellRange& tr = live_[t].cells;
                    if (x == std::max(r.minX, tr.minX) && y == std::max(r.minY, tr.minY)) {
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
