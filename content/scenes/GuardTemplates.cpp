/*
 * Turns a bare game object into one of the guard units by adding its behaviour, animator, drawing,
 * health bar and pose. AddGuardBehaviour is the entry point: it takes the kind's Figure from a
 * fixed table, prepares the root, then adds the unit component that the later steps fill in. The
 * kind's placement offset runs through the whole build: the root and the health bar receive it as
 * it is, while the figure and the pose's rest position use its negative.
 */
#include <string>
#include <vector>

#include "content/GuardClips.h"
#include "content/scenes/MonsterParts.h"
#include "content/scenes/UnitBehaviours.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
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
#include "game/world/UnitFootprintTable.h"

namespace dw::scenes {
namespace {

using Kind = GameTag::UnitType;

// A kind's placeholder drawing.
struct Figure {
    Kind kind;
    engine::Vec2 offset;          // the kind's placement offset, undone for the drawing
    std::vector<BodyPart> parts;  // the last one stays where it stood at death
};

// The table is built on the first call and kept for the rest of the program, so the references
// handed out by FigureOf stay valid. Part positions are relative to the figure, not to the unit's
// root.
const std::vector<Figure>& Figures() {
    static const std::vector<Figure> figures{
        {Kind::Mimic, MimicObject::kOffset, GuardBodyParts(Kind::Mimic)},
        {Kind::Cobra, CobraObject::kOffset, GuardBodyParts(Kind::Cobra)},
        {Kind::Coffin, CoffinObject::kOffset, GuardBodyParts(Kind::Coffin)},
        {Kind::Scorpion, ScorpionObject::kOffset, GuardBodyParts(Kind::Scorpion)},
        {Kind::Golem, GolemObject::kOffset, GuardBodyParts(Kind::Golem)},
        {Kind::Anubis,
         AnubisObject::kOffset,
         {{"Head", "AnubisHead", {0, 1.2f}, 0.4f, 0},
          {"Staff", "AnubisStaff", {0.6f, -0.1f}, 0.3f, 0},
          {"Robe", "AnubisBody", {0, -0.45f}, 0.6f, 0}}},
        {Kind::Osiris,
         OsrisObject::kOffset,
         {{"Crown", "OsirisCrown", {0, 1.35f}, 0.35f, 0},
          {"Crook", "OsirisCrook", {-0.6f, 0}, 0.3f, 0},
          {"Robe", "OsirisBody", {0, -0.4f}, 0.6f, 0}}},
        {Kind::Set,
         SetObject::kOffset,
         {{"Head", "SetHead", {0, 1.2f}, 0.4f, 0},
          {"Spear", "SetSpear", {-0.6f, 0}, 0.3f, 0},
          {"Robe", "SetBody", {0, -0.45f}, 0.6f, 0}}},
        {Kind::Sekhmet,
         SekhmetObject::kOffset,
         {{"Head", "SekhmetHead", {0, 1.2f}, 0.4f, 0},
          {"Spear", "SekhmetSpear", {0.6f, 0}, 0.3f, 0},
          {"Robe", "SekhmetBody", {0, -0.45f}, 0.6f, 0}}},
        {Kind::La,
         LaObject::kOffset,
         {{"SunDisc", "LaDisc", {0, 2.0f}, 0.6f, 0},
          {"Head", "LaHead", {0, 1.05f}, 0.5f, 0},
          {"Sceptre", "LaSceptre", {-1.2f, 0}, 0.35f, 0},
          {"Robe", "LaBody", {0, -0.7f}, 1.2f, 0}}},
    };
    return figures;
}

// A linear search, enough for ten entries. A new kind needs both a table entry and a case in
// AddComponentFor, because the fallbacks differ: the first entry, Mimic, here and LaObject there.
const Figure& FigureOf(Kind kind) {
    for (const Figure& figure : Figures()) {
        if (figure.kind == kind) {
            return figure;
        }
    }
    return Figures().front();
}

constexpr int kPartOrder = 2;
// Higher than kPartOrder, so the health bar draws over the body parts.
constexpr int kBarOrder = 4;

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
        // La has no case of its own and is created here.
        default:
            return object.AddComponent<LaObject>();
    }
}

// The parts hang under one figure, set back by the placement offset so the
// drawing covers the footprint; the pose moves the figure as a whole.
engine::Transform& AddParts(engine::GameObject& object, const Figure& look, NoMobileObject& unit) {
    engine::GameObject& figure = object.runtime().CreateObject("Figure", &object.transform());
    figure.transform().SetLocalPosition({-look.offset.x, -look.offset.y, 0});
    // Table order matters: the last part is the one that stays put at death, so a part added after
    // the robe would take over that role.
    for (const BodyPart& part : look.parts) {
        AddLoosePart(figure.transform(), part.name, part.sprite, part.at, part.radius, kPartOrder,
                     unit.spList);
    }
    return figure.transform();
}

}  // namespace

UnitObject& AddGuardBehaviour(engine::GameObject& object, GameTag::UnitType kind) {
    const Figure& look = FigureOf(kind);
    const Unit footprint = UnitFootprintTable::Of(kind);
    PrepareMonsterRoot(object, footprint, look.offset);

    // Comes before the animator, parts and bar, since each of them is stored in or handed this
    // component.
    NoMobileObject& unit = AddComponentFor(object, kind);
    auto& animator = object.AddComponent<engine::Animator>(std::string(GuardControllerName(kind)));
    unit.animator = animator.RefTo(&animator);
    engine::Transform& figure = AddParts(object, look, unit);
    AddMonsterHealthBar(object, look.offset, footprint, kBarOrder, unit);
    auto& pose = object.AddComponent<GuardPose>();
    // The unit and the pose share one animator, so the pose follows the same clips the unit plays.
    pose.animator = unit.animator;
    pose.figure = &figure;
    // Must equal the local position AddParts gave the figure: an offset of (0.5, 1) gives (-0.5,
    // -1) in both places. If they differed, the drawing would rest away from its footprint.
    pose.rest = {-look.offset.x, -look.offset.y};
    return unit;
}

}  // namespace dw::scenes
