/*
 * Builds a path of random offsets when the shake begins and then moves the value along it. Begin
 * reads the rest value and fills the offsets, which Apply needs, and Apply blends between
 * neighbouring ones. The path has zero at both ends, so it leaves from and returns to rest.
 */
#include "engine/ShakeTween.h"

#include <algorithm>
#include <cmath>

#include "engine/TweenManager.h"

namespace engine {

ShakeTween::ShakeTween(TweenManager& manager, TweenTarget target, std::function<Vec3()> get,
                       std::function<void(Vec3)> set, float duration, Params params)
    : Tween(manager, std::move(target), duration),
      get_(std::move(get)),
      set_(std::move(set)),
      params_(params) {
    // At least one jolt keeps the division by the count in Begin valid.
    params_.vibrato = std::max(1, params_.vibrato);
    params_.randomness = std::clamp(params_.randomness, 0.0f, 180.0f);
    SetEase(Ease::Linear);
}

void ShakeTween::Begin() {
    rest_ = get_();
    RandomSource& random = manager().random();
    const int n = params_.vibrato;
    offsets_.clear();
    offsets_.reserve(static_cast<std::size_t>(n) + 2);
    offsets_.push_back({});
    const float first = random.Range(0.0f, 360.0f);
    float angle = first;
    for (int i = 0; i < n; ++i) {
        if (i > 0) {
            angle += 180 + random.Range(-params_.randomness, params_.randomness);
        }
        // With 4 jolts the sizes are 1, 0.75, 0.5 and 0.25.
        const float size = params_.fadeOut ? 1 - static_cast<float>(i) / n : 1;
        const float a = angle * kDeg2Rad;
        const Vec3 s = params_.strength * size;
        offsets_.push_back(
            {s.x * std::cos(a), s.y * std::sin(a), s.z * std::cos(a - first * kDeg2Rad)});
    }
    offsets_.push_back({});
}

void ShakeTween::Apply(float progress, bool) {
    const float t = std::clamp(progress, 0.0f, 1.0f);
    const int segments = static_cast<int>(offsets_.size()) - 1;
    const float x = t * segments;
    // At progress 1, x equals the segment count; the cap keeps i + 1 inside the list and the blend
    // lands on the closing zero. With 10 jolts there are 11 segments, so progress 0.5 gives x =
    // 5.5, halfway from offset 5 to 6.
    const int i = std::min(static_cast<int>(x), segments - 1);
    set_(rest_ + Lerp(offsets_[i], offsets_[i + 1], x - static_cast<float>(i)));
}

}  // namespace engine
