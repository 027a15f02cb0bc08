/*
 * Moves one tween's play head along its delay and loops, turns the position into eased progress
 * and hands that to the subclass through Apply. Seek is the centre: it reads the start values on
 * the first arrival past the delay, writes the value, then runs callbacks. Kill and Complete reach
 * it through Finish, except for endless loops, which have no end to seek to. The flags killed_,
 * nested_ and begun_ decide which controls still have an effect.
 */
#include "engine/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/TweenManager.h"

namespace engine {

Tween::Tween(TweenManager& manager, TweenTarget target, float duration)
    : manager_(manager),
      target_(std::move(target)),
      duration_(std::max(0.0f, duration)),
      ease_(manager.defaultEase()),
      startFrame_(manager.frameCount()) {}

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // A sequence laid its children out when they were added.
    if (!begun_ && !nested_) {
        delay_ = std::max(0.0f, seconds);
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (!nested_) {
        // Any negative count means endless and 0 becomes 1, so loops_ is either -1 or at least 1.
        loops_ = loops < 0 ? -1 : std::max(1, loops);
        loopType_ = type;
    }
    return *this;
}

Tween& Tween::SetUnscaledTime(bool unscaled) {
    unscaled_ = unscaled;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (!begun_) {
        relative_ = relative;
    }
    return *this;
}

Tween& Tween::SetLink(Component& component) {
    link_ = component.ref().life();
    // An empty weak_ptr also reports expired, so this flag is what tells a tween without a link
    // from one whose link died.
    linked_ = true;
    return *this;
}

Tween& Tween::SetLink(GameObject& object) {
    link_ = object.ref().life();
    linked_ = true;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
    onComplete_ = std::move(fn);
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> fn) {
    onStepComplete_ = std::move(fn);
    return *this;
}

void Tween::Pause() {
    if (!nested_) {
        playing_ = false;
    }
}

void Tween::Play() {
    if (!nested_ && !killed_) {
        playing_ = true;
    }
}

void Tween::Restart() {
    if (killed_ || nested_ || Expired()) {
        return;
    }
    playing_ = true;
    Seek(0, false);
    completed_ = false;
    // As for a new tween, the time step of the current frame is not counted.
    startFrame_ = manager_.frameCount();
}

void Tween::Complete() {
    Kill(true);
}

void Tween::Kill(bool complete) {
    if (killed_ || nested_ || finishing_) {
        return;
    }
    if (complete && !Expired()) {
        // Stops a completion callback that kills this same tween from entering Finish again.
        finishing_ = true;
        Finish();
        finishing_ = false;
    }
    killed_ = true;
    manager_.NoteKilled();
}

double Tween::totalDuration() const {
    const int n = EffectiveLoops();
    if (n < 0) {
        return std::numeric_limits<double>::infinity();
    }
    return delay_ + duration_ * n;
}

int Tween::EffectiveLoops() const {
    // Endless loops of nothing would never end a frame.
    return loops_ < 0 && duration_ <= 0 ? 1 : loops_;
}

bool Tween::Expired() const {
    return target_.Expired() || (linked_ && link_.expired());
}

bool Tween::Involves(const void* targetId) const {
    return targetId != nullptr && target_.id == targetId;
}

Tween::Point Tween::Locate(double position) const {
    const int n = EffectiveLoops();
    if (n >= 0 && position >= totalDuration()) {
        // The exact end belongs to the last loop at 1, not to a further loop at 0.
        return {n - 1, 1.0, n};
    }
    const double p = position - delay_;
    if (p <= 0 || duration_ <= 0) {
        return {0, duration_ <= 0 ? 1.0 : 0.0, 0};
    }
    const double q = p / duration_;
    const double k = std::floor(q);
    // With delay 0.5 and duration 2, position 5.5 gives q = 2.5: loop 2, halfway, two loops done.
    // The cap keeps the cast within int range on endless tweens.
    const int loop = static_cast<int>(std::min(k, 1e9));
    return {loop, std::clamp(q - k, 0.0, 1.0), loop};
}

void Tween::Render(int loop, double local, bool callbacks) {
    double t = local;
    if (loopType_ == LoopType::Yoyo && loop % 2 == 1) {
        // Mirrored before easing, so the way back retraces the same values: loop 1 at 0.25 shows
        // progress 0.75.
        t = 1 - t;
    }
    Apply(ApplyEase(ease_, static_cast<float>(t)), callbacks);
}

void Tween::Seek(double position, bool callbacks) {
    const double total = totalDuration();
    position = std::clamp(position, 0.0, total);
    const double previous = position_;
    const Point was = at_;
    position_ = position;
    if (position < delay_) {
        at_ = {0, 0, 0};
        if (begun_ && position < previous) {
            Render(0, 0, false);  // rewound into the delay: back to the start
        }
        completed_ = false;
        return;
    }
    const bool fresh = !begun_;
    if (fresh) {
        begun_ = true;
        Begin();
    }
    // The first arrival counts as forward even when the position did not change, as at 0 without a
    // delay.
    const bool forward = position > previous || fresh;
    const Point now = Locate(position);
    at_ = now;
    if (forward) {
        if (now.loop > was.loop) {
            // Close the loop that was playing (a sequence finishes its
            // steps), then jump back for a restart.
            Render(was.loop, 1, callbacks);
            if (loopType_ == LoopType::Restart) {
                Render(now.loop, 0, false);
            }
        }
    }
    Render(now.loop, now.local, callbacks && forward);

    const bool wasComplete = completed_;
    completed_ = EffectiveLoops() >= 0 && position >= total;
    if (!callbacks || !forward) {
        return;
    }
    const int steps = now.done - was.done;
    // One call for each loop passed, so a long frame that crosses three loop ends makes three
    // calls. A kill inside one drops the rest, the completion callback included.
    for (int i = 0; i < steps && onStepComplete_; ++i) {
        auto fn = onStepComplete_;  // the callback may replace it
        fn();
        if (killed_) {
            return;
        }
    }
    // A step callback that restarts the tween clears completed_, which also skips this call.
    if (completed_ && !wasComplete && onComplete_) {
        auto fn = onComplete_;
        fn();
    }
}

void Tween::Finish() {
    if (EffectiveLoops() >= 0) {
        Seek(totalDuration(), true);
        return;
    }
    // Endless: the end of the loop playing now.
    if (!begun_) {
        begun_ = true;
        Begin();
    }
    const Point now = at_;
    // With no delay and duration 2, a tween at second 5 is in loop 2 and ends at second 6.
    position_ = delay_ + (now.loop + 1) * duration_;
    at_ = {now.loop + 1, 0, now.done + 1};
    Render(now.loop, 1, true);
    completed_ = true;
    if (onStepComplete_) {
        auto fn = onStepComplete_;
        fn();
    }
    if (onComplete_ && !killed_) {
        auto fn = onComplete_;
        fn();
    }
}

}  // namespace engine
