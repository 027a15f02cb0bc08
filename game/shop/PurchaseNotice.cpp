/*
 * Picks one of two scene-set texts for a purchase that could not start and hands it to the base
 * notice's ShowText for 2.5 seconds.
 */
#include "game/shop/PurchaseNotice.h"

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
    ShowText(reason == Reason::NotReady ? notReadyText : notOfferedText, kShowSeconds);
}

}  // namespace dw
