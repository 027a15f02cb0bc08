/*
 * Runs the claim cycle shared by the free products, with the claims left held in the shop's price.
 * Buy either asks for a video, whose reward comes back later through GiveReward, or calls
 * GiveReward at once when ads are off. Both ways end in Claim, which grants, lowers and saves the
 * count, then checks the cooldown and refreshes the tab.
 */
#include "game/shop/FreeClaimShop.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/PlayerPrefs.h"
#include "game/progression/SavedInt.h"
#include "game/services/AdManager.h"
#include "game/shell/EsmPlayer.h"

namespace dw {
namespace {

constexpr std::string_view kChannel = "shop";

}  // namespace

int FreeClaimShop::claimsLeft() const {
    return engine::TruncatedTo<int>(price());
}

void FreeClaimShop::InitOnce() {
    SetPrice(fullCount);
}

void FreeClaimShop::Init() {
    // With no saved value the full count set by InitOnce stands, so InitOnce has to run before
    // this.
    if (const std::optional<int> saved =
            LoadSavedInt(key(), {0, fullCount}, OutOfRange::Nearest, kChannel)) {
        SetPrice(static_cast<float>(*saved));
    }
}

void FreeClaimShop::Buy() {
    EsmPlayer* sounds = EsmPlayer::instance.Get();
    if (claimsLeft() <= 0) {
        if (sounds != nullptr) {
            sounds->UpgradeFailButtonClick();
        }
        return;
    }
    if (!AdManager::IsNoAds()) {
        // Asking for the video spends nothing: the count drops only when the reward reaches Claim.
        if (AdManager* ads = AdManager::instance.Get()) {
            ShowVideo(*ads);
        } else {
            engine::Log::Error(kChannel, "no ad facade for the free claim's video");
        }
        return;
    }
    if (sounds != nullptr) {
        sounds->buttonClick();
    }
    GiveReward(true);
    if (sounds != nullptr) {
        sounds->DoSwayFlyingSound();
    }
}

void FreeClaimShop::GiveReward(bool isResult) {
    (void)isResult;
    Claim();
}

bool FreeClaimShop::Claim() {
    // Counted again here because a video's reward arrives after Buy made its own check, and the
    // last claim may have gone meanwhile.
    const int left = claimsLeft();
    if (left <= 0) {
        engine::Log::Warning(
            kChannel,
            std::string(key()) + ": a reward arrived with no claims left; nothing granted");
        return false;
    }
    {
        // The goods and the spent claim are kept together or not at all.
        engine::PlayerPrefs::Transaction transaction;
        Grant();
        // At least one claim is left at this point, so 3 becomes 2 and 1 becomes 0.
        const int next = std::clamp(left - 1, 0, fullCount);
        SetPrice(static_cast<float>(next));
        engine::PlayerPrefs::SetInt(key(), next);
        transaction.Commit();
    }
    CheckTimer();
    Refresh();
    return true;
}

void FreeClaimShop::Reset() {
    SetPrice(fullCount);
    engine::PlayerPrefs::SetInt(key(), fullCount);
}

}  // namespace dw
