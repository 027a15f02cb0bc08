#include <string>
#include <vector>

#include "content/GuardClips.h"
#include "content/scenes/UnitBehaviours.h"
#include "engine/Animator.h"
#include "engine/BoxCollider2D.h"
#include "engine/CircleCollider2D.h"
#include "engine/GameObject.h"
#include "engine/Rigidbody2D.h"
#include "engine/Runtime.h"
#include "engine/SpriteRenderer.h"
#include "game/monsters/AnubisObject.h"
#include "game/monsters/CobraObject.h"
#include "game/monsters/CoffinObject.h"
#include "game/monsters/GolemObject.h"
#include "game/monsters/GuardPose.h"
#include "game/monsters/LaObject.h"
#include "game/monsters/MimicObject.h"
#include "game/monsters/OsrisObject.h"
#include "game/monsters/ScorpionObject.h"
#include "game/monsters/SekhmetObject.h"
#include "game/monsters/SetObject.h"
#include "game/world/Matrix.h"
#include "game/world/UnitFootprintTable.h"

namespace dw::scenes {
namespace {

using Kind = GameTag::UnitType;

// One loose piece of a monster's body: its look, and where its centre lies
// from the centre of the footprint (world units, as drawn facing the
// monster's own way). Each hangs under the unit's figure with a physics
// body and a circle collider that wake only when the monster breaks apart.
struct Part {
    const char* name;
    const char* sprite;
    engine::Vec2 at;
    float radius;
};

// A kind's placeholder drawing.
struct Figure {
    Kind kind;
    engine::Vec2 offset;      // the kind's placement offset, undone for the drawing
    std::vector<Part> parts;  // the last one stays where it stood at death
};

const std::vector<Figure>& Figures() {
    static const std::vector<Figure> figures{
        {Kind::Mimic,
         MimicObject::kOffset,
         {{"Lid", "MimicLid", {0, 0.38f}, 0.35f},
          {"Tongue", "MimicTongue", {-0.25f, -0.05f}, 0.15f},
          {"Chest", "MimicChest", {0, -0.2f}, 0.5f}}},
        {Kind::Cobra,
         CobraObject::kOffset,
         {{"Head", "CobraHead", {1.3f, 0.95f}, 0.5f},
          {"Tail", "CobraTail", {-1.7f, -1.0f}, 0.4f},
          {"Coil", "CobraCoil", {0, -0.3f}, 1.1f}}},
        {Kind::Coffin,
         CoffinObject::kOffset,
         {{"Lid", "CoffinLid", {0, 0.5f}, 0.3f},
          {"Hand", "CoffinHand", {1.2f, 0.1f}, 0.2f},
          {"Casket", "CoffinBody", {0, -0.1f}, 0.6f}}},
        {Kind::Scorpion,
         ScorpionObject::kOffset,
         {{"LeftClaw", "ScorpionClaw", {-1.9f, 0.7f}, 0.4f},
          {"RightClaw", "ScorpionClaw", {1.9f, 0.7f}, 0.4f},
          {"Stinger", "ScorpionStinger", {0.3f, 1.15f}, 0.35f},
          {"Shell", "ScorpionBody", {0, -0.2f}, 1.0f}}},
        {Kind::Golem,
         GolemObject::kOffset,
         {{"Head", "GolemHead", {0, 1.15f}, 0.45f},
          {"LeftArm", "GolemArm", {-1.8f, 0}, 0.45f},
          {"RightArm", "GolemArm", {1.8f, 0}, 0.45f},
          {"Torso", "GolemBody", {0, -0.3f}, 1.1f}}},
        {Kind::Anubis,
         AnubisObject::kOffset,
         {{"Head", "AnubisHead", {0, 1.2f}, 0.4f},
          {"Staff", "AnubisStaff", {0.6f, -0.1f}, 0.3f},
          {"Robe", "AnubisBody", {0, -0.45f}, 0.6f}}},
        {Kind::Osiris,
         OsrisObject::kOffset,
         {{"Crown", "OsirisCrown", {0, 1.35f}, 0.35f},
          {"Crook", "OsirisCrook", {-0.6f, 0}, 0.3f},
          {"Robe", "OsirisBody", {0, -0.4f}, 0.6f}}},
        {Kind::Set,
         SetObject::kOffset,
         {{"Head", "SetHead", {0, 1.2f}, 0.4f},
          {"Spear", "SetSpear", {-0.6f, 0}, 0.3f},
          {"Robe", "SetBody", {0, -0.45f}, 0.6f}}},
        {Kind::Sekhmet,
         SekhmetObject::kOffset,
         {{"Head", "SekhmetHead", {0, 1.2f}, 0.4f},
          {"Spear", "SekhmetSpear", {0.6f, 0}, 0.3f},
          {"Robe", "SekhmetBody", {0, -0.45f}, 0.6f}}},
        {Kind::La,
         LaObject::kOffset,
         {{"SunDisc", "LaDisc", {0, 2.0f}, 0.6f},
          {"Head", "LaHead", {0, 1.05f}, 0.5f},
          {"Sceptre", "LaSceptre", {-1.2f, 0}, 0.35f},
          {"Robe", "LaBody", {0, -0.7f}, 1.2f}}},
    };
    return figures;
}

const Figure& FigureOf(Kind kind) {
    for (const Figure& figure : Figures()) {
        if (figure.kind == kind) {
            return figure;
        }
    }
    return Figures().front();
}

constexpr int kPartOrder = 2;
constexpr int kBarOrder = 4;
// The bar floats this far over the footprint's top edge, its width a share
// of the footprint's.
constexpr float kBarLift = 0.2f;
constexpr float kBarShare = 0.8f;
constexpr float kBarThickness = 1.2f;

NoMobileObject& AddComponentFor(engine::GameObject& object, Kind kind) {
    switch (kind) {
        case Kind::Mimic:
            return object.AddComponent<MimicObject>();
        case Kind::Cobra:
            return object.AddComponent<CobraObject>();
        case Kind::Coffin:
            return object.AddComponent<CoffinObject>();
        case Kind::Scorpion:
            return object.AddComponent<ScorpionObject>();
        case Kind::Golem:
            return object.AddComponent<GolemObject>();
        case Kind::Anubis:
            return object.AddComponent<AnubisObject>();
        case Kind::Osiris:
            return object.AddComponent<OsrisObject>();
        case Kind::Set:
            return object.AddComponent<SetObject>();
        case Kind::Sekhmet:
            return object.AddComponent<SekhmetObject>();
        default:
            return object.AddComponent<LaObject>();
    }
}

// The parts hang under one figure, set back by the placement offset so the
// drawing covers the footprint; the pose moves the figure as a whole.
engine::Transform& AddParts(engine::GameObject& object, const Figure& look, NoMobileObject& unit) {
    engine::GameObject& figure = object.runtime().CreateObject("Figure", &object.transform());
    figure.transform().SetLocalPosition({-look.offset.x, -look.offset.y, 0});
    for (const Part& part : look.parts) {
        engine::GameObject& piece = object.runtime().CreateObject(part.name, &figure.transform());
        piece.transform().SetLocalPosition({part.at.x, part.at.y, 0});
        auto& sr = piece.AddComponent<engine::SpriteRenderer>();
        sr.SetSprite(part.sprite);
        sr.sortingOrder = kPartOrder;
        auto& body = piece.AddComponent<engine::Rigidbody2D>();
        body.SetSimulated(false);
        auto& collider = piece.AddComponent<engine::CircleCollider2D>();
        collider.radius = part.radius;
        collider.SetEnabled(false);
        unit.spList.push_back(sr.RefTo(&sr));
    }
    return figure.transform();
}

// The bar over the footprint: a dark frame, and the fill under hpTr, which
// sits at the frame's left end so that shrinking it in x empties the bar
// from the right.
void AddHealthBar(engine::GameObject& object, const Figure& look, const Unit& footprint,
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

}  // namespace

UnitObject& AddGuardBehaviour(engine::GameObject& object, GameTag::UnitType kind) {
    const Figure& look = FigureOf(kind);
    const Unit footprint = UnitFootprintTable::Of(kind);
    // Turning toward the hero sets the scale to 1 or -1, so the drawing is
    // made at scale 1 from the parts; the kind's whole look stays unshown.
    object.transform().SetLocalScale({1, 1, 1});
    if (auto* whole = object.GetComponent<engine::SpriteRenderer>()) {
        whole->SetSprite("");
    }
    object.SetLayerByName("Monster");
    auto& box = object.AddComponent<engine::BoxCollider2D>();
    box.isTrigger = true;
    box.size = {Matrix::oneUnitSize * static_cast<float>(footprint.xLength),
                Matrix::oneUnitSize * static_cast<float>(footprint.yLength)};
    box.offset = {-look.offset.x, -look.offset.y};

    NoMobileObject& unit = AddComponentFor(object, kind);
    auto& animator = object.AddComponent<engine::Animator>(std::string(GuardControllerName(kind)));
    unit.animator = animator.RefTo(&animator);
    engine::Transform& figure = AddParts(object, look, unit);
    AddHealthBar(object, look, footprint, unit);
    auto& pose = object.AddComponent<GuardPose>();
    pose.animator = unit.animator;
    pose.figure = &figure;
    pose.rest = {-look.offset.x, -look.offset.y};
    return unit;
}

}  // namespace dw::scenes
