#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ease.h"
#include "engine/EngineSystem.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "engine/Sequence.h"
#include "engine/ShakeTween.h"
#include "engine/Tween.h"
#include "engine/TweenTarget.h"
#include "engine/TypedTextTween.h"
#include "engine/ValueTween.h"

namespace engine {

class Component;
class FrameClock;
class Runtime;
class Transform;

// Sprites, images and labels: anything with a colour to tween.
template <class T>
concept ColorTweenable = std::derived_from<T, Component> && requires(T& t, Color c) {
    { t.color() } -> std::convertible_to<Color>;
    t.SetColor(c);
};
// Labels: anything with a text to type.
template <class T>
concept TextTweenable = std::derived_from<T, Component> && requires(T& t, std::string s) {
    t.SetText(s);
};
// UI rectangles: anything with an anchored position.
template <class T>
concept AnchorTweenable = std::derived_from<T, Component> && requires(T& t, Vec2 p) {
    { t.anchoredPosition() } -> std::convertible_to<Vec2>;
    t.SetAnchoredPosition(p);
};

enum class RotateMode {
    Shortest,   // each angle turns the short way (at most half a turn)
    Beyond360,  // the angles as written: 0 to 360 is one full turn
};

// The tween system of a runtime: makes tweens, owns the running ones and
// advances them in the frame's tween phase, on scaled time unless a tween
// asks for real time, from the frame after each was made. Transform tweens are built in; sprites,
// images and labels are tweened through their accessors (To, ColorTo, Fade, TypeText) with the
// component itself as the target.
class TweenManager : public EngineSystem {
public:
    // The ease of every tween that names none, unless the game sets another.
    static constexpr Ease kDefaultEase = Ease::OutQuad;

    explicit TweenManager(const FrameClock& clock, std::uint64_t seed = 1);
    ~TweenManager() override;

    static TweenManager& Of(Runtime& runtime);
    static TweenManager& Current();

    Ease defaultEase() const { return defaultEase_; }
    // Applies to tweens made from now on.
    void SetDefaultEase(Ease ease) { defaultEase_ = ease; }
    // Draws of the shakes (kept apart from the game's random source).
    RandomSource& random() { return random_; }

    // --- transforms (each transform is one target)
    Tween& Move(Transform& t, Vec3 world, float duration);
    Tween& MoveX(Transform& t, float worldX, float duration);
    Tween& MoveY(Transform& t, float worldY, float duration);
    Tween& LocalMove(Transform& t, Vec3 local, float duration);
    Tween& LocalMoveX(Transform& t, float localX, float duration);
    Tween& LocalMoveY(Transform& t, float localY, float duration);
    Tween& Scale(Transform& t, Vec3 localScale, float duration);
    Tween& Rotate(Transform& t, Vec3 worldEuler, float duration,
                  RotateMode mode = RotateMode::Shortest);
    Tween& LocalRotate(Transform& t, Vec3 localEuler, float duration,
                       RotateMode mode = RotateMode::Shortest);
    // Shakes the local position in the plane by up to `strength` world units.
    Tween& ShakePosition(Transform& t, float duration, float strength = 1, int vibrato = 10,
                         float randomness = 90, bool fadeOut = true);
    Tween& ShakePosition(Transform& t, float duration, Vec3 strength, int vibrato = 10,
                         float randomness = 90, bool fadeOut = true);
    // Shakes the local rotation about z by up to `strength` degrees.
    Tween& ShakeRotation(Transform& t, float duration, float strength = 90, int vibrato = 10,
                         float randomness = 90, bool fadeOut = true);
    Tween& ShakeRotation(Transform& t, float duration, Vec3 strength, int vibrato = 10,
                         float randomness = 90, bool fadeOut = true);

    // --- any value through accessors; the getter runs when the delay is
    // over, the setter every frame, neither once the target's life ended.
    Tween& To(TweenTarget target, std::function<float()> get, std::function<void(float)> set,
              float end, float duration);
    Tween& To(TweenTarget target, std::function<Vec2()> get, std::function<void(Vec2)> set,
              Vec2 end, float duration);
    Tween& To(TweenTarget target, std::function<Vec3()> get, std::function<void(Vec3)> set,
              Vec3 end, float duration);
    Tween& To(TweenTarget target, std::function<Color()> get, std::function<void(Color)> set,
              Color end, float duration);
    // Tweens the alpha alone: the colour is read back every frame, so a
    // colour tween running beside it keeps its red, green and blue.
    Tween& FadeAlpha(TweenTarget target, std::function<Color()> get, std::function<void(Color)> set,
                     float alpha, float duration);
    Tween& TypeText(TweenTarget target, std::function<void(const std::string&)> set,
                    std::string text, float duration);

    // --- components with a colour or a text (sprite renderers, images, labels)
    template <ColorTweenable T>
    Tween& ColorTo(T& c, Color end, float duration) {
        return To(
            TweenTarget::Of(static_cast<Component&>(c)), [p = &c] { return Color(p->color()); },
            [p = &c](Color v) { p->SetColor(v); }, end, duration);
    }
    template <ColorTweenable T>
    Tween& Fade(T& c, float alpha, float duration) {
        return FadeAlpha(
            TweenTarget::Of(static_cast<Component&>(c)), [p = &c] { return Color(p->color()); },
            [p = &c](Color v) { p->SetColor(v); }, alpha, duration);
    }
    template <TextTweenable T>
    Tween& TypeText(T& c, std::string text, float duration) {
        return TypeText(
            TweenTarget::Of(static_cast<Component&>(c)),
            [p = &c](const std::string& s) { p->SetText(s); }, std::move(text), duration);
    }
    template <AnchorTweenable T>
    Tween& AnchorMove(T& c, Vec2 anchored, float duration) {
        return To(
            TweenTarget::Of(static_cast<Component&>(c)),
            [p = &c] { return Vec2(p->anchoredPosition()); },
            [p = &c](Vec2 v) { p->SetAnchoredPosition(v); }, anchored, duration);
    }
    template <AnchorTweenable T>
    Tween& AnchorMoveY(T& c, float anchoredY, float duration) {
        return To(
            TweenTarget::Of(static_cast<Component&>(c)),
            [p = &c] { return Vec2(p->anchoredPosition()).y; },
            [p = &c](float y) {
                Vec2 v = p->anchoredPosition();
                v.y = y;
                p->SetAnchoredPosition(v);
            },
            anchoredY, duration);
    }

    // An empty sequence, playing (fill it before the next tween phase).
    Sequence& NewSequence();

    // --- by target (a tween's target id; sequences holding such a tween
    // count as tweens of it). Returns how many tweens were killed.
    int Kill(const void* targetId, bool complete = false);
    int Kill(const Transform& t, bool complete = false);
    int Kill(const Component& c, bool complete = false);
    void KillAll(bool complete = false);
    bool IsTweening(const void* targetId) const;
    bool IsTweening(const Transform& t) const;
    bool IsTweening(const Component& c) const;
    // Running (not nested, not killed) tweens.
    std::size_t activeCount() const;

    void TweenPhase() override;
    void SceneUnloaded() override;

    // Used by Tween and Sequence.
    void NoteKilled() { dirty_ = true; }
    // The clock's frame: a tween counts time from the frame after this.
    std::uint64_t frameCount() const;

private:
    template <class T, class... Args>
    T& Add(Args&&... args);
    void Merge();
    void Compact();
    std::vector<std::shared_ptr<Tween>> Matching(const void* targetId) const;

    const FrameClock& clock_;
    RandomSource random_;
    Ease defaultEase_ = kDefaultEase;
    std::vector<std::shared_ptr<Tween>> running_;
    std::vector<std::shared_ptr<Tween>> added_;  // join at the next tween phase
    bool dirty_ = false;
};

}  // namespace engine
