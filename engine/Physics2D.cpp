#include "engine/Physics2D.h"

#include <algorithm>
#include <memory>
#include <unordered_set>

#include "engine/Collider2D.h"
#include "engine/GameObject.h"
#include "engine/Rigidbody2D.h"
#include "engine/Runtime.h"

namespace engine {
namespace {

struct Bounds {
    float minX, minY, maxX, maxY;
};

Bounds BoundsOf(const Collider2D::Shape& s) {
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

bool BoundsOverlap(const Bounds& a, const Bounds& b) {
    return a.minX < b.maxX && b.minX < a.maxX && a.minY < b.maxY && b.minY < a.maxY;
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
    // Every collider in a pair is registered, so the partner is alive.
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

void Physics2D::PhysicsStep() {
    Compact();
    const float dt = static_cast<float>(FrameClock::kFixedDeltaTime);
    // Integration moves only transforms; no hook runs, so the list holds.
    std::unordered_set<const GameObject*> held;
    for (Rigidbody2D* body : bodies_) {
        if (body->simulated()) {
            body->Integrate(gravity, dt);
        } else {
            held.insert(&body->gameObject());
        }
    }

    struct Entry {
        Collider2D* collider;
        Collider2D::Shape shape;
        Bounds bounds;
    };
    std::vector<Entry> live;
    live.reserve(colliders_.size());
    for (Collider2D* c : colliders_) {
        if (c->destroyRequested() || c->gameObject().destroyRequested() ||
            (!held.empty() && held.contains(&c->gameObject()))) {
            continue;
        }
        const Collider2D::Shape s = c->WorldShape();
        live.push_back({c, s, BoundsOf(s)});
    }

    // Only pairs with a trigger count, and triggers are few: test each
    // trigger against every collider rather than every pair.
    std::set<Pair> now;
    std::vector<std::pair<std::size_t, std::size_t>> entered;  // indices into live, i < j
    for (std::size_t t = 0; t < live.size(); ++t) {
        if (!live[t].collider->isTrigger) {
            continue;
        }
        for (std::size_t o = 0; o < live.size(); ++o) {
            // Two triggers meet once, from the earlier one.
            if (o == t || (live[o].collider->isTrigger && o < t)) {
                continue;
            }
            Collider2D* a = live[t].collider;
            Collider2D* b = live[o].collider;
            if (&a->gameObject() == &b->gameObject() ||
                !BoundsOverlap(live[t].bounds, live[o].bounds) ||
                !Collider2D::ShapesOverlap(live[t].shape, live[o].shape)) {
                continue;
            }
            const Pair key = Key(a, b);
            now.insert(key);
            if (!touching_.contains(key)) {
                entered.emplace_back(std::min(t, o), std::max(t, o));
            }
        }
    }
    std::sort(entered.begin(), entered.end());
    touching_ = std::move(now);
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
    // the pair from touching_).
    for (auto [i, j] : entered) {
        Collider2D* a = live[i].collider;
        Collider2D* b = live[j].collider;
        if (!touching_.contains(Key(a, b)) || !a->participates() || !b->participates()) {
            continue;
        }
        Deliver(a->gameObject(), *b);
        if (touching_.contains(Key(a, b)) && a->participates() && b->participates()) {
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
