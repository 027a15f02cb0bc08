#pragma once

#include <array>
#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "game/world/GameTag.h"
#include "game/world/InfinityPassiveSkill.h"

namespace dw {

// The holder of the eight endless passive skills. The table lives for the
// whole run of the app; each InfinityStat that starts up marks the skills
// the saved best has reached, so a depth first reached during a run counts
// from the next scene that carries one. The hero and the hazards read the
// owned flags in every game scene, staged or endless. The metre counter,
// with its best loaded, must start up before it.
class InfinityStat : public engine::Component {
public:
    using Table = std::array<std::unique_ptr<InfinityPassiveSkill>, 8>;

    // The registered holder: the first one while none is alive.
    inline static engine::Ref<InfinityStat> instance;

    // The skills in GameTag::InfSkillType order, made at first use and never
    // replaced.
    static Table& skills();
    static InfinityPassiveSkill& Get(GameTag::InfSkillType type);
    // Puts the table back to how a fresh app run finds it (nothing owned).
    static void ResetForNewRun();

    // Marks the owned skills, in index order.
    void SetData();

    void Awake() override;
};

}  // namespace dw
