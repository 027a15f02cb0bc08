#include <string>
#include <vector>

#include "content/scenes/UnitBehaviours.h"
#include "content/scenes/WalletParts.h"
#include "engine/CircleCollider2D.h"
#include "engine/GameObject.h"
#include "engine/Rigidbody2D.h"
#include "engine/Runtime.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "game/world/BoxObject.h"
#include "game/world/GoldBoxObject.h"
#include "game/world/RewardBoxObject.h"

namespace dw::scenes {
namespace {

// The parts draw where the box's own look did (the map's units draw at 0);
// the lock sits on the lid and the body.
constexpr int kPartOrder = 0;
constexpr int kLockOrder = 1;

struct Part {
    const char* name;  // the object's, the same as its look's
    const char* sprite;
    engine::Vec3 at;  // in the box's own units
    float radius;     // of the collider that comes on when it breaks
    float spin;       // degrees per second once loose, so it tumbles as it falls
    int order;
};

// Lid first, body last: the body stays where the box stood.
constexpr Part kBoxParts[] = {
    {"BoxLid", "BoxLid", {0, 0.3f, 0}, 0.2f, 140, kPartOrder},
    {"BoxBody", "BoxBody", {0, -0.17f, 0}, 0.3f, 0, kPartOrder},
};
constexpr Part kGoldBoxParts[] = {
    {"GoldBoxLid", "GoldBoxLid", {0, 0.3f, 0}, 0.2f, 140, kPartOrder},
    {"GoldBoxLock", "GoldBoxLock", {0, 0.1f, 0}, 0.1f, -260, kLockOrder},
    {"GoldBoxBody", "GoldBoxBody", {0, -0.17f, 0}, 0.3f, 0, kPartOrder},
};

// Builds the parts under the box and hides the box's own whole look, which
// the parts now draw. Each part's body waits unsimulated and its collider
// disabled until the box breaks apart.
template <std::size_t N>
std::vector<engine::Ref<engine::SpriteRenderer>> AddParts(engine::GameObject& box,
                                                          const Part (&parts)[N]) {
    std::vector<engine::Ref<engine::SpriteRenderer>> list;
    for (const Part& p : parts) {
        engine::GameObject& object = box.runtime().CreateObject(p.name, &box.transform());
        object.transform().SetLocalPosition(p.at);
        auto& sr = object.AddComponent<engine::SpriteRenderer>();
        sr.SetSprite(p.sprite);
        sr.sortingOrder = p.order;
        auto& body = object.AddComponent<engine::Rigidbody2D>();
        body.SetSimulated(false);
        body.angularVelocity = p.spin;
        auto& collider = object.AddComponent<engine::CircleCollider2D>();
        collider.radius = p.radius;
        collider.SetEnabled(false);
        list.push_back(sr.RefTo(&sr));
    }
    if (auto* whole = box.GetComponent<engine::SpriteRenderer>()) {
        whole->SetEnabled(false);
    }
    return list;
}

}  // namespace

UnitObject& AddBoxBehaviour(engine::GameObject& object, GameTag::UnitType kind) {
    switch (kind) {
        case GameTag::UnitType::Box: {
            auto& box = object.AddComponent<BoxObject>();
            box.spList = AddParts(object, kBoxParts);
            return box;
        }
        case GameTag::UnitType::GoldBox: {
            auto& box = object.AddComponent<GoldBoxObject>();
            box.spList = AddParts(object, kGoldBoxParts);
            box.noGoldKeyEffect = AddNoGoldKeyHint(object.runtime(), object.transform()).ref();
            return box;
        }
        default:
            return object.AddComponent<RewardBoxObject>();
    }
}

}  // namespace dw::scenes
