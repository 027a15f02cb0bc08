/*
 * Fills a bar to the share current / max, held within 0 and 1, and draws it empty when max is not
 * positive.
 */
#include "game/hero/PlayerMatchlessUI.h"

#include <algorithm>

#include "engine/Singleton.h"

namespace dw {

void PlayerMatchlessUI::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
    DrawGauge(0, 1);
}

void PlayerMatchlessUI::DrawGauge(float current, float max) {
    if (engine::Image* bar = matchlessBar.Get()) {
        bar->fillAmount = max > 0 ? std::clamp(current / max, 0.0f, 1.0f) : 0.0f;
    }
}

}  // namespace dw
