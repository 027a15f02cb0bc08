#pragma once

#include "engine/Template.h"

namespace engine {
class Runtime;
}

namespace dw::scenes {

// The boss arena's volleys of the staged map being entered (stages 1 to 5;
// the tutorial map and the endless mode have none): the entry point, the
// fire-ball and meteor launchers with their pools, the stage's volley timer
// and the gate that runs it while the boss is awake. Build it after the
// world's managers (the pools) and the staged map.
void AddBossVolleys(engine::Runtime& rt);

// The projectile templates, as the launchers pool them.
engine::Template BossBallTemplate();
engine::Template BossMeteorTemplate();

}  // namespace dw::scenes
