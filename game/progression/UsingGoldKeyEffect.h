#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/SpriteRenderer.h"

namespace dw {

// The key that rises from the hero and fades when a gold box is opened with
// a key. Plays each time it is enabled and hides itself when the rise ends.
class UsingGoldKeyEffect : public engine::Component {
public:
    // The hero, whose world position is read when the rise starts.
    engine::Ref<engine::GameObject> playerTr;
    engine::Ref<engine::SpriteRenderer> sr;
    engine::Color startColor{1, 1, 1, 1};
    engine::Color endColor{1, 1, 1, 0};

    static constexpr float kRiseHeight = 2.2f;
    static constexpr float kRiseDuration = 1.7f;
    static constexpr float kFadeDuration = 2.0f;

    void DoEffect();

    void OnEnable() override { DoEffect(); }
};

}  // namespace dw
