/*
 * Builds tweens from getter and setter closures, owns them and advances them once a frame. A new
 * tween waits in added_ and joins running_ at the next TweenPhase, so callbacks can start tweens
 * while running_ is being walked. Killing only sets a flag and marks the lists dirty; Compact
 * later erases the dead ones outside the walk. Lookups by target scan both lists and skip nested
 * tweens, for which their sequence answers. Since closures hold bare pointers, a tween's expiry
 * has to be checked before it is played.
 */
#include "engine/TweenManager.h"

#include <algorithm>
#include <cassert>

#include "engine/FrameClock.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"

namespace engine {
namespace {

// A play head this close to the end counts as there, so a tween of d
// seconds completes after d seconds of 1/60 s frames despite rounding.
constexpr double kEndTolerance = 1e-5;

}  // namespace

TweenManager::TweenManager(const FrameClock& clock, std::uint64_t seed)
    : clock_(clock), random_(seed) {}

TweenManager::~TweenManager() = default;

// The runtime must already hold a TweenManager among its systems; this looks it up and never
// creates one.
TweenManager& TweenManager::Of(Runtime& runtime) {
    auto* m = runtime.GetSystem<TweenManager>();
    assert(m && "the runtime has no tween manager");
    return *m;
}

TweenManager& TweenManager::Current() {
    return Of(Runtime::Current());
}

template <class T, class... Args>
T& TweenManager::Add(Args&&... args) {
    // The tween lives on the heap behind a shared_ptr, so the returned reference survives growth
    // of the lists and the move into running_. It ends when the last owner lets go, so it suits
    // chained setup calls, not storage.
    auto t = std::make_shared<T>(*this, std::forward<Args>(args)...);
    T& ref = *t;
    added_.push_back(std::move(t));
    return ref;
}

// --- transforms -------------------------------------------------------------

Tween& TweenManager::Move(Transform& t, Vec3 world, float duration) {
    // The accessors capture the transform's address, which is valid only as long as the target is
    // alive. TweenPhase, Tween::Kill and Tween::Restart test Expired before they lead to a read or
    // write here.
    return Add<ValueTween<Vec3>>(
        TweenTarget::Of(t), [p = &t] { return p->position(); },
        [p = &t](Vec3 v) { p->SetPosition(v); }, world, duration);
}

Tween& TweenManager::MoveX(Transform& t, float worldX, float duration) {
    return Add<ValueTween<float>>(
        TweenTarget::Of(t), [p = &t] { return p->position().x; },
        [p = &t](float x) {
            // Reads the position again at each write and replaces x alone. A MoveY running beside
            // it keeps its result: one writes x = 3, the other y = 5, and the object ends at (3,
            // 5).
            Vec3 v = p->position();
            v.x = x;
            p->SetPosition(v);
        },
        worldX, duration);
}

Tween& TweenManager::MoveY(Transform& t, float worldY, float duration) {
    return Add<ValueTween<float>>(
        TweenTarget::Of(t), [p = &t] { return p->position().y; },
        [p = &t](float y) {
            Vec3 v = p->position();
            v.y = y;
            p->SetPosition(v);
        },
        worldY, duration);
}

Tween& TweenManager::LocalMove(Transform& t, Vec3 local, float duration) {
    // Works relative to the parent, so a moving parent carries the motion along. Move instead
    // converts its world value through the parent at each write, which cancels the parent's own
    // movement.
    return Add<ValueTween<Vec3>>(
        TweenTarget::Of(t), [p = &t] { return p->localPosition(); },
        [p = &t](Vec3 v) { p->SetLocalPosition(v); }, local, duration);
}

Tween& TweenManager::LocalMoveX(Transform& t, float localX, float duration) {
    return Add<ValueTween<float>>(
        TweenTarget::Of(t), [p = &t] { return p->localPosition().x; },
        [p = &t](float x) {
            Vec3 v = p->localPosition();
            v.x = x;
            p->SetLocalPosition(v);
        },
        localX, duration);
}

Tween& TweenManager::LocalMoveY(Transform& t, float localY, float duration) {
    return Add<ValueTween<float>>(
        TweenTarget::Of(t), [p = &t] { return p->localPosition().y; },
        [p = &t](float y) {
            Vec3 v = p->localPosition();
            v.y = y;
            p->SetLocalPosition(v);
        },
        localY, duration);
}

Tween& TweenManager::Scale(Transform& t, Vec3 localScale, float duration) {
    return Add<ValueTween<Vec3>>(
        TweenTarget::Of(t), [p = &t] { return p->localScale(); },
        [p = &t](Vec3 v) { p->SetLocalScale(v); }, localScale, duration);
}

Tween& TweenManager::Rotate(Transform& t, Vec3 worldEuler, float duration, RotateMode mode) {
    using Rule = ValueTween<Vec3>::EndRule;
    // From 350 to 10 degrees, Shortest turns forward by 20, while the angles as written turn back
    // by 340. The start is the world angle, summed over the parents.
    return Add<ValueTween<Vec3>>(
        TweenTarget::Of(t), [p = &t] { return p->eulerAngles(); },
        [p = &t](Vec3 v) { p->SetEulerAngles(v); }, worldEuler, duration,
        mode == RotateMode::Shortest ? Rule::ShortestAngles : Rule::AsWritten);
}

Tween& TweenManager::LocalRotate(Transform& t, Vec3 localEuler, float duration, RotateMode mode) {
    using Rule = ValueTween<Vec3>::EndRule;
    // The same choice of rule as Rotate, but on the object's own angles, so turning a parent
    // during the tween adds to the result.
    return Add<ValueTween<Vec3>>(
        TweenTarget::Of(t), [p = &t] { return p->localEulerAngles(); },
        [p = &t](Vec3 v) { p->SetLocalEulerAngles(v); }, localEuler, duration,
        mode == RotateMode::Shortest ? Rule::ShortestAngles : Rule::AsWritten);
}

Tween& TweenManager::ShakePosition(Transform& t, float duration, float strength, int vibrato,
                                   float randomness, bool fadeOut) {
    // One strength spreads over x and y; z stays 0 so the shake does not change depth.
    return ShakePosition(t, duration, Vec3{strength, strength, 0}, vibrato, randomness, fadeOut);
}

Tween& TweenManager::ShakePosition(Transform& t, float duration, Vec3 strength, int vibrato,
                                   float randomness, bool fadeOut) {
    // Acts on the local position, so an object can shake while its parent is moved by another
    // tween.
    return Add<ShakeTween>(
        TweenTarget::Of(t), [p = &t] { return p->localPosition(); },
        [p = &t](Vec3 v) { p->SetLocalPosition(v); }, duration,
        ShakeTween::Params{strength, vibrato, randomness, fadeOut});
}

Tween& TweenManager::ShakeRotation(Transform& t, float duration, float strength, int vibrato,
                                   float randomness, bool fadeOut) {
    // The single strength goes to z alone, the turn within the plane; x and y would narrow the
    // picture instead.
    return ShakeRotation(t, duration, Vec3{0, 0, strength}, vibrato, randomness, fadeOut);
}

Tween& TweenManager::ShakeRotation(Transform& t, float duration, Vec3 strength, int vibrato,
                                   float randomness, bool fadeOut) {
    return Add<ShakeTween>(
        TweenTarget::Of(t), [p = &t] { return p->localEulerAngles(); },
        [p = &t](Vec3 v) { p->SetLocalEulerAngles(v); }, duration,
        ShakeTween::Params{strength, vibrato, randomness, fadeOut});
}

// --- accessors ----------------------------------------------------------------

Tween& TweenManager::To(TweenTarget target, std::function<float()> get,
                        std::function<void(float)> set, float end, float duration) {
    // The target does not supply the value; it gives the id that Kill and IsTweening match and the
    // lifetime that guards both accessors.
    return Add<ValueTween<float>>(std::move(target), std::move(get), std::move(set), end, duration);
}

Tween& TweenManager::To(TweenTarget target, std::function<Vec2()> get,
                        std::function<void(Vec2)> set, Vec2 end, float duration) {
    return Add<ValueTween<Vec2>>(std::move(target), std::move(get), std::move(set), end, duration);
}

Tween& TweenManager::To(TweenTarget target, std::function<Vec3()> get,
                        std::function<void(Vec3)> set, Vec3 end, float duration) {
    return Add<ValueTween<Vec3>>(std::move(target), std::move(get), std::move(set), end, duration);
}

Tween& TweenManager::To(TweenTarget target, std::function<Color()> get,
                        std::function<void(Color)> set, Color end, float duration) {
    return Add<ValueTween<Color>>(std::move(target), std::move(get), std::move(set), end, duration);
}

Tween& TweenManager::FadeAlpha(TweenTarget target, std::function<Color()> get,
                               std::function<void(Color)> set, float alpha, float duration) {
    // The writing closure needs the getter as well as the setter, so both closures share one pair.
    // Copying either closure copies a pointer, not the caller's functions.
    auto shared = std::make_shared<std::pair<std::function<Color()>, std::function<void(Color)>>>(
        std::move(get), std::move(set));
    return Add<ValueTween<float>>(
        std::move(target), [shared] { return shared->first().a; },
        [shared](float a) {
            // Only alpha is replaced in the colour as it is now; a colour stored at the start
            // would overwrite what other tweens wrote since.
            Color c = shared->first();
            c.a = a;
            shared->second(c);
        },
        alpha, duration);
}

Tween& TweenManager::TypeText(TweenTarget target, std::function<void(const std::string&)> set,
                              std::string text, float duration) {
    return Add<TypedTextTween>(std::move(target), std::move(set), std::move(text), duration);
}

Sequence& TweenManager::NewSequence() {
    return Add<Sequence>();
}

// --- by target ------------------------------------------------------------------

std::vector<std::shared_ptr<Tween>> TweenManager::Matching(const void* targetId) const {
    // Returns owning pointers, so the tweens found stay alive while the caller runs callbacks. A
    // null id matches nothing, and tweens made since the last phase are found too.
    std::vector<std::shared_ptr<Tween>> out;
    if (!targetId) {
        return out;
    }
    for (const auto* list : {&running_, &added_}) {
        for (const auto& t : *list) {
            if (!t->killed_ && !t->nested_ && t->Involves(targetId)) {
                out.push_back(t);
            }
        }
    }
    return out;
}

int TweenManager::Kill(const void* targetId, bool complete) {
    // Collected first: completion callbacks may start new tweens on the
    // same target, and those live on.
    auto list = Matching(targetId);
    int killed = 0;
    for (const auto& t : list) {
        // The callback of an earlier tween in the list may have killed this one already; it is
        // then neither killed again nor counted.
        if (t->isActive()) {
            t->Kill(complete);
            ++killed;
        }
    }
    return killed;
}

int TweenManager::Kill(const Transform& t, bool complete) {
    return Kill(static_cast<const void*>(&t), complete);
}

int TweenManager::Kill(const Component& c, bool complete) {
    // dynamic_cast to void gives the address of the complete object, so a component yields the
    // same id whichever of its base classes the reference names.
    return Kill(dynamic_cast<const void*>(&c), complete);
}

void TweenManager::KillAll(bool complete) {
    // Copied first because completion callbacks may add tweens, and growing added_ during the walk
    // would invalidate its iterators. Tweens started by those callbacks are not in the copy and
    // live on.
    std::vector<std::shared_ptr<Tween>> list;
    for (const auto* l : {&running_, &added_}) {
        for (const auto& t : *l) {
            if (!t->killed_ && !t->nested_) {
                list.push_back(t);
            }
        }
    }
    for (const auto& t : list) {
        t->Kill(complete);
    }
}

bool TweenManager::IsTweening(const void* targetId) const {
    for (const auto* list : {&running_, &added_}) {
        for (const auto& t : *list) {
            // Paused tweens count as tweening. Expired ones do not, even before the next phase has
            // removed them.
            if (!t->killed_ && !t->nested_ && !t->Expired() && t->Involves(targetId)) {
                return true;
            }
        }
    }
    return false;
}

bool TweenManager::IsTweening(const Transform& t) const {
    return IsTweening(static_cast<const void*>(&t));
}

bool TweenManager::IsTweening(const Component& c) const {
    return IsTweening(dynamic_cast<const void*>(&c));
}

std::size_t TweenManager::activeCount() const {
    std::size_t n = 0;
    for (const auto* list : {&running_, &added_}) {
        for (const auto& t : *list) {
            // Tests the flags rather than using list sizes, since dead tweens stay listed until
            // Compact or Merge drops them.
            if (!t->killed_ && !t->nested_ && !t->Expired()) {
                ++n;
            }
        }
    }
    return n;
}

// --- the frame ------------------------------------------------------------------

std::uint64_t TweenManager::frameCount() const {
    return clock_.frameCount();
}

void TweenManager::Merge() {
    if (added_.empty()) {
        return;
    }
    running_.reserve(running_.size() + added_.size());
    for (auto& t : added_) {
        // Killed tweens, and those a sequence has taken over, stay behind and are released by the
        // clear below. The others keep their order of creation, which is also the order they are
        // advanced in.
        if (!t->killed_ && !t->nested_) {
            running_.push_back(std::move(t));
        }
    }
    added_.clear();
}

void TweenManager::Compact() {
    // The flag spares both scans on frames where nothing died. Call this only outside a walk over
    // the lists, as erasing shifts the elements.
    if (dirty_) {
        std::erase_if(running_, [](const auto& t) { return t->killed_ || t->nested_; });
        std::erase_if(added_, [](const auto& t) { return t->killed_ || t->nested_; });
        dirty_ = false;
    }
}

void TweenManager::TweenPhase() {
    // Drops what was killed since the last phase, then takes in the waiting tweens, so one made
    // earlier in this frame is begun in this same phase.
    Compact();
    Merge();
    const double scaled = clock_.deltaTime();
    const double unscaled = clock_.unscaledDeltaTime();
    const std::uint64_t frame = clock_.frameCount();
    // By index over the tweens that were running when the phase began: new
    // ones wait in added_ and nothing is erased until the end.
    const std::size_t n = running_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // The reference stays valid through the callbacks, because starting a tween appends to
        // added_ and a kill only sets flags.
        Tween& t = *running_[i];
        if (t.killed_ || t.nested_) {
            continue;
        }
        if (t.Expired()) {
            t.killed_ = true;  // its object is gone: no callback, no write
            dirty_ = true;
            continue;
        }
        if (!t.playing_) {
            continue;
        }
        const double total = t.totalDuration();
        // Made (or restarted) during this frame: it only begins now and
        // counts from the next frame, so it lasts its whole duration.
        const double step = t.startFrame_ >= frame ? 0 : (t.unscaled_ ? unscaled : scaled);
        double next = t.position_ + step;
        // Twelve steps of 1/60 s may sum to just under 0.2; snapping to the end saves a thirteenth
        // frame. An endless tween has an infinite total and never gets here.
        if (next >= total - kEndTolerance) {
            next = total;
        }
        // A begun tween whose time stands still, as with a scaled step of 0, writes nothing. One
        // not yet begun must still seek, or its start values would not be read in its first frame.
        if (next != t.position_ || !t.begun_) {
            t.Seek(next, true);
        }
        // Checked after the callbacks: one that called Restart has cleared completed_, so the
        // tween plays on. The flag is set directly because Seek has already run the completion
        // callbacks.
        if (t.completed_ && !t.killed_) {
            t.killed_ = true;
            dirty_ = true;
        }
    }
    Compact();
}

void TweenManager::SceneUnloaded() {
    // Drop the tweens of the torn-down scene now, with their closures.
    for (const auto* list : {&running_, &added_}) {
        for (const auto& t : *list) {
            // Tweens whose target and link are still alive carry on into the next scene. The
            // others end without callbacks and are freed right away instead of at the next phase.
            if (!t->killed_ && t->Expired()) {
                t->killed_ = true;
                dirty_ = true;
            }
        }
    }
    Compact();
}

}  // namespace engine
