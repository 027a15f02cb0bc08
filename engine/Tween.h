#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Ease.h"
#include "engine/Ref.h"
#include "engine/TweenTarget.h"

namespace engine {

class Component;
class GameObject;
class TweenManager;

enum class LoopType {
    Restart,  // every loop starts again from the start value
    Yoyo,     // every second loop plays backwards
};

// One running animation of a value over time, made by the TweenManager and
// owned by it (or by the sequence it was added to). It plays at once but
// counts time from the frame after it was made (or restarted), as a
// routine's wait does: the tween phase of its own frame only reads the start
// values (when there is no delay) and writes the start, so a 0.2 s tween
// made in frame n ends in frame n + 12 at 60 frames a second. One made
// between frames counts from the next frame. Start values are read when the
// delay is over. A completed or killed tween is released by the manager, so keep a
// Ref (ref()) rather than a reference across frames.
//
// A tween runs on while its object is inactive; it dies silently (no
// callback, no further write) once its target's owner or its link is
// destroyed. A tween inside a sequence is driven by that sequence: control
// the sequence instead (the controls below do nothing on it).
class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // A tween that names no ease gets the manager's default ease when made.
    Tween& SetEase(Ease ease);
    // Seconds before the start; only the first loop waits.
    Tween& SetDelay(float seconds);
    // Plays `loops` times in all; -1 loops without end.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Real time, ignoring the time scale (pop-ups while the game is paused).
    Tween& SetUnscaledTime(bool unscaled = true);
    // The end value is an offset from the start value (value tweens only).
    Tween& SetRelative(bool relative = true);
    // Also dies silently with this component or object: use it when a
    // callback reaches an object other than the target's owner.
    Tween& SetLink(Component& component);
    Tween& SetLink(GameObject& object);
    // After the last loop (never for endless loops unless completed by hand).
    Tween& OnComplete(std::function<void()> fn);
    // After every loop, the last one included.
    Tween& OnStepComplete(std::function<void()> fn);

    void Pause();
    void Play();
    // Back to the start values and playing, the delay included.
    void Restart();
    // Jumps to the end (an endless loop: the end of its current loop), runs
    // the completion callback and dies.
    void Complete();
    // Dies; with `complete`, completes first.
    void Kill(bool complete = false);

    bool isActive() const { return !killed_; }
    bool isPlaying() const { return !killed_ && playing_; }
    bool isComplete() const { return completed_; }
    bool isNested() const { return nested_; }
    bool hasBegun() const { return begun_; }
    Ease ease() const { return ease_; }
    bool unscaledTime() const { return unscaled_; }
    // Seconds of one loop, without the delay.
    float duration() const { return static_cast<float>(duration_); }
    float delay() const { return static_cast<float>(delay_); }
    int loops() const { return loops_; }
    // Seconds played, the delay included.
    double position() const { return position_; }
    // Seconds from start to end, the delay included; infinite for endless loops.
    double totalDuration() const;
    const TweenTarget& target() const { return target_; }
    Ref<Tween> ref() { return Ref<Tween>(shared_from_this()); }

protected:
    Tween(TweenManager& manager, TweenTarget target, float duration);

    // Reads the start values (the first time the delay is over).
    virtual void Begin() {}
    // Writes the value at eased progress (0 start, 1 end; outside with the
    // back eases). `callbacks` is false while a sequence rewinds.
    virtual void Apply(float progress, bool callbacks) = 0;
    // The target's owner or the link is gone.
    virtual bool Expired() const;
    // Animates that target (sequences: any tween inside does).
    virtual bool Involves(const void* targetId) const;

    TweenManager& manager() const { return manager_; }
    bool relative() const { return relative_; }
    void SetOneLoopDuration(double seconds) { duration_ = seconds; }
    void SetTargetKey(TweenTarget target) { target_ = std::move(target); }

private:
    friend class TweenManager;
    friend class Sequence;

    struct Point {
        int loop;
        double local;  // 0..1 within the loop
        int done;      // loops completed
    };
    Point Locate(double position) const;
    void Render(int loop, double local, bool callbacks);
    // Moves the play head to `position` (clamped to the tween's span),
    // writing the value; callbacks fire only moving forward with `callbacks`.
    void Seek(double position, bool callbacks);
    void Finish();
    int EffectiveLoops() const;

    TweenManager& manager_;
    TweenTarget target_;
    std::weak_ptr<void> link_;
    std::function<void()> onComplete_;
    std::function<void()> onStepComplete_;
    double duration_;
    double delay_ = 0;
    double position_ = 0;
    Point at_{0, 0, 0};  // where position_ lies
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_;
    bool linked_ = false;
    bool unscaled_ = false;
    bool relative_ = false;
    bool playing_ = true;
    bool begun_ = false;
    bool completed_ = false;
    bool killed_ = false;
    bool finishing_ = false;
    bool nested_ = false;
    // The frame it was made or restarted in: that frame's time step is not
    // its own.
    std::uint64_t startFrame_ = 0;
};

}  // namespace engine
