/*
 * Moves the stage 1 table into the shared base and calls Fill at Init.
 */
#include "game/monsters/Stage1BossSubAttack.h"

#include <utility>

namespace dw {

Stage1BossSubAttack::Stage1BossSubAttack(StageBossSubAttackData table)
    : StageBossSubAttack(std::move(table)) {}

void Stage1BossSubAttack::Init() {
    Fill();
}

}  // namespace dw
