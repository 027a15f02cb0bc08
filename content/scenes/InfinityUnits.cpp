/*
 * Prepares the templates from which the endless map's spawner makes its units, one for each unit
 * kind. Kinds with an endless behaviour get a template whose build step adds tag, renderer, scale
 * and behaviour in that order, and the rest reuse the ordinary UnitTemplate.
 */
#include "content/scenes/InfinityUnits.h"

#include <string>

#include "content/scenes/GameSceneWorld.h"
#include "content/scenes/InfinityMonsterTemplates.h"
#include "engine/GameObject.h"
#include "engine/Graphics.h"
#include "engine/Runtime.h"
#include "engine/SpriteLooks.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "game/world/InfinityMapSpawner.h"
#include "game/world/Matrix.h"
#include "game/world/UnitFootprintTable.h"
#include "game/world/UnitObject.h"

namespace dw::scenes {
namespace {

using Kind = GameTag::UnitType;

// The kinds with endless behaviours of their own: the monsters the chunks
// draw (the one-cell monsters, the mimic and the three large ones) and the
// potion soil.
bool HasEndlessBehaviour(Kind kind) {
    // Keep in step with AddInfinityBehaviour: a kind listed here that it does not know would come
    // out inert with a logged error.
    switch (kind) {
        case Kind::Mummy:
        case Kind::Cobra:
        case Kind::Skeleton:
        case Kind::Zombie:
        case Kind::Skull:
        case Kind::Mimic:
        case Kind::Coffin:
        case Kind::Scorpion:
        case Kind::Golem:
        case Kind::Soil:
            return true;
        default:
            return false;
    }
}

// The scale at which the kind's look covers its footprint.
engine::Vec3 FootprintScale(engine::Runtime& rt, const std::string& sprite, const Unit& footprint) {
    const engine::Look* look = engine::Graphics::Of(rt).looks().Find(sprite);
    // A missing look counts as 1 by 1. Otherwise a look 2 wide on a footprint of 3 cells is scaled
    // to 1.5 cell sizes.
    const engine::Vec2 size = look != nullptr ? look->size : engine::Vec2{1, 1};
    return {Matrix::oneUnitSize * static_cast<float>(footprint.xLength) / size.x,
            Matrix::oneUnitSize * static_cast<float>(footprint.yLength) / size.y, 1};
}

}  // namespace

engine::Template InfinityUnitTemplate(engine::Runtime& runtime, GameTag::UnitType kind) {
    if (!HasEndlessBehaviour(kind)) {
        return UnitTemplate(runtime, kind);
    }
    const std::string sprite(GameTag::Name(kind));
    const engine::Vec3 scale = FootprintScale(runtime, sprite, UnitFootprintTable::Of(kind));
    const bool monster = kind != Kind::Soil;
    // The captures are copies because the build step outlives this call.
    return {.name = sprite,
            .active = false,
            .build = [kind, sprite, scale, monster](engine::GameObject& object) {
                object.tag = std::string(GameTag::Name(monster ? GameTag::InGameObjectType::Monster
                                                               : GameTag::InGameObjectType::Soil));
                auto& sr = object.AddComponent<engine::SpriteRenderer>();
                sr.SetSprite(sprite);
                // Has to precede AddInfinityBehaviour, which divides by this scale to size the
                // potion block's collider.
                object.transform().SetLocalScale(scale);
                UnitObject& unit = AddInfinityBehaviour(object, kind);
                unit.sr = sr.RefTo(&sr);
            }};
}

void SetInfinityUnitTemplates(engine::Runtime& runtime, InfinityMapSpawner& spawner) {
    // The array index is the kind's numeric value, so the spawner can look up a template by kind.
    for (int i = 0; i < InfinityMapSpawner::kUnitKinds; ++i) {
        spawner.unitPrefab[static_cast<std::size_t>(i)] =
            InfinityUnitTemplate(runtime, static_cast<GameTag::UnitType>(i));
    }
}

}  // namespace dw::scenes
