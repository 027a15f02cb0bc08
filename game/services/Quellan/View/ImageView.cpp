/*
 * Two separate streams of events drive the single picture. The texture counter's LOAD state starts
 * the drawing of the first address, while the view's own states run the show and hide tweens.
 * Awake connects the first stream once the base class has done its own Awake; without a loader or
 * a counter no picture is drawn.
 */
#include "game/services/Quellan/View/ImageView.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "game/services/Quellan/Http/TextureLoader.h"
#include "game/services/Quellan/PromotionData.h"
#include "game/services/Quellan/TextureLifeCycle.h"
#include "game/services/Quellan/View/Hider.h"
#include "game/services/Quellan/View/ShowTweens.h"

namespace dw::Quellan::View {

void ImageView::Awake() {
    ResponsiveView::Awake();
    if (auto* loader = gameObject().GetComponent<Http::TextureLoader>()) {
        textureLoader = loader->RefTo(loader);
    }
    textureLifeCycle = findTextureCounter();
    if (TextureLifeCycle* counter = textureLifeCycle.Get()) {
        counter->onStateChange.emplace_back([self = RefTo(this)](TextureLifeCycle::Status s) {
            if (ImageView* v = self.Get()) {
                v->OnTextureState(static_cast<int>(s));
            }
        });
    }
}

// The state travels as an int because the header only forward-declares TextureLifeCycle and so
// cannot name its nested Status.
void ImageView::OnTextureState(int state) {
    if (!listening_ || state != static_cast<int>(TextureLifeCycle::Status::LOAD)) {
        return;
    }
    const CrossPromotionData& cp = PromotionData::crossPromotionData;
    if (cp.type != PromotionType::IMAGE) {
        listening_ = false;
        return;
    }
    Http::TextureLoader* loader = textureLoader.Get();
    // These cases leave listening_ set, so a later LOAD tries again; only a promotion of another
    // type ends the listening.
    if (loader == nullptr || !textureLifeCycle || cp.resourceUrl.empty()) {
        return;
    }
    shownAddress_ = cp.resourceUrl.front();
    drawPicture(*loader, shownAddress_, textureLifeCycle);
}

void ImageView::onViewStateChange(ViewLifeCycle::Status status) {
    if (followLoad(status, PromotionType::IMAGE)) {
        return;
    }
    // Once shrunk away it hides its whole layout.
    ShowTweens::Follow(*this, status, showScaleTweener.Get(), showColorTweener.Get(),
                       [self = RefTo(this)] {
                           // The view may be gone when the tween ends, so each step of the lookup
                           // may give null, and then nothing is hidden.
                           ImageView* v = self.Get();
                           engine::GameObject* box = v ? v->runtime().Find("TypeImage") : nullptr;
                           if (Hider* hider = box ? box->GetComponent<Hider>() : nullptr) {
                               hider->hide();
                           }
                       });
}

}  // namespace dw::Quellan::View
