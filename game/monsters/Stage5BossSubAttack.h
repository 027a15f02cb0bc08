#pragma once

#include "game/monsters/StageBossSubAttack.h"

namespace dw {

// The volleys of stage 5's boss arena.
class Stage5BossSubAttack final : public StageBossSubAttack {
public:
    explicit Stage5BossSubAttack(StageBossSubAttackData table);

    void Init() override;
};

}  // namespace dw
