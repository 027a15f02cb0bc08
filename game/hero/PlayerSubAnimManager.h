#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Template.h"

namespace dw {

// The kill marks over monsters: a slash where a penetrating side shot hits
// and a head-shot mark where a monster is killed at once. Both are pooled
// copies made with the scene; when every copy is showing, no mark is shown.
class PlayerSubAnimManager : public engine::Component {
public:
    inline static engine::Ref<PlayerSubAnimManager> instance;

    static constexpr int kSlashPoolSize = 10;
    static constexpr int kHeadShotPoolSize = 5;

    // Scene data: the slash carries a PenetrateEffect, the head shot a
    // HeadShotEffect, which send the copies back to their pools.
    engine::Template slashEffectPrefab;
    engine::Template headShotPrefab;

    void ShowSlashEffect(engine::Vec2 pos);
    void ShowHeadShotEffect(engine::Vec2 pos);

    // Makes the pools "Slash" and "HeadShot".
    void Awake() override;
};

}  // namespace dw
