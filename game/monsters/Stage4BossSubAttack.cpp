/*
 * Moves the stage 4 table into the shared base and calls Fill at Init.
 */
#include "game/monsters/Stage4BossSubAttack.h"

#include <utility>

namespace dw {

Stage4BossSubAttack::Stage4BossSubAttack(StageBossSubAttackData table)
    : StageBossSubAttack(std::move(table)) {}

void Stage4BossSubAttack::Init() {
    Fill();
}

}  // namespace dw
