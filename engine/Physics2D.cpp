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

// A cell's bit in the filter of cells that hold a trigger (4,096 bits).
std::uint32_t CellBit(std::uint64_t key) {
    return static_cast<std::uint32_t>((key * 0x9E3779B97F4A7C15ull) >> 52);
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
    filedBits_.fill(0);
    for (Collider2D* c : colliders_) {
        if (c->destroyRequested() || c->gameObject().destroyRequested() ||
            (!held_.empty() && std::binary_search(held_.begin(), held_.end(), &c->gameObject()))) {
            continue;
        }
        const Collider2D::Shape s = c->WorldShape();
        const Bounds b = BoundsOf(s);
        const CellRange r{CellOf(b.minX, size), CellOf(b.minY, size), CellOf(b.maxX, size),
                          CellOf(b.maxY, size)};
        const auto index = static_cast<std::uint32_t>(live_.size());
        live_.push_back({c, s, b, r, c->isTrigger});
        if (c->isTrigger) {
            for (std::int32_t x = r.minX; x <= r.maxX; ++x) {
                for (std::int32_t y = r.minY; y <= r.maxY; ++y) {
                    const std::uint64_t key = CellKey(x, y);
                    filed_.push_back({key, index});
                    const std::uint32_t bit = CellBit(key);
                    filedBits_[bit / 64] |= std::uint64_t{1} << (bit % 64);
                }
            }
        }
    }
    std::sort(filed_.begin(), filed_.end(), [](const Filed& a, const Filed& b) {
        return a.cell < b.cell || (a.cell == b.cell && a.live < b.live);
    });
}

void Physics2D::FindPairs() {
    // Only pairs with a trigger count, and triggers are few: each collider
    // meets the triggers filed under its cells.
    now_.clear();
    entered_.clear();
    if (filed_.empty()) {
        return;
    }
    for (std::uint32_t o = 0; o < live_.size(); ++o) {
        const Live& other = live_[o];
        const CellRange& r = other.cells;
        for (std::int32_t x = r.minX; x <= r.maxX; ++x) {
            for (std::int32_t y = r.minY; y <= r.maxY; ++y) {
                const std::uint64_t cell = CellKey(x, y);
                const std::uint32_t bit = CellBit(cell);
                if ((filedBits_[bit / 64] & (std::uint64_t{1} << (bit % 64))) == 0) {
                    continue;
                }
                auto it = std::lower_bound(
                    filed_.begin(), filed_.end(), cell,
                    [](const Filed& f, std::uint64_t key) { return f.cell < key; });
                for (; it != filed_.end() && it->cell == cell; ++it) {
                    const std::uint32_t t = it->live;
                    // Two triggers meet once, from the earlier one.
                    if (t == o || (other.trigger && o < t)) {
                        continue;
                    }
                    const Live& trigger = live_[t];
                    // A pair sharing several cells is tested in one: the
                    // lower corner of both ranges.
                    if (x != std::max(r.minX, trigger.cells.minX) ||
                        y != std::max(r.minY, trigger.cells.minY)) {
                        continue;
                    }
                    Collider2D* a = trigger.collider;
                    Collider2D* b = other.collider;
                    if (&a->gameObject() == &b->gameObject() ||
                        !BoundsOverlap(trigger.bounds, other.bounds) ||
                        !Collider2D::ShapesOverlap(trigger.shape, other.shape)) {
                        continue;
                    }
                    const Pair key = Key(a, b);
                    now_.push_back(key);
                    if (!Touching(key)) {
                        entered_.emplace_back(std::min(t, o), std::max(t, o));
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
