/*
 * Moves the stage 2 table into the shared base and calls Fill at Init.
 */
#include "game/monsters/Stage2BossSubAttack.h"

#include <utility>

namespace dw {

Stage2BossSubAttack::Stage2BossSubAttack(StageBossSubAttackData table)
    : StageBossSubAttack(std::move(table)) {}

void Stage2BossSubAttack::Init() {
    Fill();
}

}  // namespace dw
