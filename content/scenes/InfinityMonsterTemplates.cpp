#include "content/scenes/InfinityMonsterTemplates.h"

#include <string>
#include <vector>

#include "content/InfinityMonsterClips.h"
#include "engine/Animator.h"
#include "engine/BoxCollider2D.h"
#include "engine/CircleCollider2D.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Rigidbody2D.h"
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
#include "game/monsters/InfSoilObject.h"
#include "game/monsters/InfZombieObject.h"
#include "game/world/InertUnitObject.h"
#include "game/world/Matrix.h"
#include "game/world/UnitFootprintTable.h"

namespace dw::scenes {
namespace {

using Kind = GameTag::UnitType;

// One loose piece of a monster: its look (for the one-cell monsters the
// stem of the five world-level looks, "<stem>W0" to "<stem>W4"), where its
// centre lies from the centre of the footprint in world units, the radius
// of its tumbling body and its drawing order over the body.
struct Part {
    const char* name;
    const char* sprite;
    engine::Vec2 at;
    float radius;
    int order;
};

struct Look {
    Kind kind;
    // The kind's placement offset, undone for the drawing.
    engine::Vec2 offset;
    // Tiered by world level (the one-cell monsters but the mimic).
    bool tiered;
    // In the order of the kind's sprite arrays.
    std::vector<Part> parts;
};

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
        {Kind::Mimic,
         {0, 0},
         false,
         {{"Lid", "MimicLid", {0, 0.38f}, 0.35f, 1},
          {"Tongue", "MimicTongue", {-0.25f, -0.05f}, 0.15f, 2},
          {"Chest", "MimicChest", {0, -0.2f}, 0.5f, 0}}},
        {Kind::Cobra,
         InfCobraObject::kOffset,
         false,
         {{"Head", "CobraHead", {1.3f, 0.95f}, 0.5f, 1},
          {"Tail", "CobraTail", {-1.7f, -1.0f}, 0.4f, 1},
          {"Coil", "CobraCoil", {0, -0.3f}, 1.1f, 0}}},
        {Kind::Coffin,
         InfCoffinObject::kOffset,
         false,
         {{"Lid", "CoffinLid", {0, 0.5f}, 0.3f, 1},
          {"Hand", "CoffinHand", {1.2f, 0.1f}, 0.2f, 2},
          {"Casket", "CoffinBody", {0, -0.1f}, 0.6f, 0}}},
        {Kind::Scorpion,
         InfScorpionObject::kOffset,
         false,
         {{"LeftClaw", "ScorpionClaw", {-1.9f, 0.7f}, 0.4f, 1},
          {"RightClaw", "ScorpionClaw", {1.9f, 0.7f}, 0.4f, 1},
          {"Stinger", "ScorpionStinger", {0.3f, 1.15f}, 0.35f, 1},
          {"Shell", "ScorpionBody", {0, -0.2f}, 1.0f, 0}}},
        {Kind::Golem,
         InfGolemObject::kOffset,
         false,
         {{"Head", "GolemHead", {0, 1.15f}, 0.45f, 1},
          {"LeftArm", "GolemArm", {-1.8f, 0}, 0.45f, 1},
          {"RightArm", "GolemArm", {1.8f, 0}, 0.45f, 1},
          {"Torso", "GolemBody", {0, -0.3f}, 1.1f, 0}}},
    };
    return looks;
}

const Look* LookOf(Kind kind) {
    for (const Look& look : Looks()) {
        if (look.kind == kind) {
            return &look;
        }
    }
    return nullptr;
}

constexpr int kWorldLevels = 5;
constexpr int kPartOrder = 2;
constexpr int kBarOrder = 6;
constexpr int kPotionOrder = 1;
constexpr float kBarLift = 0.2f;
constexpr float kBarShare = 0.8f;
constexpr float kBarThickness = 1.2f;
// Share of the cell a potion block's body covers, as for the map's blocks.
constexpr float kSoilBodyFill = 0.9f;

// The five looks of a part, world level 0 to 4.
std::vector<std::string> Tiers(const Part& part) {
    std::vector<std::string> out;
    for (int w = 0; w < kWorldLevels; ++w) {
        out.push_back(std::string(part.sprite) + "W" + std::to_string(w));
    }
    return out;
}

NoMobileObject& AddComponentFor(engine::GameObject& object, const Look& look) {
    const auto tiers = [&look](std::size_t i) { return Tiers(look.parts[i]); };
    switch (look.kind) {
        case Kind::Mummy: {
            auto& m = object.AddComponent<InfMummyObject>();
            m.bodyImages = tiers(0);
            m.headImages = tiers(1);
            m.leftHandImages = tiers(2);
            m.rightHandImages = tiers(3);
            m.leftLegImages = tiers(4);
            m.rightLegImages = tiers(5);
            return m;
        }
        case Kind::Skeleton: {
            auto& s = object.AddComponent<InfSkeletonObject>();
            s.bodyImages = tiers(0);
            s.headImages = tiers(1);
            s.leftShieldImages = tiers(2);
            s.rightWeaponImages = tiers(3);
            s.leftLegImages = tiers(4);
            s.rightLegImages = tiers(5);
            return s;
        }
        case Kind::Skull: {
            auto& s = object.AddComponent<InfSkullObject>();
            s.bodyTopImages = tiers(0);
            s.bodyBottomImages = tiers(1);
            return s;
        }
        case Kind::Zombie: {
            auto& z = object.AddComponent<InfZombieObject>();
            z.bodyImages = tiers(0);
            z.headImages = tiers(1);
            z.handImages = tiers(2);
            z.leftLegImages = tiers(3);
            z.rightLegImages = tiers(4);
            return z;
        }
        case Kind::Mimic:
            return object.AddComponent<InfMimicObject>();
        case Kind::Cobra:
            return object.AddComponent<InfCobraObject>();
        case Kind::Coffin:
            return object.AddComponent<InfCoffinObject>();
        case Kind::Scorpion:
            return object.AddComponent<InfScorpionObject>();
        default:
            return object.AddComponent<InfGolemObject>();
    }
}

void AddParts(engine::GameObject& object, const Look& look, NoMobileObject& unit) {
    for (const Part& part : look.parts) {
        engine::GameObject& piece = object.runtime().CreateObject(part.name, &object.transform());
        piece.transform().SetLocalPosition(
            {part.at.x - look.offset.x, part.at.y - look.offset.y, 0});
        auto& sr = piece.AddComponent<engine::SpriteRenderer>();
        // The tiered parts are dressed at creation; until then level 0.
        sr.SetSprite(look.tiered ? Tiers(part).front() : std::string(part.sprite));
        sr.sortingOrder = kPartOrder + part.order;
        auto& body = piece.AddComponent<engine::Rigidbody2D>();
        body.SetSimulated(false);
        auto& collider = piece.AddComponent<engine::CircleCollider2D>();
        collider.radius = part.radius;
        collider.SetEnabled(false);
        unit.spList.push_back(sr.RefTo(&sr));
    }
}

// The bar over the footprint: a dark frame, and the fill under hpTr at the
// frame's left end, so shrinking it in x empties the bar from the right.
void AddHealthBar(engine::GameObject& object, const Look& look, const Unit& footprint,
                  NoMobileObject& unit) {
    const float width = Matrix::oneUnitSize * static_cast<float>(footprint.xLength) * kBarShare;
    const float top = Matrix::halfUnitSize * static_cast<float>(footprint.yLength);
    engine::GameObject& bar = object.runtime().CreateObject("HpBar", &object.transform());
    bar.transform().SetLocalPosition({-look.offset.x, top + kBarLift - look.offset.y, 0});
    bar.transform().SetLocalScale({width, kBarThickness, 1});
    auto& frame = bar.AddComponent<engine::SpriteRenderer>();
    frame.SetSprite("HpBar");
    frame.sortingOrder = kBarOrder;
    engine::GameObject& pivot = object.runtime().CreateObject("hpTr", &bar.transform());
    pivot.transform().SetLocalPosition({-0.5f, 0, 0});
    engine::GameObject& fill = object.runtime().CreateObject("Fill", &pivot.transform());
    fill.transform().SetLocalPosition({0.5f, 0, 0});
    auto& fillSr = fill.AddComponent<engine::SpriteRenderer>();
    fillSr.SetSprite("HpBarFill");
    fillSr.sortingOrder = kBarOrder + 1;
    unit.hpTr = &pivot.transform();
}

UnitObject& AddMonster(engine::GameObject& object, const Look& look) {
    const Unit footprint = UnitFootprintTable::Of(look.kind);
    // Turning toward the hero sets the scale to 1 or -1, so the drawing is
    // made at scale 1 from the parts; the kind's whole look stays unshown.
    object.transform().SetLocalScale({1, 1, 1});
    object.transform().SetLocalEulerAngles({0, 0, 0});
    if (auto* whole = object.GetComponent<engine::SpriteRenderer>()) {
        whole->SetSprite("");
    }
    object.SetLayerByName("Monster");
    auto& box = object.AddComponent<engine::BoxCollider2D>();
    box.isTrigger = true;
    box.size = {Matrix::oneUnitSize * static_cast<float>(footprint.xLength),
                Matrix::oneUnitSize * static_cast<float>(footprint.yLength)};
    box.offset = {-look.offset.x, -look.offset.y};

    NoMobileObject& unit = AddComponentFor(object, look);
    auto& animator = object.AddComponent<engine::Animator>(InfinityControllerName(look.kind));
    unit.animator = animator.RefTo(&animator);
    AddParts(object, look, unit);
    AddHealthBar(object, look, footprint, unit);
    return unit;
}

UnitObject& AddPotionSoil(engine::GameObject& object) {
    engine::GameObject& potion = object.runtime().CreateObject("subSr", &object.transform());
    auto& sr = potion.AddComponent<engine::SpriteRenderer>();
    sr.sortingOrder = kPotionOrder;
    auto& soil = object.AddComponent<InfSoilObject>();
    soil.subImages = {Sprites{{"BluePotion"}}, Sprites{{"RedPotion"}}};
    soil.subSr = sr.RefTo(&sr);
    // A block in the hero's sight and in the pet bullets' way, as the
    // map's blocks are.
    object.SetLayerByName("Map");
    if (object.GetComponent<engine::BoxCollider2D>() == nullptr) {
        const engine::Vec3 scale = object.transform().localScale();
        auto& body = object.AddComponent<engine::BoxCollider2D>();
        body.size = {Matrix::oneUnitSize * kSoilBodyFill / scale.x,
                     Matrix::oneUnitSize * kSoilBodyFill / scale.y};
    }
    return soil;
}

}  // namespace

UnitObject& AddInfinityBehaviour(engine::GameObject& object, GameTag::UnitType kind) {
    if (kind == Kind::Soil) {
        return AddPotionSoil(object);
    }
    if (const Look* look = LookOf(kind)) {
        return AddMonster(object, *look);
    }
    engine::Log::Error("map",
                       std::string("no endless behaviour for ") + std::string(GameTag::Name(kind)));
    return object.AddComponent<InertUnitObject>();
}

}  // namespace dw::scenes
