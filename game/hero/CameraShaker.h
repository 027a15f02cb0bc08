#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace dw {

// The camera shake. It shakes a holder the camera follow does not write (the
// camera under the followed rig), on scaled time, fading out; a new shake
// cuts the running one off at once.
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
    // Where the holder rests between shakes.
    engine::Vec3 restPosition_;
    engine::Vec3 restRotation_;
};

}  // namespace dw
