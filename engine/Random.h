#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <span>

namespace engine {

// The one random source of a runtime. Seedable; tests can script the next
// draws, which are then returned as they are (clamped into the asked range).
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 1) : engine_(seed) {}
    void Seed(std::uint64_t seed) { engine_.seed(seed); }

    // A float in [min, max], both ends reachable.
    float Range(float min, float max);
    // An int in [min, max); returns min when the range is empty.
    int Range(int min, int max);
    // A float in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }

    void Script(std::span<const double> draws);
    void ClearScript() { script_.clear(); }
    std::size_t scriptedLeft() const { return script_.size(); }

private:
    std::mt19937_64 engine_;
    std::deque<double> script_;
};

// Static access to the running engine's random source.
class Random {
public:
    static float Range(float min, float max);
    static int Range(int min, int max);
    static float value();
    static RandomSource& Source();
};

}  // namespace engine
