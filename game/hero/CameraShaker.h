#pragma once

#include <array>
#include <memory>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class Tween;
}  // namespace engine

namespace dw {

// The camera shake. It shakes a holder the camera follow does not write (the
// camera under the followed rig), on scaled time, fading out. A new shake
// cuts the running one of its own kind off at once and starts from that
// kind's rest pose; a shake of the other kind runs on beside it.
class CameraShaker : public engine::Component {
public:
    inline static engine::Ref<CameraShaker> instance;

    // Scene data: what is shaken.
    engine::Ref<engine::GameObject> tr;

    // strength in world units, vibrato the number of jolts, randomness in
    // degrees (0 to 180).
    void ShakePosition(float duration, float strength, int vibrato, float randomness);
    // The same on the rotation (strength in degrees).
    void ShakeRotation(float duration, float strength, int vibrato, float randomness);

    void Awake() override;

private:
    enum Kind { kPosition, kRotation, kKindCount };
    struct Shake {
        std::weak_ptr<engine::Tween> running;
        // Where the holder rests between shakes of this kind: its local
        // position, or its local Euler angles.
        engine::Vec3 rest;
    };

    void Start(Kind kind, float duration, float strength, int vibrato, float randomness);

    std::array<Shake, kKindCount> shakes_{};
};

}  // namespace dw
