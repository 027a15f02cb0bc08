/*
 * Moves the stage 5 table into the shared base and calls Fill at Init.
 */
#include "game/monsters/Stage5BossSubAttack.h"

#include <utility>

namespace dw {

Stage5BossSubAttack::Stage5BossSubAttack(StageBossSubAttackData table)
    : StageBossSubAttack(std::move(table)) {}

void Stage5BossSubAttack::Init() {
    Fill();
}

}  // namespace dw
