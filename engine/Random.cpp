/*
 * Draws come from a queue of scripted values first, in the order they were added, and from the
 * 64-bit Mersenne Twister once the queue is empty. Both Range overloads share that queue, and a
 * scripted draw leaves the engine's state untouched. The static Random calls forward to the
 * current runtime's source.
 */
#include "engine/Random.h"

#include <algorithm>
#include <cmath>

#include "engine/Runtime.h"

namespace engine {

float RandomSource::Range(float min, float max) {
    // Swapped bounds are put in order first, because std::clamp requires min <= max.
    if (max < min) {
        std::swap(min, max);
    }
    if (!script_.empty()) {
        const double v = script_.front();
        script_.pop_front();
        return std::clamp(static_cast<float>(v), min, max);
    }
    // 24 random bits over 2^24 - 1 steps reach both ends exactly.
    constexpr std::uint64_t kSteps = (1u << 24) - 1;
    const double t = static_cast<double>(engine_() & kSteps) / static_cast<double>(kSteps);
    return static_cast<float>(min + (static_cast<double>(max) - min) * t);
}

int RandomSource::Range(int min, int max) {
    // Returns before the queue is looked at, so an empty range uses up no scripted draw.
    if (max <= min) {
        return min;
    }
    if (!script_.empty()) {
        const double v = script_.front();
        script_.pop_front();
        // The upper bound is exclusive: for Range(0, 3), a scripted 1.7 gives 1 and a scripted 5
        // gives 2.
        return std::clamp(static_cast<int>(std::floor(v)), min, max - 1);
    }
    std::uniform_int_distribution<std::int64_t> dist(min, static_cast<std::int64_t>(max) - 1);
    return static_cast<int>(dist(engine_));
}

void RandomSource::Script(std::span<const double> draws) {
    script_.insert(script_.end(), draws.begin(), draws.end());
}

RandomSource& Random::Source() {
    return Runtime::Current().random();
}
float Random::Range(float min, float max) {
    return Source().Range(min, max);
}
int Random::Range(int min, int max) {
    return Source().Range(min, max);
}
float Random::value() {
    return Source().Value();
}

}  // namespace engine
