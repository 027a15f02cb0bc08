/*
 * Turns a bare game object into a working unit of the endless mode, either a monster or a potion
 * block. AddInfinityBehaviour chooses the path: Soil gets a block with a potion picture, a kind
 * with a row in the look table becomes a monster, and other kinds end as an inert unit with a
 * logged error. A monster is put together in a fixed order, because the animator, the body parts
 * and the health bar are all attached to the unit component made before them. The look table is
 * built once and only read after that.
 */
#include "content/scenes/InfinityMonsterTemplates.h"

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

#include "content/InfinityMonsterClips.h"
#include "content/scenes/MonsterParts.h"
#include "engine/Animator.h"
#include "engine/BoxCollider2D.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "game/monsters/InfCobraObject.h"
#include "game/monsters/InfCoffinObject.h"
#include "game/monsters/InfGolemObject.h"
#include "game/monsters/InfMimicObject.h"
#include "game/monsters/InfMummyObject.h"
#include "game/monsters/InfScorpionObject.h"
#include "game/monsters/InfSkeletonObject.h"
#include "game/monsters/InfSkullObject.h"
#include "game/monsters/InfSmallMonsterObject.h"
#include "game/monsters/InfSoilObject.h"
#include "game/monsters/InfZombieObject.h"
#include "game/world/InertUnitObject.h"
#include "game/world/Matrix.h"
#include "game/world/UnitFootprintTable.h"

namespace dw::scenes {
namespace {

using Kind = GameTag::UnitType;

// One row of the table that drives AddMonster. The order of the parts is a contract with
// AddComponentFor, which pairs them with sprite arrays by position and does not look at their
// names.
struct Look {
    Kind kind;
    // The kind's placement offset, undone for the drawing.
    engine::Vec2 offset;
    // Tiered by world level (the one-cell monsters but the mimic).
    bool tiered;
    // In the order of the kind's sprite arrays; for the one-cell monsters
    // but the mimic each look is the stem of the five world-level looks,
    // "<stem>W0" to "<stem>W4".
    std::vector<BodyPart> parts;
};

// Built on the first call and kept for the rest of the run, so the pointers LookOf hands out stay
// valid. The four tiered kinds spell out their parts here, while the mimic and the large kinds
// take theirs from GuardBodyParts.
const std::vector<Look>& Looks() {
    static const std::vector<Look> looks{
        {Kind::Mummy,
         {0, 0},
         true,
         {{"Body", "MummyBody", {0, -0.2f}, 0.3f, 0},
          {"Head", "MummyHead", {-0.05f, 0.3f}, 0.22f, 1},
          {"LeftHand", "MummyHand", {-0.42f, -0.08f}, 0.1f, 2},
          {"RightHand", "MummyHand", {0.3f, -0.12f}, 0.1f, -1},
          {"LeftLeg", "MummyLeg", {-0.14f, -0.62f}, 0.1f, -1},
          {"RightLeg", "MummyLeg", {0.14f, -0.62f}, 0.1f, -1}}},
        {Kind::Skeleton,
         {0, 0},
         true,
         {{"Body", "SkeletonBody", {0, -0.2f}, 0.28f, 0},
          {"Head", "SkeletonHead", {-0.03f, 0.3f}, 0.22f, 1},
          {"LeftShield", "SkeletonShield", {-0.38f, -0.18f}, 0.22f, 2},
          {"RightWeapon", "SkeletonWeapon", {0.36f, 0}, 0.12f, -1},
          {"LeftLeg", "SkeletonLeg", {-0.13f, -0.62f}, 0.1f, -1},
          {"RightLeg", "SkeletonLeg", {0.13f, -0.62f}, 0.1f, -1}}},
        {Kind::Skull,
         {0, 0},
         true,
         {{"Top", "SkullTop", {0, 0.1f}, 0.35f, 1},
          {"Bottom", "SkullJaw", {0.02f, -0.32f}, 0.2f, 0}}},
        {Kind::Zombie,
         {0, 0},
         true,
         {{"Body", "ZombieBody", {0, -0.2f}, 0.3f, 0},
          {"Head", "ZombieHead", {-0.12f, 0.28f}, 0.22f, 1},
          {"Hand", "ZombieHand", {-0.45f, -0.05f}, 0.1f, 2},
          {"LeftLeg", "ZombieLeg", {-0.14f, -0.62f}, 0.1f, -1},
          {"RightLeg", "ZombieLeg", {0.16f, -0.6f}, 0.1f, -1}}},
        {Kind::Mimic, {0, 0}, false, GuardBodyParts(Kind::Mimic)},
        {Kind::Cobra, InfCobraObject::kOffset, false, GuardBodyParts(Kind::Cobra)},
        {Kind::Coffin, InfCoffinObject::kOffset, false, GuardBodyParts(Kind::Coffin)},
        {Kind::Scorpion, InfScorpionObject::kOffset, false, GuardBodyParts(Kind::Scorpion)},
        {Kind::Golem, InfGolemObject::kOffset, false, GuardBodyParts(Kind::Golem)},
    };
    return looks;
}

// Returns a pointer into the shared table, or null for a kind without a row. AddInfinityBehaviour
// takes that null as the sign that the kind is no endless monster.
const Look* LookOf(Kind kind) {
    for (const Look& look : Looks()) {
        if (look.kind == kind) {
            return &look;
        }
    }
    return nullptr;
}

// Tiers makes this many names for each part, so every tiered stem needs a look for each level.
constexpr int kWorldLevels = 5;
// Added to a part's own order. The rows spelled out above use -1 to 2, which gives 1 to 4 and
// stays below the health bar's 6.
constexpr int kPartOrder = 2;
constexpr int kBarOrder = 6;
constexpr int kPotionOrder = 1;
// Share of the cell a potion block's body covers, as for the map's blocks.
constexpr float kSoilBodyFill = 0.9f;

// The five looks of a part, world level 0 to 4.
std::vector<std::string> Tiers(const BodyPart& part) {
    // The index in the result is the world level: "MummyBody" gives "MummyBodyW0" at index 0 and
    // "MummyBodyW4" at index 4.
    std::vector<std::string> out;
    for (int w = 0; w < kWorldLevels; ++w) {
        out.push_back(std::string(part.sprite) + "W" + std::to_string(w));
    }
    return out;
}

// The one-cell monster T with its sprite arrays, in the order of the look's
// parts, filled with each part's five looks.
template <class T>
NoMobileObject& AddDressed(engine::GameObject& object, const Look& look,
                           std::initializer_list<std::vector<std::string> T::*> sprites) {
    // The pointers to members let one function fill differently named arrays in each monster
    // class.
    auto& unit = object.AddComponent<T>();
    std::size_t part = 0;
    for (std::vector<std::string> T::*field : sprites) {
        // List and parts advance together: for the skull, bodyTopImages takes part 0, "SkullTop",
        // and bodyBottomImages takes part 1, "SkullJaw". The list must not be longer than the
        // look's parts, since the index is not checked.
        unit.*field = Tiers(look.parts[part++]);
    }
    return unit;
}

// Each list of arrays below must follow the order of its row in Looks, or a part would wear
// another part's pictures.
NoMobileObject& AddComponentFor(engine::GameObject& object, const Look& look) {
    switch (look.kind) {
        case Kind::Mummy: {
            using M = InfMummyObject;
            return AddDressed<M>(object, look,
                                 {&M::bodyImages, &M::headImages, &M::leftHandImages,
                                  &M::rightHandImages, &M::leftLegImages, &M::rightLegImages});
        }
        case Kind::Skeleton: {
            using S = InfSkeletonObject;
            return AddDressed<S>(object, look,
                                 {&S::bodyImages, &S::headImages, &S::leftShieldImages,
                                  &S::rightWeaponImages, &S::leftLegImages, &S::rightLegImages});
        }
        case Kind::Skull:
            return AddDressed<InfSkullObject>(
                object, look, {&InfSkullObject::bodyTopImages, &InfSkullObject::bodyBottomImages});
        case Kind::Zombie: {
            using Z = InfZombieObject;
            return AddDressed<Z>(object, look,
                                 {&Z::bodyImages, &Z::headImages, &Z::handImages, &Z::leftLegImages,
                                  &Z::rightLegImages});
        }
        // From here on no sprite arrays are filled: these kinds are not tiered, and AddParts gives
        // each part its single look.
        case Kind::Mimic:
            return object.AddComponent<InfMimicObject>();
        case Kind::Cobra:
            return object.AddComponent<InfCobraObject>();
        case Kind::Coffin:
            return object.AddComponent<InfCoffinObject>();
        case Kind::Scorpion:
            return object.AddComponent<InfScorpionObject>();
        // Golem is the only row of Looks that arrives here. A kind added to the table needs a case
        // of its own, or it would get the golem's behaviour.
        default:
            return object.AddComponent<InfGolemObject>();
    }
}

// Subtracts the placement offset from each part's position, so the drawing does not shift with it.
// With an offset of 0.5 in x, a part meant for x 0.2 is placed at -0.3.
void AddParts(engine::GameObject& object, const Look& look, NoMobileObject& unit) {
    for (const BodyPart& part : look.parts) {
        // The tiered parts are dressed at creation; until then level 0.
        AddLoosePart(object.transform(), part.name,
                     look.tiered ? Tiers(part).front() : std::string(part.sprite),
                     {part.at.x - look.offset.x, part.at.y - look.offset.y}, part.radius,
                     kPartOrder + part.order, unit.spList);
    }
}

// Expects a kind's row from Looks and an object that has no unit component yet.
UnitObject& AddMonster(engine::GameObject& object, const Look& look) {
    const Unit footprint = UnitFootprintTable::Of(look.kind);
    // Drawn unturned, whatever rotation the unit template gave.
    object.transform().SetLocalEulerAngles({0, 0, 0});
    PrepareMonsterRoot(object, footprint, look.offset);

    // Must come before the steps below: the animator reference, the part list and the health bar
    // all need this unit.
    NoMobileObject& unit = AddComponentFor(object, look);
    auto& animator = object.AddComponent<engine::Animator>(InfinityControllerName(look.kind));
    unit.animator = animator.RefTo(&animator);
    AddParts(object, look, unit);
    engine::GameObject& bar = AddMonsterHealthBar(object, look.offset, footprint, kBarOrder, unit);
    // The small monsters' set-up hides the bar until the first hit: made
    // hidden, their activation does not switch it on only to switch it off.
    if (dynamic_cast<const InfSmallMonsterObject*>(&unit) != nullptr) {
        bar.SetActive(false);
    }
    return unit;
}

// The potion is drawn by a child object with its own renderer, so the block's main renderer stays
// free for the block itself.
UnitObject& AddPotionSoil(engine::GameObject& object) {
    engine::GameObject& potion = object.runtime().CreateObject("subSr", &object.transform());
    auto& sr = potion.AddComponent<engine::SpriteRenderer>();
    sr.sortingOrder = kPotionOrder;
    auto& soil = object.AddComponent<InfSoilObject>();
    // Two sets of one picture each, blue at index 0 and red at index 1. The child's renderer gets
    // no sprite here, and the unit reaches it through subSr.
    soil.subImages = {Sprites{{"BluePotion"}}, Sprites{{"RedPotion"}}};
    soil.subSr = sr.RefTo(&sr);
    // A block in the hero's sight and in the pet bullets' way, as the
    // map's blocks are.
    object.SetLayerByName("Map");
    // A collider already on the object is kept with its own size, so the block never gets a second
    // one from here.
    if (object.GetComponent<engine::BoxCollider2D>() == nullptr) {
        const engine::Vec3 scale = object.transform().localScale();
        auto& body = object.AddComponent<engine::BoxCollider2D>();
        // The size is local and the transform's scale multiplies it again, so it is divided out
        // first. At scale 2 the width is 0.45 of a cell locally and 0.9 in the world. The caller
        // must therefore have set a scale that is not zero in x or y.
        body.size = {Matrix::oneUnitSize * kSoilBodyFill / scale.x,
                     Matrix::oneUnitSize * kSoilBodyFill / scale.y};
    }
    return soil;
}

}  // namespace

// Soil is tested first because it has no row in Looks and would otherwise fall through to the
// error.
UnitObject& AddInfinityBehaviour(engine::GameObject& object, GameTag::UnitType kind) {
    if (kind == Kind::Soil) {
        return AddPotionSoil(object);
    }
    if (const Look* look = LookOf(kind)) {
        return AddMonster(object, *look);
    }
    // The error path still returns a real unit, because the result is a reference and the caller
    // writes to it at once, as InfinityUnitTemplate does with sr.
    engine::Log::Error("map",
                       std::string("no endless behaviour for ") + std::string(GameTag::Name(kind)));
    return object.AddComponent<InertUnitObject>();
}

}  // namespace dw::scenes
