#include <array>
#include <string>
#include <vector>

#include "content/WalkerClips.h"
#include "content/scenes/MonsterParts.h"
#include "content/scenes/UnitBehaviours.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/SpriteRenderer.h"
#include "game/monsters/MummyObject.h"
#include "game/monsters/SkeletonObject.h"
#include "game/monsters/SkullObject.h"
#include "game/monsters/WalkerPose.h"
#include "game/monsters/ZombieObject.h"
#include "game/world/UnitFootprintTable.h"

namespace dw::scenes {
namespace {

using Kind = GameTag::UnitType;
using StageSprites = std::array<std::string, MobileObject::kStageCount>;

// One loose piece of a walker: its look, and where its centre lies from the
// centre of the cell (world units, drawn facing left, the way the walkers
// face at scale 1). Each is a child of the unit with a physics body and a
// circle collider that wake only when the walker breaks apart.
struct Part {
    const char* name;
    const char* sprite;
    engine::Vec2 at;
    float radius;
    // Drawn over or under the body.
    int order;
};

struct Look {
    Kind kind;
    // The kind's placement offset (the unit moves by it at its first
    // activation); the drawing undoes it so the walker stands in its cell.
    engine::Vec2 offset;
    // In the order of the kind's sprite arrays; the last one stays where it
    // stood at death.
    std::vector<Part> parts;
};

const std::vector<Look>& Looks() {
    static const std::vector<Look> looks{
        {Kind::Mummy,
         {0, -0.22f},
         {{"Body", "MummyBody", {0, 0}, 0.3f, 0},
          {"Head", "MummyHead", {-0.05f, 0.5f}, 0.22f, 1},
          {"LeftHand", "MummyHand", {-0.42f, 0.12f}, 0.1f, 2},
          {"RightHand", "MummyHand", {0.3f, 0.08f}, 0.1f, -1},
          {"LeftLeg", "MummyLeg", {-0.14f, -0.45f}, 0.1f, -1},
          {"RightLeg", "MummyLeg", {0.14f, -0.45f}, 0.1f, -1}}},
        {Kind::Skeleton,
         {0, -0.21f},
         {{"Body", "SkeletonBody", {0, 0}, 0.28f, 0},
          {"Head", "SkeletonHead", {-0.03f, 0.5f}, 0.22f, 1},
          {"LeftShield", "SkeletonShield", {-0.38f, 0.02f}, 0.22f, 2},
          {"RightWeapon", "SkeletonWeapon", {0.36f, 0.2f}, 0.12f, -1},
          {"LeftLeg", "SkeletonLeg", {-0.13f, -0.45f}, 0.1f, -1},
          {"RightLeg", "SkeletonLeg", {0.13f, -0.45f}, 0.1f, -1}}},
        {Kind::Skull,
         {0, -0.41f},
         {{"Top", "SkullTop", {0, 0.12f}, 0.35f, 1},
          {"Bottom", "SkullJaw", {0.02f, -0.3f}, 0.2f, 0}}},
        {Kind::Zombie,
         {0, -0.26f},
         {{"Body", "ZombieBody", {0, 0}, 0.3f, 0},
          {"Head", "ZombieHead", {-0.12f, 0.48f}, 0.22f, 1},
          {"Hand", "ZombieHand", {-0.45f, 0.15f}, 0.1f, 2},
          {"LeftLeg", "ZombieLeg", {-0.14f, -0.45f}, 0.1f, -1},
          {"RightLeg", "ZombieLeg", {0.16f, -0.43f}, 0.1f, -1}}},
    };
    return looks;
}

const Look& LookOf(Kind kind) {
    for (const Look& look : Looks()) {
        if (look.kind == kind) {
            return look;
        }
    }
    return Looks().front();
}

// Every stage shows the same placeholder piece.
StageSprites Everywhere(const char* sprite) {
    StageSprites s;
    s.fill(sprite);
    return s;
}

// The component of the kind, with its sprite arrays filled from the look.
MobileObject& AddComponentFor(engine::GameObject& object, const Look& look) {
    auto sprite = [&look](std::size_t i) { return Everywhere(look.parts[i].sprite); };
    switch (look.kind) {
        case Kind::Skeleton: {
            auto& s = object.AddComponent<SkeletonObject>();
            s.bodyImages = sprite(0);
            s.headImages = sprite(1);
            s.leftShieldImages = sprite(2);
            s.rightWeaponImages = sprite(3);
            s.leftLegImages = sprite(4);
            s.rightLegImages = sprite(5);
            return s;
        }
        case Kind::Skull: {
            auto& s = object.AddComponent<SkullObject>();
            s.topImages = sprite(0);
            s.bottomImages = sprite(1);
            return s;
        }
        case Kind::Zombie: {
            auto& z = object.AddComponent<ZombieObject>();
            z.bodyImages = sprite(0);
            z.headImages = sprite(1);
            z.handImages = sprite(2);
            z.leftLegImages = sprite(3);
            z.rightLegImages = sprite(4);
            return z;
        }
        default: {
            auto& m = object.AddComponent<MummyObject>();
            m.bodyImages = sprite(0);
            m.headImages = sprite(1);
            m.leftHandImages = sprite(2);
            m.rightHandImages = sprite(3);
            m.leftLegImages = sprite(4);
            m.rightLegImages = sprite(5);
            return m;
        }
    }
}

constexpr int kPartOrder = 2;
constexpr int kBarOrder = 8;
// The bar's width and thickness in world units, and its height over the
// cell's centre.
constexpr float kBarWidth = 1.2f;
constexpr float kBarThickness = 0.14f;
constexpr float kBarHeight = 0.95f;
// The hit box covers most of the cell.
constexpr float kBoxShare = 0.9f;

// The parts hang under one holder, which the strike's pose moves.
engine::GameObject& AddParts(engine::GameObject& object, const Look& look, MobileObject& unit) {
    engine::GameObject& art = object.runtime().CreateObject("Art", &object.transform());
    for (const Part& part : look.parts) {
        AddLoosePart(art.transform(), part.name, part.sprite,
                     {part.at.x - look.offset.x, part.at.y - look.offset.y}, part.radius,
                     kPartOrder + part.order, unit.spList);
    }
    return art;
}

// The shared monster bar at the walkers' own height and size, hidden until
// the walker is first hurt.
void AddHealthBar(engine::GameObject& object, const Look& look, MobileObject& unit) {
    AddMonsterHealthBarAt(object, {-look.offset.x, kBarHeight - look.offset.y},
                          {kBarWidth, kBarThickness / 0.15f}, kBarOrder, unit)
        .SetActive(false);
}

}  // namespace

UnitObject& AddWalkerBehaviour(engine::GameObject& object, GameTag::UnitType kind) {
    const Look& look = LookOf(kind);
    PrepareMonsterRoot(object, UnitFootprintTable::Of(look.kind), look.offset, kBoxShare);

    MobileObject& unit = AddComponentFor(object, look);
    auto& animator = object.AddComponent<engine::Animator>(SharedWalkerController(look.kind));
    unit.animator = animator.RefTo(&animator);
    engine::GameObject& art = AddParts(object, look, unit);
    auto& pose = object.AddComponent<WalkerPose>();
    pose.art = art.ref();
    pose.animator = unit.animator;
    pose.windUpSeconds = WalkerBlowSeconds(look.kind);
    AddHealthBar(object, look, unit);
    return unit;
}

}  // namespace dw::scenes
