/*
 * Runs the panel at the end of a run. OpenResultPanel fills it from the wallet and draws the
 * multiplier, ShowAd leads to the payment either directly or by way of a rewarded video, and
 * GoToLoby and RetryGame change the scene. Two fields carry the state between these calls:
 * multipleValue, which has to be drawn before it is paid, and isMoreRewardDone, which lets a
 * single payment through. Other managers are looked up at the moment they are needed, and a
 * missing one costs only the part that depends on it.
 */
#include "game/world/ResultManager.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/Singleton.h"
#include "game/progression/Inventory.h"
#include "game/services/AdManager.h"
#include "game/services/GAManager.h"
#include "game/shell/FadeCanvas.h"
#include "game/shell/GameEsmPlayer.h"
#include "game/world/BalanceManager.h"
#include "game/world/GameTag.h"
#include "game/world/ResultUIManager.h"
#include "game/world/StageManager.h"

namespace dw {

namespace {

constexpr std::string_view kChannel = "result";

void Click() {
    if (GameEsmPlayer* sounds = GameEsmPlayer::instance.Get()) {
        sounds->buttonClick();
    }
}

// k times an amount, held inside an int: the wallet saturates its sums
// too, and a product must not wrap before it gets there.
int Times(int k, int amount) {
    // Two ints multiplied in 64 bits cannot overflow, so the clamp sees the true product: 3 times
    // 1,000,000,000 becomes 2,147,483,647 instead of wrapping.
    const std::int64_t product = static_cast<std::int64_t>(k) * amount;
    return static_cast<int>(std::clamp<std::int64_t>(product, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

void ChangeScene(FadeCanvas::Type type) {
    if (FadeCanvas* fade = FadeCanvas::instance.Get()) {
        fade->FadeIn(type);
        return;
    }
    // Without the fade the scene still changes, so the ways out of the panel keep working.
    engine::Log::Warning(kChannel, "no FadeCanvas: loading the next scene directly");
    engine::SceneManager::LoadScene(FadeCanvas::SceneOf(type));
}

void AskForEndInterstitial() {
    if (AdManager::IsNoAds()) {
        return;
    }
    if (AdManager* ads = AdManager::instance.Get()) {
        ads->ShowPlayEndIs();
    } else {
        engine::Log::Warning(kChannel, "no ad facade: the end-of-run interstitial is skipped");
    }
}

}  // namespace

void ResultManager::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
}

int ResultManager::MultipleFor(float r, std::span<const float> ratios) {
    // Starts one past the last entry, which stands for a draw that no running sum reached, for
    // instance when the ratios add up to slightly less than 100.
    std::size_t index = ratios.size();
    float sum = 0;
    for (std::size_t i = 0; i < ratios.size(); ++i) {
        sum += ratios[i];
        if (sum >= r) {
            index = i;
            break;
        }
    }
    // With ratios 70, 20 and 10 the sums are 70, 90 and 100: a draw of 65 stops at index 0 for x2,
    // 85 at index 1 for x3 and 95 at index 2 for x4. Indices above 2 are capped, so the result
    // never exceeds x4. An empty list leaves the index at 0 and gives x2, the fallback
    // SetMultipleValue relies on.
    return static_cast<int>(std::min<std::size_t>(index, 2)) + 2;
}

void ResultManager::OpenResultPanel(bool isClear) {
    ResultUIManager* ui = ResultUIManager::instance.Get();
    if (ui == nullptr) {
        engine::Log::Error(kChannel, "no result panel in the scene; the run's end shows nothing");
        return;
    }
    // The open panel itself is the guard. A second call that got through would draw a new
    // multiplier and start the counts again.
    if (ui->IsResultPanelOpened()) {
        return;
    }
    ui->ShowResultPanel(true);
    ui->SetCollectionText();

    const Inventory* wallet = Inventory::instance.Get();
    // Without a wallet every amount is zero, so all groups are hidden below and the panel still
    // opens.
    const std::array<int, 2> money =
        wallet != nullptr ? wallet->currentMoney : std::array<int, 2>{};
    const std::array<int, 5> jewels =
        wallet != nullptr ? wallet->currentJewerly : std::array<int, 5>{};
    std::array<bool, ResultUIManager::kMoneyKinds> shown{};
    for (std::size_t i = 0; i < money.size(); ++i) {
        shown[i] = money[i] >= 1;
        if (shown[i]) {
            ui->SetMoneyTextWithAnim(0, money[i], static_cast<GameTag::Money>(i));
        }
    }
    for (std::size_t i = 0; i < jewels.size(); ++i) {
        // Jewel flags follow the two money flags in the same array: jewel 0 sits at index 2 and
        // jewel 4 at index 6. LocateMoney reads its groups in this order.
        shown[money.size() + i] = jewels[i] >= 1;
        if (shown[money.size() + i]) {
            ui->SetJewelryTextWithAnim(0, jewels[i], static_cast<GameTag::Jewerly>(i));
        }
    }
    ui->LocateMoney(shown);

    if (isClear) {
        ui->SetStonePlateText();
    } else {
        const StageManager* stages = StageManager::instance.Get();
        ui->SetStonePlateText(StageManager::currentStonePlateCount(),
                              stages != nullptr ? stages->GetMapData().stonePlateCount() : 0);
    }
    // Drawn before the button text is set, so the multiplier the player sees is the one that will
    // be paid.
    SetMultipleValue();
    ui->SetAdMultipleText(multipleValue);
    if (GameEsmPlayer* sounds = GameEsmPlayer::instance.Get()) {
        sounds->DoPopUpSound();
    }
}

void ResultManager::SetMultipleValue() {
    const BalanceManager* balance = BalanceManager::instance.Get();
    const float r = engine::Random::Range(0.0f, 100.0f);
    if (balance == nullptr) {
        engine::Log::Error(kChannel, "no tuning values: the multiplier is x2");
        multipleValue = MultipleFor(r, {});
        return;
    }
    multipleValue = MultipleFor(r, balance->moreRewardRatios);
}

void ResultManager::ShowAd() {
    Click();
    if (isMoreRewardDone) {
        return;
    }
    if (AdManager::IsNoAds()) {
        GetGameRewardOverDouble();
        return;
    }
    if (AdManager* ads = AdManager::instance.Get()) {
        // The press itself pays nothing and leaves isMoreRewardDone false, so the button can be
        // pressed again if no reward follows.
        ads->ShowPlayRewardRv();
    } else {
        engine::Log::Warning(kChannel, "no ad facade: the multiplier's video is not offered");
    }
}

void ResultManager::GetGameRewardOverDouble() {
    if (isMoreRewardDone) {
        engine::Log::Info(kChannel, "the multiplier was paid already; another reward is ignored");
        return;
    }
    // Raised before anything is paid, so a second report arriving at any later point is turned
    // away. It stays raised even when there is no wallet to pay into.
    isMoreRewardDone = true;
    if (GAManager* analytics = GAManager::Instance()) {
        analytics->SendMessage_ResultRv(multipleValue);
    }
    Inventory* wallet = Inventory::instance.Get();
    ResultUIManager* ui = ResultUIManager::instance.Get();
    if (wallet == nullptr) {
        engine::Log::Error(kChannel, "no wallet: the multiplier pays nothing");
    } else {
        // The wallet already holds the take once, so only the remainder is added: at x3 with 100
        // gold, k is 2 and 200 gold is paid on top.
        const int k = multipleValue - 1;
        wallet->PlusGold(Times(k, wallet->currentMoney[0]));
        wallet->PlusDiamond(Times(k, wallet->currentMoney[1]));
        if (ui != nullptr) {
            // The amounts are read again after paying, and the labels count up from 0 to what the
            // wallet now holds.
            ui->SetMoneyTextWithAnim(0, wallet->currentMoney[0], GameTag::Money::Gold);
            ui->SetMoneyTextWithAnim(0, wallet->currentMoney[1], GameTag::Money::Diamond);
        }
        for (std::size_t i = 0; i < wallet->currentJewerly.size(); ++i) {
            const auto kind = static_cast<GameTag::Jewerly>(i);
            // Each kind is multiplied from its own amount, read just before its payment, so every
            // jewel kind must be visited exactly once.
            wallet->PlusJewerly(Times(k, wallet->currentJewerly[i]), kind);
            if (ui != nullptr) {
                ui->SetJewelryTextWithAnim(0, wallet->currentJewerly[i], kind);
            }
        }
    }
    // Done with or without a wallet, since the raised flag makes further presses useless.
    if (ui != nullptr) {
        ui->ActivateAdButton(false);
    }
}

void ResultManager::GoToLoby() {
    Click();
    ChangeScene(FadeCanvas::Type::ToLoby);
    AskForEndInterstitial();
}

void ResultManager::RetryGame() {
    Click();
    ChangeScene(FadeCanvas::Type::FromLobyToGame);
    AskForEndInterstitial();
}

void ResultManager::ChangeAdButton(bool isOn) {
    ResultUIManager* ui = ResultUIManager::instance.Get();
    if (ui == nullptr) {
        return;
    }
    ui->SetAdButtonSprite(isOn);
    if (engine::RectTransform* rect = ui->adButtonRt.Get()) {
        engine::Transform& tr = rect->transform();
        const engine::Vec3 at = tr.localPosition();
        // The height is set outright rather than shifted, so repeated down or up events do not add
        // up. A released button rests at local y 0, while x and z are kept.
        tr.SetLocalPosition({at.x, isOn ? kAdButtonPressedY : 0, at.z});
    }
}

void ResultManager::ChangeGoToLobyButton(bool isOn) {
    if (ResultUIManager* ui = ResultUIManager::instance.Get()) {
        ui->SetLobyButtonSprite(isOn);
    }
}

void ResultManager::ChangeRetryButton(bool isOn) {
    if (ResultUIManager* ui = ResultUIManager::instance.Get()) {
        ui->SetRetryButtonImage(isOn);
    }
}

}  // namespace dw
