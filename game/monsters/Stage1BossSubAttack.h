#pragma once

#include "game/monsters/StageBossSubAttack.h"

namespace dw {

// The volleys of stage 1's boss arena.
class Stage1BossSubAttack final : public StageBossSubAttack {
public:
    explicit Stage1BossSubAttack(StageBossSubAttackData table);

    void Init() override;
};

}  // namespace dw
