/*
 * Awake hooks two state events, the session's and the promotion's, and both handlers end in
 * hide(), which deactivates the component's whole game object. Nothing in this class switches the
 * object on again, so the first hide settles it here.
 */
#include "game/services/Quellan/View/Hider.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "game/services/Quellan/CrossPromotion.h"
#include "game/services/Quellan/PromotionData.h"
#include "game/services/Quellan/SessionLifeCycle.h"

namespace dw::Quellan::View {

void Hider::Awake() {
    if (!crossPromotion) {
        crossPromotion = CrossPromotion::instance;
    }
    if (engine::GameObject* o = runtime().Find(SessionLifeCycle::kObjectName)) {
        if (auto* session = o->GetComponent<SessionLifeCycle>()) {
            session->onStateChange.emplace_back([self = RefTo(this)](SessionLifeCycle::Status s) {
                Hider* h = self.Get();
                if (h == nullptr) {
                    return;
                }
                using S = SessionLifeCycle::Status;
                // The types are compared on ACCESS_SUCCESS only; after a failed install or access
                // request the layout goes whatever its type.
                if (s == S::UUID_FAIL || s == S::ACCESS_FAIL ||
                    (s == S::ACCESS_SUCCESS && PromotionData::crossPromotionData.type != h->type)) {
                    h->hide();
                }
            });
        }
    }
    if (CrossPromotion* c = crossPromotion.Get()) {
        c->onStateChange.emplace_back([self = RefTo(this)](CrossPromotion::Status s) {
            Hider* h = self.Get();
            if (h != nullptr && s == CrossPromotion::Status::LOAD_FAIL) {
                h->hide();
            }
        });
    }
}

void Hider::hide() {
    gameObject().SetActive(false);
}

}  // namespace dw::Quellan::View
