/*
 * Decides after a load whether the update prompt stays visible, starting its tweens if so, and
 * opens the app's store page on request.
 */
#include "game/services/Quellan/View/ForceUpdate.h"

#include "engine/GameObject.h"
#include "game/services/Quellan/CrossPromotion.h"
#include "game/services/Quellan/Http/Parameter.h"
#include "game/services/Quellan/Tween/ColorTween.h"
#include "game/services/Quellan/Tween/QuellanTween.h"
#include "game/services/Quellan/Util.h"

namespace dw::Quellan::View {

void ForceUpdate::CheckForceUpdate(bool loaded) {
    gameObject().SetActive(loaded);
    if (!loaded) {
        return;
    }
    const auto& rule = CrossPromotion::ForceUpdate();
    const engine::JsonValue* isUpdate = rule ? rule->Find("isUpdate") : nullptr;
    // A missing rule, a missing key and a value that is not a boolean all count as no forced
    // update.
    isForceUpdate = isUpdate != nullptr && isUpdate->IsBool() && isUpdate->boolean;
    if (!isForceUpdate) {
        gameObject().SetActive(false);
        return;
    }
    if (Tween::ColorTween* bg = showBackgroundColorTweener.Get()) {
        bg->play();
    }
    if (Tween::QuellanTween* frame = showFrameScaleTweener.Get()) {
        frame->play();
    }
}

std::string ForceUpdate::MarketUrl(std::string_view package) {
    // Escaped so that the package name stays a single query value.
    return "market://details?id=" + Http::Parameter::Escape(package);
}

void ForceUpdate::OpenUpdateURL() {
    Util::goMarket(MarketUrl(androidBundleIdentifier));
}

}  // namespace dw::Quellan::View
