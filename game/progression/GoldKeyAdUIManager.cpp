/*
 * Fills the gold-key offer's panel and runs its two routines, the key count-up and the cooldown
 * text. ShowPanel(true) sets the texts and starts the count-up before it activates the panel;
 * ShowPanel(false) goes through the closing effect. SetRemainAdCountText switches one label
 * between a count and a countdown, and so decides whether RunGoldKeyAdTimer runs; the time left is
 * read from ShopTimer and not kept here.
 */
#include "game/progression/GoldKeyAdUIManager.h"

#include <string>

#include "engine/DeviceLanguage.h"
#include "engine/Singleton.h"
#include "game/progression/Inventory.h"
#include "game/shell/CountUpLabel.h"
#include "game/shell/LocalizationString.h"
#include "game/shell/PopUpPanelEffect.h"
#include "game/shell/SpritePairLook.h"
#include "game/shop/CashShopSaleTimer.h"
#include "game/shop/ShopTimer.h"

namespace dw {
namespace {

constexpr double kCountdownSeconds = 1;

}  // namespace

void GoldKeyAdUIManager::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
}

void GoldKeyAdUIManager::ShowPanel(bool value) {
    if (!value) {
        if (PopUpPanelEffect* effect = popUpPanelEffect.Get()) {
            effect->DoCloseAnim();
        }
        return;
    }
    SetQuestionText();
    SetGoldKeyCountInfoText();
    // The count-up starts on the registered instance, so it is that one's label and routines that
    // are used, even if this is another.
    if (GoldKeyAdUIManager* registered = instance.Get()) {
        registered->SetGoldKeyCountTextWithAnim(0, Inventory::totalGoldKey);
    }
    if (engine::GameObject* p = panel.Get()) {
        p->SetActive(true);
    }
}

bool GoldKeyAdUIManager::IsPanelOpened() const {
    const engine::GameObject* p = panel.Get();
    return p != nullptr && p->activeSelf();
}

void GoldKeyAdUIManager::SetQuestionText() {
    engine::Text* label = questionText.Get();
    if (label == nullptr) {
        return;
    }
    const bool korean = engine::DeviceLanguage::Of(runtime()) == engine::SystemLanguage::Korean;
    // The size is set even when no LocalizationString is there to supply the text.
    label->fontSize = korean ? questionKoreanFontSize : questionFontSize;
    if (const LocalizationString* texts = LocalizationString::instance.Get()) {
        label->SetText(texts->goldKeyInfoText);
    }
}

void GoldKeyAdUIManager::SetGoldKeyCountInfoText() {
    engine::Text* label = goldKeyCountInfoText.Get();
    const LocalizationString* texts = LocalizationString::instance.Get();
    if (label != nullptr && texts != nullptr) {
        label->SetText(texts->goldKeyCountInfoText);
    }
}

void GoldKeyAdUIManager::SetRemainAdCountText(int currentCount, int fullCount) {
    engine::Text* label = remainAdCountText.Get();
    // This branch changes just the font; the routine writes the text, before its first wait.
    if (currentCount == 0) {
        if (label != nullptr) {
            label->fontSize = countdownFontSize;
        }
        StartRoutine("RunGoldKeyAdTimer", RunGoldKeyAdTimer());
        return;
    }
    // The countdown loop has no exit, so without this it would write over a count such as 2/3 at
    // its next pass.
    StopAllRoutines();
    if (label != nullptr) {
        label->fontSize = countFontSize;
        label->SetText(std::to_string(currentCount) + "/" + std::to_string(fullCount));
    }
}

void GoldKeyAdUIManager::SetAdButtonImage(bool isOn) {
    ShowSpritePair(adButtonImage, adButtonSprites, isOn);
}

void GoldKeyAdUIManager::SetQuitButtonImage(bool isOn) {
    ShowSpritePair(quitButtonImage, quitButtonSprites, isOn);
}

void GoldKeyAdUIManager::SetGoldKeyCountTextWithAnim(int current, int next) {
    StartRoutine("DoGoldKeyCount", DoGoldKeyCount(current, next));
}

engine::Routine GoldKeyAdUIManager::RunGoldKeyAdTimer() {
    while (true) {
        if (engine::Text* label = remainAdCountText.Get()) {
            // Reads the time afresh at each pass, so a change in ShopTimer shows within about a
            // second.
            label->SetText(CashShopSaleTimer::RemainText(ShopTimer::goldKeyRemainTime));
        }
        co_await engine::WaitForSeconds{kCountdownSeconds};
    }
}

engine::Routine GoldKeyAdUIManager::DoGoldKeyCount(int current, int next) {
    return CountUpLabel(goldKeyCountText, current, next);
}

}  // namespace dw
