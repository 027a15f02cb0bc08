/*
 * Sets the width of the scrolled content from the number of resource addresses once a slide
 * promotion has loaded. Awake finds the life-cycle relay and subscribes to it; without a relay the
 * size is left alone.
 */
#include "game/services/Quellan/View/ContentWidth.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "game/services/Quellan/PromotionData.h"

namespace dw::Quellan::View {

void ContentWidth::Awake() {
    if (auto* rect = gameObject().GetComponent<engine::RectTransform>()) {
        thisTrans = rect->RefTo(rect);
    }
    engine::GameObject* o = runtime().Find(ViewLifeCycle::kObjectName);
    auto* relay = o != nullptr ? o->GetComponent<ViewLifeCycle>() : nullptr;
    if (relay == nullptr) {
        return;
    }
    viewLifeCycle = relay->RefTo(relay);
    subscription_ = relay->subscribe([self = RefTo(this)](ViewLifeCycle::Status s) {
        ContentWidth* w = self.Get();
        if (w == nullptr || s != ViewLifeCycle::Status::LOAD_SUCCESS) {
            return;
        }
        const CrossPromotionData& cp = PromotionData::crossPromotionData;
        if (cp.type == PromotionType::SLIDE) {
            if (engine::RectTransform* rect = w->thisTrans.Get()) {
                // Three addresses give 3 * 1200 + 50 = 3650 in width; the height stays 300.
                rect->sizeDelta = {
                    static_cast<float>(Width(static_cast<int>(cp.resourceUrl.size()))), 300};
            }
        } else if (ViewLifeCycle* r = w->viewLifeCycle.Get()) {
            // Other promotion types keep their size and give up the subscription, so later loads
            // are not heard.
            r->unsubscribe(w->subscription_);
        }
    });
}

}  // namespace dw::Quellan::View
