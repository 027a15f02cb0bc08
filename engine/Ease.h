#pragma once

namespace engine {

// The shape of a tween's progress over its duration. In-eases start slowly,
// out-eases end slowly; the back eases overshoot (in-out back at both ends).
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
};

// Eased progress for linear progress t in [0, 1]; 0 maps to 0 and 1 to 1.
float ApplyEase(Ease ease, float t);

}  // namespace engine
