/*
 * Gives the picture views their shared groundwork: Awake() finds the image, the rectangle and the
 * relay, and relayed states reach subclasses through onViewStateChange(). Subclasses call
 * followLoad() to drop out when the promotion isn't theirs, and drawPicture() to load a texture
 * onto render. subscription_ ties these together, as 0 means the view no longer listens.
 */
#include "game/services/Quellan/View/View.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/Texture2D.h"
#include "game/services/Quellan/Http/TextureLoader.h"
#include "game/services/Quellan/PromotionData.h"
#include "game/services/Quellan/TextureLifeCycle.h"

namespace dw::Quellan::View {

engine::Image* View::FindRender() {
    return gameObject().GetComponent<engine::Image>();
}

void View::Awake() {
    if (engine::Image* image = FindRender()) {
        render = image->RefTo(image);
    }
    if (auto* rect = gameObject().GetComponent<engine::RectTransform>()) {
        thisTrans = rect->RefTo(rect);
    }
    if (engine::GameObject* relay = runtime().Find(ViewLifeCycle::kObjectName)) {
        if (auto* r = relay->GetComponent<ViewLifeCycle>()) {
            viewLifeCycle = r->RefTo(r);
            // The relay keeps this callback, so it holds a Ref instead of a bare pointer: a
            // destroyed view is skipped.
            subscription_ = r->subscribe([self = RefTo(this)](ViewLifeCycle::Status s) {
                if (View* v = self.Get()) {
                    v->onViewStateChange(s);
                }
            });
        }
    }
}

void View::Start() {
    if (engine::Image* image = render.Get()) {
        image->SetColor(NOT_VISIBLE);
    }
}

void View::leave() {
    if (ViewLifeCycle* r = viewLifeCycle.Get(); r != nullptr && subscription_ != 0) {
        r->unsubscribe(subscription_);
    }
    // Relay ids start at 1, so 0 can mark "not subscribed"; hasLeft() reads it, and a second
    // leave() skips the unsubscribe.
    subscription_ = 0;
    gameObject().SetActive(false);
}

bool View::followLoad(ViewLifeCycle::Status status, PromotionType layout) {
    if (status == ViewLifeCycle::Status::LOAD_SUCCESS) {
        if (PromotionData::crossPromotionData.type != layout) {
            leave();
        }
        // True even when the view stays, as it means the status has been dealt with and the caller
        // should stop there.
        return true;
    }
    if (status == ViewLifeCycle::Status::LOAD_FAIL) {
        leave();
        return true;
    }
    return false;
}

engine::Ref<TextureLifeCycle> View::findTextureCounter() {
    engine::GameObject* o = runtime().Find(TextureLifeCycle::kObjectName);
    auto* counter = o != nullptr ? o->GetComponent<TextureLifeCycle>() : nullptr;
    return counter != nullptr ? counter->RefTo(counter) : engine::Ref<TextureLifeCycle>();
}

void View::drawPicture(Http::TextureLoader& loader, const std::string& address,
                       engine::Ref<TextureLifeCycle> counter) {
    // Loading may outlast the view or the loader, so both are held as Refs and looked up again
    // when the result arrives.
    loader.render(address, [self = RefTo(this), drawer = loader.RefTo(&loader),
                            counter = std::move(counter)](bool ok) {
        View* v = self.Get();
        const Http::TextureLoader* l = drawer.Get();
        engine::Image* image = v != nullptr ? v->render.Get() : nullptr;
        if (ok && l != nullptr && image != nullptr && l->targetTexture) {
            image->SetTexture(ToTexture(*l->targetTexture));
        }
        // Reported even if the view is gone or nothing was drawn, so the counter still hears of
        // this load. It comes after the drawing, so the picture is in place by then.
        if (TextureLifeCycle* c = counter.Get()) {
            c->onEachTextureLoad(ok);
        }
    });
}

void View::setRaycast(bool on) {
    if (engine::Image* image = render.Get()) {
        image->raycastTarget = on;
    }
}

std::shared_ptr<engine::Texture2D> View::ToTexture(const engine::RgbaImage& image) {
    // An empty picture still gets a 1 x 1 texture.
    auto texture =
        std::make_shared<engine::Texture2D>(std::max(1, image.width), std::max(1, image.height));
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Four bytes a pixel, rows from the top: in a 2 x 2 picture, x 1, y 1 starts at byte
            // 12 and goes to texture row 0.
            const std::size_t at = (static_cast<std::size_t>(y) * image.width + x) * 4;
            // A buffer shorter than width x height x 4 leaves the remaining pixels unset instead
            // of reading past its end.
            if (at + 3 >= image.rgba.size()) {
                continue;
            }
            texture->SetPixel(
                x, image.height - 1 - y,
                {image.rgba[at], image.rgba[at + 1], image.rgba[at + 2], image.rgba[at + 3]});
        }
    }
    texture->Apply();
    return texture;
}

}  // namespace dw::Quellan::View
