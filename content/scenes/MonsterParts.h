#pragma once

#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "game/world/GameTag.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace dw {
class UnitObject;
class Unit;
}  // namespace dw

namespace dw::scenes {

// The pieces the monsters' templates share, staged and endless (the health
// bar is every monster's that shows one).
// `offset` is the kind's placement offset: the drawing, the bar and the
// body are set back by it so that they cover the footprint.

// One loose piece of a monster's body: its name, its look, where its
// centre lies from the centre of the footprint (world units, as drawn
// facing the monster's own way), the radius of its tumbling body, and its
// drawing order over the body where the endless map layers the pieces.
struct BodyPart {
    const char* name;
    const char* sprite;
    engine::Vec2 at;
    float radius;
    int order;
};

// The pieces of the mimic and the middle bosses, whose staged and endless
// kinds look alike; the last is the body, which stays where it stood at
// death. Empty for other kinds.
std::vector<BodyPart> GuardBodyParts(GameTag::UnitType kind);

// The unit's own object: drawn at scale 1 from its parts (turning toward
// the hero sets the scale to 1 or -1) with the kind's whole look unshown,
// on layer "Monster", with a trigger box over `boxShare` of the footprint
// (a box short of the cell's edges lets a pet's line that grazes the corner
// between two cells go on).
void PrepareMonsterRoot(engine::GameObject& object, const Unit& footprint, engine::Vec2 offset,
                        float boxShare = 1);

// One loose piece of the body under `parent`, centred at `at`: its look at
// `sortingOrder`, and a physics body and circle collider that wake only
// when the monster breaks apart. Joins the unit's `spList`.
engine::SpriteRenderer& AddLoosePart(engine::Transform& parent, std::string name,
                                     std::string sprite, engine::Vec2 at, float radius,
                                     int sortingOrder,
                                     std::vector<engine::Ref<engine::SpriteRenderer>>& spList);

// A health bar under `object`, centred at `at` and `size` wide and thick:
// a dark frame at `sortingOrder`, and over it the fill under the unit's
// hpTr, which sits at the frame's left end so that shrinking it in x
// empties the bar from the right. Returns the bar.
engine::GameObject& AddMonsterHealthBarAt(engine::GameObject& object, engine::Vec2 at,
                                          engine::Vec2 size, int sortingOrder, UnitObject& unit);
// The same bar over the footprint, as wide as most of it; returns the bar.
engine::GameObject& AddMonsterHealthBar(engine::GameObject& object, engine::Vec2 offset,
                                        const Unit& footprint, int sortingOrder, UnitObject& unit);

}  // namespace dw::scenes
