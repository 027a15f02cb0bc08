#pragma once

#include <cmath>
#include <functional>

#include "engine/Math.h"
#include "engine/Tween.h"

namespace engine {

// A tween of one value (float, Vec2, Vec3 or Color) read and written through
// accessors: the start is read once, when the delay is over; the value is
// written every frame.
template <class T>
class ValueTween final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;
    enum class EndRule {
        AsWritten,
        // Angles in degrees: each part turns the short way (at most 180).
        ShortestAngles,
    };

    ValueTween(TweenManager& manager, TweenTarget target, Getter get, Setter set, T end,
               float duration, EndRule rule = EndRule::AsWritten)
        : Tween(manager, std::move(target), duration),
          get_(std::move(get)),
          set_(std::move(set)),
          endArg_(end),
          rule_(rule) {}

    T startValue() const { return start_; }
    T endValue() const { return end_; }

protected:
    void Begin() override {
        start_ = get_();
        end_ = relative() ? Add(start_, endArg_) : endArg_;
        exactEnd_ = end_;
        if (rule_ == EndRule::ShortestAngles) {
            end_ = Shortest(start_, end_);
        }
    }
    // The last frame writes the end as asked (10 degrees, not 370).
    void Apply(float progress, bool) override {
        set_(progress == 1 ? exactEnd_ : Mix(start_, end_, progress));
    }

private:
    static float Mix(float a, float b, float t) { return a + (b - a) * t; }
    static Vec2 Mix(Vec2 a, Vec2 b, float t) { return {Mix(a.x, b.x, t), Mix(a.y, b.y, t)}; }
    static Vec3 Mix(Vec3 a, Vec3 b, float t) { return Lerp(a, b, t); }
    static Color Mix(Color a, Color b, float t) { return Lerp(a, b, t); }
    static float Add(float a, float b) { return a + b; }
    static Vec2 Add(Vec2 a, Vec2 b) { return a + b; }
    static Vec3 Add(Vec3 a, Vec3 b) { return a + b; }
    static Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
    static float Shortest(float from, float to) {
        float d = std::fmod(to - from, 360.0f);
        if (d > 180) {
            d -= 360;
        } else if (d < -180) {
            d += 360;
        }
        return from + d;
    }
    static Vec2 Shortest(Vec2 from, Vec2 to) {
        return {Shortest(from.x, to.x), Shortest(from.y, to.y)};
    }
    static Vec3 Shortest(Vec3 from, Vec3 to) {
        return {Shortest(from.x, to.x), Shortest(from.y, to.y), Shortest(from.z, to.z)};
    }
    static Color Shortest(Color, Color to) { return to; }

    Getter get_;
    Setter set_;
    T endArg_;
    T start_{};
    T end_{};
    T exactEnd_{};
    EndRule rule_;
};

}  // namespace engine
