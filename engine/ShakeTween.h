#pragma once

#include <functional>
#include <vector>

#include "engine/Math.h"
#include "engine/Tween.h"

namespace engine {

// A shake about the value the target has when the shake starts: `vibrato`
// jolts over the duration, each one away from the rest value by up to
// `strength` (per axis) and turned from the direction of the one before by
// half a turn plus or minus up to `randomness` degrees (0: straight back and
// forth, 180: any direction); with `fadeOut` the jolts shrink linearly to
// nothing. It ends exactly on the rest value. The x and y parts follow the
// jolt's direction in the plane; z swings with the angle between the jolt
// and the first one. Runs linearly unless given an ease. Draws from the
// manager's own random source, so the game's draws stay as they are.
class ShakeTween final : public Tween {
public:
    struct Params {
        Vec3 strength;
        int vibrato = 10;
        float randomness = 90;
        bool fadeOut = true;
    };

    ShakeTween(TweenManager& manager, TweenTarget target, std::function<Vec3()> get,
               std::function<void(Vec3)> set, float duration, Params params);

    Vec3 restValue() const { return rest_; }

protected:
    void Begin() override;
    void Apply(float progress, bool callbacks) override;

private:
    std::function<Vec3()> get_;
    std::function<void(Vec3)> set_;
    Params params_;
    Vec3 rest_;
    std::vector<Vec3> offsets_;  // from rest: 0, the jolts, 0
};

}  // namespace engine
