/*
 * Fills in the localized notice, lifts it from the centre and hands it back to the pool when the
 * tween completes.
 */
#include "game/shop/NoAdsInfoText.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/TweenManager.h"
#include "game/shell/LocalizationString.h"
#include "game/world/ObjectPoolingManager.h"

namespace dw {

void NoAdsInfoText::OnEnable() {
    if (engine::Text* label = text.Get()) {
        if (LocalizationString* texts = LocalizationString::instance.Get()) {
            label->SetText(texts->noAdsInfoText);
        }
    }
    engine::RectTransform* rect = tr.Get();
    if (rect == nullptr) {
        return;
    }
    // A reused copy still stands where its last rise ended, so it is put back before the new one.
    rect->transform().SetPosition({0, 0, 0});
    engine::TweenManager::Of(runtime())
        .AnchorMoveY(*rect, endPosY, kRiseSeconds)
        .OnComplete([self = RefTo(this)] {
            // The notice may be gone when the rise ends, so it is looked up again through the
            // reference.
            NoAdsInfoText* notice = self.Get();
            ObjectPoolingManager* pools = ObjectPoolingManager::instance.Get();
            if (notice != nullptr && pools != nullptr) {
                pools->Disspawn(notice->gameObject());
            }
        });
}

}  // namespace dw
