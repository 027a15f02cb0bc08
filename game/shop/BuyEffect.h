#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace dw {

// A pooled purchase effect of flying icons: every child of icon group i
// flies from a random point to target panel i, and the first icon to land
// returns the effect to its pool.
class BuyEffect : public engine::Component {
public:
    static constexpr float kSpread = 4.5f;  // the random start's reach from the centre

    // Scene data: the icon groups. endPosTrs is set by InitOnce.
    std::vector<engine::Ref<engine::Transform>> imageTrs;
    std::vector<engine::Ref<engine::Transform>> endPosTrs;
    float moveDuration = 0.9f;

    // Sets the target panels.
    virtual void InitOnce() = 0;
    // Plays the effect; run each time the effect is enabled.
    virtual void DoEffect() = 0;

    void Awake() override { InitOnce(); }
    void OnEnable() override { DoEffect(); }

protected:
    // The flight of every icon.
    void FlyIcons();
    // Returns this effect's object to its pool (once; later calls find it
    // returned already).
    void ReturnToPool();
};

}  // namespace dw
