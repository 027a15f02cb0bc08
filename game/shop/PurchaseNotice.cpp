#include "game/shop/PurchaseNotice.h"

#include "engine/FrameClock.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Singleton.h"

namespace dw {

void PurchaseNotice::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
}

void PurchaseNotice::Tell(Reason reason) {
    if (PurchaseNotice* notice = instance.Get()) {
        notice->Show(reason);
    }
}

void PurchaseNotice::Show(Reason reason) {
    engine::Text* label = text.Get();
    if (label == nullptr) {
        return;
    }
    label->SetText(reason == Reason::NotReady ? notReadyText : notOfferedText);
    label->gameObject().SetActive(true);
    remaining_ = kShowSeconds;
}

void PurchaseNotice::Update() {
    if (remaining_ <= 0) {
        return;
    }
    remaining_ -= static_cast<float>(runtime().clock().unscaledDeltaTime());
    if (remaining_ <= 0) {
        if (engine::Text* label = text.Get()) {
            label->gameObject().SetActive(false);
        }
    }
}

}  // namespace dw
