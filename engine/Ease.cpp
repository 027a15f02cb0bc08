/*
 * Turns linear progress into eased progress with closed-form curves, one per enumerator. The power
 * eases share three helpers that differ only in exponent, while the sine and back eases are
 * written out in place. Input is not clamped.
 */
#include "engine/Ease.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
// The usual overshoot of the back eases: about 10 % past the end.
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

float Pow(float v, int n) {
    float r = 1;
    for (int i = 0; i < n; ++i) {
        r *= v;
    }
    return r;
}

float InPow(float t, int n) {
    return Pow(t, n);
}

float OutPow(float t, int n) {
    return 1 - Pow(1 - t, n);
}

// The halves meet at 0.5. For n = 2, t = 0.25 gives 2 * 0.0625 = 0.125, and t = 0.75 gives 1 -
// 0.25 / 2 = 0.875.
float InOutPow(float t, int n) {
    return t < 0.5f ? Pow(2, n - 1) * Pow(t, n) : 1 - Pow(-2 * t + 2, n) / 2;
}

}  // namespace

float ApplyEase(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return InPow(t, 2);
        case Ease::OutQuad:
            return OutPow(t, 2);
        case Ease::InOutQuad:
            return InOutPow(t, 2);
        case Ease::InCubic:
            return InPow(t, 3);
        case Ease::OutCubic:
            return OutPow(t, 3);
        case Ease::InOutCubic:
            return InOutPow(t, 3);
        case Ease::InQuart:
            return InPow(t, 4);
        case Ease::OutQuart:
            return OutPow(t, 4);
        case Ease::InOutQuart:
            return InOutPow(t, 4);
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InBack:
            // Dips below zero first: t = 0.5 gives about -0.088.
            return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            // Shifting t makes u run from -1 to 0, so the curve ends exactly at 1.
            const float u = t - 1;
            return 1 + (kBack + 1) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack: {
            if (t < 0.5f) {
                const float u = 2 * t;
                return u * u * ((kBackInOut + 1) * u - kBackInOut) / 2;
            }
            // Here u runs from -1 to 0, and adding 2 before halving makes this half start at 0.5,
            // where the first ended.
            const float u = 2 * t - 2;
            return (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2) / 2;
        }
    }
    return t;
}

}  // namespace engine
