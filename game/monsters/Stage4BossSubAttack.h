#pragma once

#include "game/monsters/StageBossSubAttack.h"

namespace dw {

// The volleys of stage 4's boss arena.
class Stage4BossSubAttack final : public StageBossSubAttack {
public:
    explicit Stage4BossSubAttack(StageBossSubAttackData table);

    void Init() override;
};

}  // namespace dw
