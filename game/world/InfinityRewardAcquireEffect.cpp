/*
 * Plays the unlock animation as one tween sequence: the picture rises and the caption fades in
 * from 0 to 1 second, both go back until 1.5 seconds, and then Finish updates the metre display.
 * DoAnim first returns the widgets to their rest state, so it can be called again while an earlier
 * animation is still running. Finish restores the metres-left text that DoAnim hid.
 */
#include "game/world/InfinityRewardAcquireEffect.h"

#include "engine/Singleton.h"
#include "engine/Transform.h"
#include "engine/TweenManager.h"
#include "game/shell/GameEsmPlayer.h"
#include "game/world/InfinityPedometerUI.h"
#include "game/world/InfinityStat.h"

namespace dw {

void InfinityRewardAcquireEffect::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
    // Start-up overwrites any scene value of the scale and of both caption colours, so changing
    // them in the scene has no effect.
    rewardImageStartScale = {600, 600};
    if (engine::ParticleSystem* blast = blastEffect.Get()) {
        blast->Stop();
    }
    acquireTextStartColor = {1, 1, 1, 0};
    acquireTextEndColor = {1, 1, 1, 1};
    if (engine::Text* caption = acquireText.Get()) {
        caption->SetColor(acquireTextStartColor);
    }
}

void InfinityRewardAcquireEffect::DoAnim(int idx, int bestScore) {
    if (engine::ParticleSystem* blast = blastEffect.Get()) {
        blast->Play();
    }
    if (engine::Text* metres = nextRewardMeterText.Get()) {
        // Only Finish shows this text again. If a second unlock cuts the animation short, the text
        // stays hidden until the later animation ends.
        metres->gameObject().SetActive(false);
    }
    if (GameEsmPlayer* sounds = GameEsmPlayer::instance.Get()) {
        sounds->DoHealSounds();
    }
    engine::TweenManager& tweens = engine::TweenManager::Of(runtime());
    // A second unlock before the first has settled starts over from rest.
    tweens.Kill(*this);
    engine::Sequence& sequence = tweens.NewSequence();
    // Gives the sequence this component as its target, which is what the Kill call above goes by.
    sequence.SetTarget(engine::TweenTarget::Of(*this));
    const engine::Vec3 startScale{rewardImageStartScale.x, rewardImageStartScale.y, 1};
    if (engine::RectTransform* picture = rewardImageTr.Get()) {
        engine::Transform& tr = picture->transform();
        // An interrupted animation leaves the picture somewhere in mid-flight, so position, scale
        // and rotation are all reset. The depth coordinate z is kept.
        tr.SetLocalPosition({0, rewardImageStartYpos, tr.localPosition().z});
        tr.SetLocalScale(startScale);
        tr.SetLocalEulerAngles({0, 0, 0});
        // Rises from -850 to -750 in the first second; the joined tween grows the picture from 600
        // to 900 over the same time.
        sequence.Append(tweens.LocalMoveY(tr, rewardImageStartYpos + 100, kRiseSeconds));
        sequence.Join(tweens.Scale(tr, startScale * 1.5f, kRiseSeconds));
        // Seven full turns about the vertical axis, a tenth of a second each.
        tweens.LocalRotate(tr, {0, 360, 0}, 0.1f, engine::RotateMode::Beyond360).SetLoops(7);
    }
    if (engine::Text* caption = acquireText.Get()) {
        caption->SetColor(acquireTextStartColor);
        // Placed at fixed times instead of appended, so the caption keeps its timing even when
        // there is no picture to animate.
        sequence.Insert(0, tweens.ColorTo(*caption, acquireTextEndColor, kRiseSeconds));
        sequence.Insert(kRiseSeconds,
                        tweens.ColorTo(*caption, acquireTextStartColor, kSettleSeconds));
    }
    if (engine::RectTransform* picture = rewardImageTr.Get()) {
        sequence.Insert(kRiseSeconds, tweens.LocalMoveY(picture->transform(), rewardImageStartYpos,
                                                        kSettleSeconds));
        sequence.Insert(kRiseSeconds,
                        tweens.Scale(picture->transform(), startScale, kSettleSeconds));
    }
    // Fires at 1.5 seconds, as the settling ends. The time is absolute, so Finish still runs when
    // picture and caption are both missing.
    sequence.InsertCallback(kRiseSeconds + kSettleSeconds,
                            [this, idx, bestScore] { Finish(idx, bestScore); });
}

void InfinityRewardAcquireEffect::Finish(int idx, int bestScore) {
    if (engine::Text* metres = nextRewardMeterText.Get()) {
        metres->gameObject().SetActive(true);
    }
    InfinityPedometerUI* ui = InfinityPedometerUI::instance.Get();
    if (ui == nullptr) {
        return;
    }
    // The target picture changes only now, so the display keeps the previous skill's picture while
    // the animation plays.
    ui->SetTargetRewardImage(idx);
    const int last = InfinityStat::skills().back()->unlockLevel();
    // Once the last skill is reached the counter passes idx 0, its fallback; hiding the target
    // widgets keeps that first picture from showing as a new goal.
    if (bestScore >= last) {
        ui->ShowTargetReward(false);
    }
}

}  // namespace dw
