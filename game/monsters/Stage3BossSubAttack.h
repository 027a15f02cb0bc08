#pragma once

#include "game/monsters/StageBossSubAttack.h"

namespace dw {

// The volleys of stage 3's boss arena.
class Stage3BossSubAttack final : public StageBossSubAttack {
public:
    explicit Stage3BossSubAttack(StageBossSubAttackData table);

    void Init() override;
};

}  // namespace dw
