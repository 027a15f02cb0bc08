/*
 * Each activation puts the picture back at rest, starts its endless bob and launches two timed
 * routines, one for the sound and one that lets touches in. ClickPanel deactivates the object,
 * which brings OnDisable and so ends the bob. Awake must have stored the resting place before the
 * first OnEnable uses it.
 */
#include "game/progression/RelicGotchaResultImage.h"

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Runtime.h"
#include "engine/TweenManager.h"
#include "game/shell/EsmPlayer.h"

namespace dw {

void RelicGotchaResultImage::Awake() {
    if (engine::Transform* picture = relicImageTr.Get()) {
        restLocal_ = picture->localPosition();
    }
}

void RelicGotchaResultImage::OnEnable() {
    // Touches are blocked at first, so a tap left over from the opening cannot dismiss the result
    // unseen.
    if (engine::EventTrigger* trigger = imageTouchTrigger.Get()) {
        trigger->SetEnabled(false);
    }
    if (engine::Transform* picture = relicImageTr.Get()) {
        engine::TweenManager& tweens = engine::TweenManager::Of(runtime());
        tweens.Kill(*picture);
        // The last showing may have stopped in mid-bob; starting from there would shift the
        // picture's lower point.
        picture->SetLocalPosition(restLocal_);
        engine::Sequence& bob = tweens.NewSequence();
        bob.Append(tweens.MoveY(*picture, BobTopY(), kBobSeconds));
        // -1 loops without end, and Yoyo plays every second pass backwards, so a full up and down
        // takes 1 s.
        bob.SetLoops(-1, engine::LoopType::Yoyo);
        bob.SetLink(*this);
    }
    StartRoutine("ActiveImageTouchTrigger", ActiveImageTouchTrigger());
    StartRoutine("DoGotchaResultSound", DoGotchaResultSound());
}

void RelicGotchaResultImage::OnDisable() {
    if (engine::Transform* picture = relicImageTr.Get()) {
        engine::TweenManager::Of(runtime()).Kill(*picture);
    }
}

void RelicGotchaResultImage::ClickPanel() {
    gameObject().SetActive(false);
}

float RelicGotchaResultImage::BobTopY() const {
    const engine::Camera* camera = engine::Camera::main();
    engine::Transform* picture = relicImageTr.Get();
    engine::Canvas* canvas = nullptr;
    // Looks for the nearest canvas, from the picture itself upwards; without a picture the loop
    // does not run.
    for (engine::Transform* t = picture; t != nullptr && canvas == nullptr; t = t->parent()) {
        canvas = t->gameObject().GetComponent<engine::Canvas>();
    }
    // Only an overlay canvas measures its world in screen pixels, so only there does the height
    // need converting.
    if (camera == nullptr || canvas == nullptr || !canvas->isOverlay()) {
        return kBobWorldY;
    }
    return camera->WorldToScreenPoint({0, kBobWorldY, 0}).y;
}

engine::Routine RelicGotchaResultImage::ActiveImageTouchTrigger() {
    co_await engine::WaitForSeconds(kTouchDelaySeconds);
    if (engine::EventTrigger* trigger = imageTouchTrigger.Get()) {
        trigger->SetEnabled(true);
    }
}

engine::Routine RelicGotchaResultImage::DoGotchaResultSound() {
    co_await engine::WaitForSeconds(kSoundDelaySeconds);
    if (EsmPlayer* sounds = EsmPlayer::instance.Get()) {
        sounds->GotchaResult();
    }
}

}  // namespace dw
