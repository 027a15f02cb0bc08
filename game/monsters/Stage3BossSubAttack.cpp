/*
 * Moves the stage 3 table into the shared base and calls Fill at Init.
 */
#include "game/monsters/Stage3BossSubAttack.h"

#include <utility>

namespace dw {

Stage3BossSubAttack::Stage3BossSubAttack(StageBossSubAttackData table)
    : StageBossSubAttack(std::move(table)) {}

void Stage3BossSubAttack::Init() {
    Fill();
}

}  // namespace dw
