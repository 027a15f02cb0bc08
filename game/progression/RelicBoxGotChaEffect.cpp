/*
 * Plays the box opening as a chain in which the completion of one stage starts the next: rise and
 * fade, then the two shakes, then the lid's flight, then the flash object. OnEnable first stops
 * what an earlier run left and puts the parts back at their starting pose. The tweens are linked
 * to this component, because their callbacks use it.
 */
#include "game/progression/RelicBoxGotChaEffect.h"

#include "engine/Runtime.h"
#include "engine/TweenManager.h"
#include "game/shell/EsmPlayer.h"

namespace dw {

namespace {

// White with no opacity, so the fade to white changes the alpha alone.
constexpr engine::Color kClear{1, 1, 1, 0};

// Both targets are needed: anchored moves run on the RectTransform itself, while the lid's
// rotation runs on its Transform.
void KillTweens(engine::TweenManager& tweens, engine::RectTransform* rt) {
    if (rt != nullptr) {
        tweens.Kill(*rt);
        tweens.Kill(rt->transform());
    }
}

void KillTweens(engine::TweenManager& tweens, engine::Image* image) {
    if (image != nullptr) {
        tweens.Kill(*image);
    }
}

// A move of the anchored x alone.
engine::Tween& AnchorMoveX(engine::TweenManager& tweens, engine::RectTransform& rt, float x,
                           float duration) {
    // The setter reads the position afresh at each step and replaces x only, so a change of y made
    // meanwhile is kept.
    return tweens.To(
        engine::TweenTarget::Of(static_cast<engine::Component&>(rt)),
        [p = &rt] { return p->anchoredPosition().x; },
        [p = &rt](float v) {
            engine::Vec2 at = p->anchoredPosition();
            at.x = v;
            p->SetAnchoredPosition(at);
        },
        x, duration);
}

}  // namespace

void RelicBoxGotChaEffect::OnEnable() {
    engine::TweenManager& tweens = engine::TweenManager::Of(runtime());
    engine::RectTransform* box = boxRt.Get();
    engine::RectTransform* lid = boxTopRt.Get();
    engine::Image* lidImage = boxTopImg.Get();
    engine::Image* bodyImage = boxBottomImg.Get();
    // The stops come before the check for missing parts, so that an incomplete set still has its
    // old tweens ended.
    KillTweens(tweens, lid);
    KillTweens(tweens, boxBottomRt.Get());
    KillTweens(tweens, box);
    KillTweens(tweens, lidImage);
    KillTweens(tweens, bodyImage);
    if (box == nullptr || lid == nullptr || lidImage == nullptr || bodyImage == nullptr) {
        return;
    }
    box->SetAnchoredPosition({0, defaultYValue});
    // An earlier run leaves the lid high up and tilted; it starts again closed and level.
    lid->SetAnchoredPosition({0, 0});
    lid->transform().SetLocalEulerAngles({0, 0, 0});
    lidImage->SetColor(kClear);
    bodyImage->SetColor(kClear);

    engine::Sequence& show = tweens.NewSequence();
    // Join makes the two fades start together with the rise, so all three end after 0.8 s.
    show.Append(tweens.AnchorMoveY(*box, boxYMoveValue, kRiseSeconds));
    show.Join(tweens.ColorTo(*lidImage, engine::Color::white(), kRiseSeconds));
    show.Join(tweens.ColorTo(*bodyImage, engine::Color::white(), kRiseSeconds));
    show.SetLink(*this);
    show.OnComplete([this] {
        if (EsmPlayer* sounds = EsmPlayer::instance.Get()) {
            sounds->GotchaBoxShakeSound();
        }
        ShakeLid();
        ShakeBody();
    });
}

void RelicBoxGotChaEffect::ShakeLid() {
    engine::RectTransform* lid = boxTopRt.Get();
    if (lid == nullptr) {
        return;
    }
    engine::TweenManager& tweens = engine::TweenManager::Of(runtime());
    engine::Transform& t = lid->transform();
    engine::Sequence& shake = tweens.NewSequence();
    shake.Append(tweens.LocalRotate(t, topRot, kShakeStepSeconds));
    shake.Append(tweens.LocalRotate(t, -topRot, kShakeStepSeconds));
    // Two steps of 0.1 s, seven times over, make 1.4 s.
    shake.SetLoops(vibrationCount, engine::LoopType::Restart);
    shake.SetLink(*this);
    shake.OnComplete([this] { OpenLid(); });
}

void RelicBoxGotChaEffect::ShakeBody() {
    engine::RectTransform* body = boxBottomRt.Get();
    // OnEnable does not require the body's RectTransform: without it the lid still shakes, and its
    // completion alone opens the box.
    if (body == nullptr) {
        return;
    }
    engine::TweenManager& tweens = engine::TweenManager::Of(runtime());
    engine::Sequence& shake = tweens.NewSequence();
    shake.Append(AnchorMoveX(tweens, *body, bottomMove, kShakeStepSeconds));
    shake.Append(AnchorMoveX(tweens, *body, -bottomMove, kShakeStepSeconds));
    // Step length and loop count must match those of ShakeLid, or the two shakes would end apart
    // and the lid would open while one still ran.
    shake.SetLoops(vibrationCount, engine::LoopType::Restart);
    shake.SetLink(*this);
    shake.OnComplete([this] { OpenLid(); });
}

void RelicBoxGotChaEffect::OpenLid() {
    engine::RectTransform* lid = boxTopRt.Get();
    if (lid == nullptr) {
        return;
    }
    engine::TweenManager& tweens = engine::TweenManager::Of(runtime());
    engine::Tween& fly = tweens.AnchorMoveY(*lid, kLidOpenY, kLidFlySeconds);
    fly.SetLink(*this);
    // The reference is captured by value and looked up at the end of the flight, when the flash
    // object may be gone.
    fly.OnComplete([flash = relicGotchaFadeEffect] {
        if (engine::GameObject* f = flash.Get()) {
            f->SetActive(true);
        }
    });
}

}  // namespace dw
