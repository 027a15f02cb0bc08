/*
 * Numbers, places, fills and animates one carousel slide. Awake() takes the number, Start() uses
 * it for both position and picture address, and relay states then drive the tweens. The slides
 * share instanceNum: it goes up as each wakes and down as each finishes hiding, and the one that
 * brings it to 0 hides the whole box.
 */
#include "game/services/Quellan/View/SlideView.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "game/services/Quellan/CrossPromotionUIEventHandler.h"
#include "game/services/Quellan/Http/TextureLoader.h"
#include "game/services/Quellan/PromotionData.h"
#include "game/services/Quellan/TextureLifeCycle.h"
#include "game/services/Quellan/Tween/ColorTween.h"
#include "game/services/Quellan/Tween/ScaleTween.h"
#include "game/services/Quellan/View/Hider.h"
#include "game/services/Quellan/View/OverlayCenterXAlphaMax.h"
#include "game/services/Quellan/View/ShowTweens.h"

namespace dw::Quellan::View {

void SlideView::Awake() {
    // The base must run first: it fills render and thisTrans and subscribes to the relay.
    View::Awake();
    instanceNum += 1;
    index = instanceNum;
}

void SlideView::FetchTweens() {
    if (auto* scale = gameObject().GetComponent<Tween::ScaleTween>()) {
        showScaleTweener = scale->RefTo(scale);
    }
    if (auto* color = gameObject().GetComponent<Tween::ColorTween>()) {
        showColorTweener = color->RefTo(color);
    }
}

void SlideView::Start() {
    View::Start();
    const auto& urls = PromotionData::crossPromotionData.resourceUrl;
    const int count = static_cast<int>(urls.size());
    if (engine::GameObject* content = runtime().Find("Content")) {
        transform().SetParent(&content->transform(), false);
    }
    if (engine::RectTransform* rect = thisTrans.Get()) {
        rect->sizeDelta = VIEW_SIZE;
    }
    // Set after the parent, because the position is local to it. With 3 slides, numbers 1, 2 and 3
    // land at x 1200, 0 and -1200.
    transform().SetLocalPosition({static_cast<float>(PositionX(count, index)), 0, 0});
    FetchTweens();
    if (auto* button = gameObject().GetComponent<engine::Button>()) {
        engine::GameObject* o = runtime().Find("CrossPromotion");
        if (auto* handler = o ? o->GetComponent<CrossPromotionUIEventHandler>() : nullptr) {
            button->onClick.AddBinding(*handler, "CrossPromotionUIEventHandler::onSlideTypeClick");
        }
    }
    if (auto* loader = gameObject().GetComponent<Http::TextureLoader>()) {
        textureLoader = loader->RefTo(loader);
    }
    Http::TextureLoader* loader = textureLoader.Get();
    // Keeps count - index inside the address list when there are more slides than pictures, or
    // none.
    if (loader == nullptr || index < 1 || index > count) {
        return;
    }
    // With 3 addresses, slide 1 takes entry 2 and slide 3, the leftmost, takes entry 0.
    shownAddress_ = urls[static_cast<std::size_t>(count - index)];
    drawPicture(*loader, shownAddress_, findTextureCounter());
}

void SlideView::onViewStateChange(ViewLifeCycle::Status status) {
    if (followLoad(status, PromotionType::SLIDE)) {
        return;
    }
    if (status == ViewLifeCycle::Status::SHOW) {
        // The relay subscription dates from Awake(), so SHOW can arrive before Start() has fetched
        // the tweens.
        if (!showScaleTweener) {
            FetchTweens();
        }
        ShowTweens::Show(showScaleTweener.Get(), showColorTweener.Get(), [self = RefTo(this)] {
            if (SlideView* v = self.Get()) {
                v->OnShowEnd();
            }
        });
        setRaycast(true);
    } else if (status == ViewLifeCycle::Status::HIDE) {
        // No colour tween is passed, so hiding only shrinks the slide and leaves the fade alone.
        // OnHideEnd() hangs on the scale tween and needs one to run.
        ShowTweens::Hide(showScaleTweener.Get(), nullptr, [self = RefTo(this)] {
            if (SlideView* v = self.Get()) {
                v->OnHideEnd();
            }
        });
        setRaycast(false);
    }
}

void SlideView::OnShowEnd() {
    if (auto* overlay = gameObject().GetComponent<OverlayCenterXAlphaMax>()) {
        overlay->startFade();
    }
}

void SlideView::OnHideEnd() {
    instanceNum -= 1;
    // Only the last slide to finish hides the box, so the others can complete their shrink first.
    if (instanceNum == 0) {
        engine::GameObject* box = runtime().Find("TypeSlide");
        if (Hider* hider = box ? box->GetComponent<Hider>() : nullptr) {
            hider->hide();
        }
    }
}

}  // namespace dw::Quellan::View
