#include "game/services/Quellan/View/ImageView.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Runtime.h"
#include "game/services/Quellan/Http/TextureLoader.h"
#include "game/services/Quellan/PromotionData.h"
#include "game/services/Quellan/TextureLifeCycle.h"
#include "game/services/Quellan/Tween/ColorTween.h"
#include "game/services/Quellan/Tween/ScaleTween.h"
#include "game/services/Quellan/View/Hider.h"

namespace dw::Quellan::View {

void ImageView::Awake() {
    ResponsiveView::Awake();
    if (auto* loader = gameObject().GetComponent<Http::TextureLoader>()) {
        textureLoader = loader->RefTo(loader);
    }
    if (engine::GameObject* o = runtime().Find(TextureLifeCycle::kObjectName)) {
        if (auto* counter = o->GetComponent<TextureLifeCycle>()) {
            textureLifeCycle = counter->RefTo(counter);
            counter->onStateChange.emplace_back([self = RefTo(this)](TextureLifeCycle::Status s) {
                if (ImageView* v = self.Get()) {
                    v->OnTextureState(static_cast<int>(s));
                }
            });
        }
    }
}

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
    TextureLifeCycle* counter = textureLifeCycle.Get();
    if (loader == nullptr || counter == nullptr || cp.resourceUrl.empty()) {
        return;
    }
    shownAddress_ = cp.resourceUrl.front();
    loader->render(shownAddress_, [self = RefTo(this), counterRef = textureLifeCycle](bool ok) {
        ImageView* v = self.Get();
        if (v != nullptr && ok) {
            const Http::TextureLoader* l = v->textureLoader.Get();
            engine::Image* image = v->render.Get();
            if (l != nullptr && image != nullptr && l->targetTexture) {
                image->SetTexture(ToTexture(*l->targetTexture));
            }
        }
        if (TextureLifeCycle* c = counterRef.Get()) {
            c->onEachTextureLoad(ok);
        }
    });
}

void ImageView::onViewStateChange(ViewLifeCycle::Status status) {
    using S = ViewLifeCycle::Status;
    switch (status) {
        case S::LOAD_SUCCESS:
            if (PromotionData::crossPromotionData.type != PromotionType::IMAGE) {
                leave();
            }
            break;
        case S::LOAD_FAIL:
            leave();
            break;
        case S::SHOW:
            if (Tween::ScaleTween* scale = showScaleTweener.Get()) {
                scale->play();
            }
            if (Tween::ColorTween* color = showColorTweener.Get()) {
                color->play();
            }
            setRaycast(true);
            break;
        case S::HIDE:
            if (Tween::ScaleTween* scale = showScaleTweener.Get()) {
                scale->startDelay = 0;
                scale->onEnd = {[this_ = RefTo(this)] {
                    ImageView* v = this_.Get();
                    engine::GameObject* box = v ? v->runtime().Find("TypeImage") : nullptr;
                    if (Hider* hider = box ? box->GetComponent<Hider>() : nullptr) {
                        hider->hide();
                    }
                }};
                scale->playReverse();
            }
            if (Tween::ColorTween* color = showColorTweener.Get()) {
                color->startDelay = 0;
                color->playReverse();
            }
            setRaycast(false);
            break;
        default:
            break;
    }
}

}  // namespace dw::Quellan::View
