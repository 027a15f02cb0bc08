/*
 * Supplies the building blocks from which monster objects are assembled: tables of body pieces,
 * the unit's root with its trigger box, loose pieces with sleeping physics, and a health bar. A
 * piece's table entry gives the place, radius and drawing order that a caller can pass on when
 * adding it. The root and the bar take the same placement offset, and both subtract it so that
 * they line up with the footprint. Pieces and bar also register themselves with the unit, through
 * its sprite list and its hpTr.
 */
#include "content/scenes/MonsterParts.h"

#include <memory>
#include <span>
#include <utility>

#include "engine/BoxCollider2D.h"
#include "engine/CircleCollider2D.h"
#include "engine/GameObject.h"
#include "engine/Rigidbody2D.h"
#include "engine/Runtime.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "game/world/Matrix.h"
#include "game/world/Unit.h"
#include "game/world/UnitObject.h"

namespace dw::scenes {
namespace {

// The bar floats this far over the footprint's top edge, its width a share
// of the footprint's.
constexpr float kBarLift = 0.2f;
// A footprint 2 cells wide gets a bar 1.6 cells wide, so bars of neighbouring monsters do not
// touch.
constexpr float kBarShare = 0.8f;
constexpr float kBarThickness = 1.2f;

// In each table the body comes last with order 0 and the other pieces have 1 or 2, so they draw
// over it. Keep the body last when adding a piece, since its position in the list is what marks
// it.
constexpr BodyPart kMimicParts[] = {{"Lid", "MimicLid", {0, 0.38f}, 0.35f, 1},
                                    {"Tongue", "MimicTongue", {-0.25f, -0.05f}, 0.15f, 2},
                                    {"Chest", "MimicChest", {0, -0.2f}, 0.5f, 0}};
constexpr BodyPart kCobraParts[] = {{"Head", "CobraHead", {1.3f, 0.95f}, 0.5f, 1},
                                    {"Tail", "CobraTail", {-1.7f, -1.0f}, 0.4f, 1},
                                    {"Coil", "CobraCoil", {0, -0.3f}, 1.1f, 0}};
constexpr BodyPart kCoffinParts[] = {{"Lid", "CoffinLid", {0, 0.5f}, 0.3f, 1},
                                     {"Hand", "CoffinHand", {1.2f, 0.1f}, 0.2f, 2},
                                     {"Casket", "CoffinBody", {0, -0.1f}, 0.6f, 0}};
constexpr BodyPart kScorpionParts[] = {{"LeftClaw", "ScorpionClaw", {-1.9f, 0.7f}, 0.4f, 1},
                                       {"RightClaw", "ScorpionClaw", {1.9f, 0.7f}, 0.4f, 1},
                                       {"Stinger", "ScorpionStinger", {0.3f, 1.15f}, 0.35f, 1},
                                       {"Shell", "ScorpionBody", {0, -0.2f}, 1.0f, 0}};
constexpr BodyPart kGolemParts[] = {{"Head", "GolemHead", {0, 1.15f}, 0.45f, 1},
                                    {"LeftArm", "GolemArm", {-1.8f, 0}, 0.45f, 1},
                                    {"RightArm", "GolemArm", {1.8f, 0}, 0.45f, 1},
                                    {"Torso", "GolemBody", {0, -0.3f}, 1.1f, 0}};

}  // namespace

std::vector<BodyPart> GuardBodyParts(GameTag::UnitType kind) {
    using Kind = GameTag::UnitType;
    // The tables hold three or four entries, so they are passed as spans and copied out. The
    // caller owns the result and may change it without touching the constants.
    const auto of = [](std::span<const BodyPart> parts) {
        return std::vector<BodyPart>(parts.begin(), parts.end());
    };
    switch (kind) {
        case Kind::Mimic:
            return of(kMimicParts);
        case Kind::Cobra:
            return of(kCobraParts);
        case Kind::Coffin:
            return of(kCoffinParts);
        case Kind::Scorpion:
            return of(kScorpionParts);
        case Kind::Golem:
            return of(kGolemParts);
        default:
            return {};
    }
}

// Call it once for each object, because every call adds another trigger box.
void PrepareMonsterRoot(engine::GameObject& object, const Unit& footprint, engine::Vec2 offset,
                        float boxShare) {
    object.transform().SetLocalScale({1, 1, 1});
    if (auto* whole = object.GetComponent<engine::SpriteRenderer>()) {
        // Only the sprite is cleared. The renderer itself stays on the object for code that looks
        // it up.
        whole->SetSprite("");
    }
    object.SetLayerByName("Monster");
    auto& box = object.AddComponent<engine::BoxCollider2D>();
    box.isTrigger = true;
    // A footprint of 2 by 1 cells with a share of 0.9 gives a box of 1.8 by 0.9 cells, shrunk
    // evenly about its centre.
    box.size = {Matrix::oneUnitSize * static_cast<float>(footprint.xLength) * boxShare,
                Matrix::oneUnitSize * static_cast<float>(footprint.yLength) * boxShare};
    // The object stands at the footprint's centre plus the offset, so the negated offset brings
    // the box back. An offset of (0, 0.3) puts the box's centre at (0, -0.3) in the object's own
    // space.
    box.offset = {-offset.x, -offset.y};
}

engine::SpriteRenderer& AddLoosePart(engine::Transform& parent, std::string name,
                                     std::string sprite, engine::Vec2 at, float radius,
                                     int sortingOrder,
                                     std::vector<engine::Ref<engine::SpriteRenderer>>& spList) {
    engine::GameObject& piece =
        parent.gameObject().runtime().CreateObject(std::move(name), &parent);
    piece.transform().SetLocalPosition({at.x, at.y, 0});
    auto& sr = piece.AddComponent<engine::SpriteRenderer>();
    sr.SetSprite(std::move(sprite));
    sr.sortingOrder = sortingOrder;
    auto& body = piece.AddComponent<engine::Rigidbody2D>();
    // The body and the collider are switched off separately, so both have to be switched on for
    // the piece to tumble and collide.
    body.SetSimulated(false);
    auto& collider = piece.AddComponent<engine::CircleCollider2D>();
    collider.radius = radius;
    collider.SetEnabled(false);
    // Pieces join the list in the order of the calls. Adding them in table order therefore leaves
    // the body last here too.
    spList.push_back(sr.RefTo(&sr));
    return sr;
}

engine::GameObject& AddMonsterHealthBarAt(engine::GameObject& object, engine::Vec2 at,
                                          engine::Vec2 size, int sortingOrder, UnitObject& unit) {
    engine::GameObject& bar = object.runtime().CreateObject("HpBar", &object.transform());
    bar.transform().SetLocalPosition({at.x, at.y, 0});
    // The size is applied as the bar's scale, so the children below are placed in fractions of the
    // bar: -0.5 is its left end whatever its width.
    bar.transform().SetLocalScale({size.x, size.y, 1});
    auto& frame = bar.AddComponent<engine::SpriteRenderer>();
    frame.SetSprite("HpBar");
    frame.sortingOrder = sortingOrder;
    engine::GameObject& pivot = object.runtime().CreateObject("hpTr", &bar.transform());
    pivot.transform().SetLocalPosition({-0.5f, 0, 0});
    engine::GameObject& fill = object.runtime().CreateObject("Fill", &pivot.transform());
    // Moves the fill half a width right of the pivot, which centres it on the frame at full scale.
    // With the pivot's x scale at 0.4, the fill's centre lies at -0.5 + 0.2 = -0.3 and it covers
    // -0.5 to -0.1, so the left end stays put.
    fill.transform().SetLocalPosition({0.5f, 0, 0});
    auto& fillSr = fill.AddComponent<engine::SpriteRenderer>();
    fillSr.SetSprite("HpBarFill");
    fillSr.sortingOrder = sortingOrder + 1;
    // A handle that lapses with the bar's object.
    unit.hpTr = engine::Ref<engine::Transform>(
        std::shared_ptr<engine::Transform>(pivot.shared_from_this(), &pivot.transform()));
    return bar;
}

// Works out place and size from the footprint, then leaves the building to AddMonsterHealthBarAt.
// A footprint 3 cells high has its top edge three half cells above the centre, and the bar's
// centre goes 0.2 over that, less the offset.
engine::GameObject& AddMonsterHealthBar(engine::GameObject& object, engine::Vec2 offset,
                                        const Unit& footprint, int sortingOrder, UnitObject& unit) {
    const float width = Matrix::oneUnitSize * static_cast<float>(footprint.xLength) * kBarShare;
    const float top = Matrix::halfUnitSize * static_cast<float>(footprint.yLength);
    return AddMonsterHealthBarAt(object, {-offset.x, top + kBarLift - offset.y},
                                 {width, kBarThickness}, sortingOrder, unit);
}

}  // namespace dw::scenes
