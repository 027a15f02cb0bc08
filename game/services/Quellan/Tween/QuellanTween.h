#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Ease.h"
#include "engine/Routine.h"
#include "engine/Transform.h"

namespace dw::Quellan::Tween {

// The library's own small tween: one routine per play advances a progress
// value from 0 over `duration` seconds, maps it through the curve and lets
// the member apply it to one property. The run ends on the first frame whose
// progress passes 1, after the member set the end value.
class QuellanTween : public engine::Component {
public:
    using OnTweenStart = std::function<void()>;
    using OnTweenEnd = std::function<void()>;

    engine::Ease animCurve = engine::Ease::Linear;
    float duration = 0;
    float startDelay = 0;
    bool ignoreTimeScale = true;
    OnTweenStart onStart;
    // Run in order at every end; assign to replace, push to add.
    std::vector<OnTweenEnd> onEnd;
    bool isCoroutineStart = false;
    float originalStartDelay = 0;
    float timeSinceStartTween = 0;

    // Starts a run unless one is in progress.
    void play();
    // Adds this frame's time (unscaled when ignoreTimeScale) and returns the
    // share of the duration passed. Called once per frame by each run.
    float getProgress();
    // The curve at the progress of the current frame.
    float curveValue() const { return engine::ApplyEase(animCurve, progress_); }
    float progress() const { return progress_; }

    virtual void playReverse() {}
    virtual void resetToBegining() = 0;
    virtual void toEndFrame() = 0;

protected:
    virtual void onTweenStart() = 0;
    virtual void onTween() = 0;
    virtual void onTweenEnd() = 0;
    // Starts a run even while one is going (both then advance the time).
    void StartRun();
    void KeepOriginalStartDelay() { originalStartDelay = startDelay; }
    // A reverse run: the two ends swap and the run plays; ignored while a
    // reversed run is going.
    template <class V>
    void PlaySwapped(V& from, V& to, bool& isSwaped) {
        if (isSwaped) {
            return;
        }
        std::swap(from, to);
        isSwaped = true;
        play();
    }
    // At the end of a run: the ends swap back after a reverse run, and the
    // scene's delay comes back.
    template <class V>
    void EndSwapped(V& from, V& to, bool& isSwaped) {
        if (isSwaped) {
            std::swap(from, to);
            isSwaped = false;
        }
        startDelay = originalStartDelay;
    }

private:
    engine::Routine Run();
    float progress_ = 0;
};

}  // namespace dw::Quellan::Tween
