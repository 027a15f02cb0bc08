/*
 * Drives one badge from enable to tap. OnEnable starts Poll, which settles on a list, picks an
 * entry and gets its icon from the cache or by download. Both ways end in
 * onTextureResponseSuccess, which shows the icon and stores what a later launch can use. The pick
 * stays in pickedBadge, where the icon handler and onClick read it.
 */
#include "game/services/Quellan/Badge/Badge.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Random.h"
#include "game/services/Quellan/Badge/BadgePoolCacher.h"
#include "game/services/Quellan/Event/ClickTracker.h"
#include "game/services/Quellan/Logger.h"
#include "game/services/Quellan/PromotionData.h"
#include "game/services/Quellan/Tween/ColorTween.h"
#include "game/services/Quellan/Util.h"
#include "game/services/Quellan/View/View.h"

namespace dw::Quellan::Badge {

// Builds the tool on first use and keeps it for the badge's life, so Poll and the texture handler
// do not depend on Awake having made it.
ImageTool& Badge::imageTool() {
    if (!imageTool_) {
        imageTool_.emplace();
    }
    return *imageTool_;
}

void Badge::Awake() {
    if (auto* image = gameObject().GetComponent<engine::Image>()) {
        targetRenderer = image->RefTo(image);
    }
    if (auto* tween = gameObject().GetComponent<Tween::ColorTween>()) {
        showTween = tween->RefTo(tween);
    }
    imageTool();
    auto& tracker = gameObject().AddComponent<Event::ClickTracker>();
    clickTracker = tracker.RefTo(&tracker);
}

void Badge::OnEnable() {
    if (refreshOnEnable) {
        StartRoutine("Poll", Poll());
    }
}

void Badge::OnDisable() {
    if (Tween::ColorTween* tween = showTween.Get()) {
        tween->resetToBegining();
    }
}

engine::Routine Badge::Poll() {
    // Counts the wait below as the first try, so the list gets at most 20 frames: one here and 19
    // in the loop, as retry goes from 1 to 20. Even a list that is already there costs one frame.
    int retry = 1;
    co_await engine::WaitForNextFrame{};
    while (retry < VALUE_MAX_LOAD_TEXTURE_RETRY && PromotionData::badgePool.empty()) {
        ++retry;
        co_await engine::WaitForNextFrame{};
    }
    // A copy, so the list saved after the icon arrives is the one this pick came from, even if the
    // access data has changed meanwhile.
    pool_ = PromotionData::badgePool;
    if (pool_.empty()) {
        pool_ = BadgePoolCacher::load();
    }
    const std::vector<BadgeData>& pool = pool_;
    if (pool.empty()) {
        // With neither a fresh nor a stored list there is nothing to show, and nothing in this
        // class switches the object on again.
        gameObject().SetActive(false);
        co_return;
    }
    // The result is used as an index unchecked, so this relies on Range leaving out its upper
    // bound: 3 entries give 0, 1 or 2.
    const int at = engine::Random::Range(0, static_cast<int>(pool.size()));
    pickedBadge = pool[static_cast<std::size_t>(at)];
    ImageTool& tool = imageTool();
    if (tool.isCacheExist(pickedBadge.iconUrl)) {
        if (auto cached = tool.loadTextureFromCache(pickedBadge.iconUrl)) {
            onTextureResponseSuccess(*cached);
            isLocalCache = true;
            co_return;
        }
        // Reached when the cache has the file but it could not be loaded; the download below then
        // takes over.
        Logger::error("Load badge cache texture from local is FAIL. Try to download via https : " +
                      pickedBadge.iconUrl);
    }
    sendTextureRequestCoroutine(pickedBadge.iconUrl);
}

// Called directly by Poll for a cached icon and as the reply handler for a downloaded one, so it
// must work from members alone.
void Badge::onTextureResponseSuccess(const engine::RgbaImage& image) {
    if (engine::Image* target = targetRenderer.Get()) {
        target->SetTexture(View::View::ToTexture(image));
        target->SetColor(engine::Color::white());
    }
    hasIcon_ = true;
    if (Tween::ColorTween* tween = showTween.Get()) {
        tween->play();
    }
    ImageTool& tool = imageTool();
    if (!tool.isCacheExist(pickedBadge.iconUrl)) {
        tool.saveTexture(pickedBadge.iconUrl, image);
    }
    if (!isLocalCache) {
        BadgePoolCacher::save(pool_);
    }
}

void Badge::onClick() {
    Util::goMarket(pickedBadge.storeUrl);
    if (Event::ClickTracker* tracker = clickTracker.Get()) {
        tracker->trigger(PromotionType::BADGE, pickedBadge.gameId);
    }
}

}  // namespace dw::Quellan::Badge
