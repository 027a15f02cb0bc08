#pragma once

#include "game/monsters/StageBossSubAttack.h"

namespace dw {

// The volleys of stage 2's boss arena.
class Stage2BossSubAttack final : public StageBossSubAttack {
public:
    explicit Stage2BossSubAttack(StageBossSubAttackData table);

    void Init() override;
};

}  // namespace dw
