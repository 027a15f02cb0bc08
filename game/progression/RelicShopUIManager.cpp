/*
 * Puts the relic shop's state on screen. It keeps no relic data, so callers pass in each index,
 * count and text. A widget that is not there is skipped, and the relic pictures and level labels
 * are reached through At, which also turns away an index off the table. Awake starts with the
 * relic pictures and the heal pet hidden, so what the player owns has to be shown after it.
 */
#include "game/progression/RelicShopUIManager.h"

#include <cstddef>
#include <utility>

#include "engine/Log.h"
#include "engine/Singleton.h"

namespace dw {

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool value) {
    if (engine::GameObject* o = object.Get()) {
        o->SetActive(value);
    }
}

void SetLook(const engine::Ref<engine::Image>& image, const std::array<std::string, 2>& sprites,
             bool isOn) {
    if (engine::Image* i = image.Get()) {
        i->SetSprite(sprites[isOn ? 0 : 1]);
    }
}

}  // namespace

// Null stands for both a bad index and an empty widget, so callers need a single check; only the
// bad index is logged. Valid indexes are 0 to 8.
template <class T>
T* RelicShopUIManager::At(const std::array<engine::Ref<T>, kRelicCount>& widgets, int idx) const {
    if (idx < 0 || idx >= kRelicCount) {
        engine::Log::Error("relic", "no relic widget " + std::to_string(idx));
        return nullptr;
    }
    return widgets[static_cast<std::size_t>(idx)].Get();
}

void RelicShopUIManager::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
    for (const engine::Ref<engine::GameObject>& image : relicActiveImages) {
        SetActive(image, false);
    }
    // RelicShopManager shows the pet for an owned relic but never hides it, so it has to wake
    // after this line or the pet would vanish again.
    ShowHealPet(false);
}

void RelicShopUIManager::ShowRelicShopPanel(bool value) {
    SetActive(relicShopPanel, value);
}

void RelicShopUIManager::SetRelicBoxCountText(int count) {
    if (engine::Text* text = relicBoxCountText.Get()) {
        text->SetText(std::to_string(count));
    }
}

void RelicShopUIManager::ShowRelicCurrentLvText(int idx, bool value) {
    if (engine::Text* text = At(currentLvTexts, idx)) {
        text->gameObject().SetActive(value);
    }
}

// The level comes as text, so a capped relic can pass "Max" and read "Lv:Max".
void RelicShopUIManager::SetRelicCurrentLvText(int idx, std::string_view lv) {
    if (engine::Text* text = At(currentLvTexts, idx)) {
        text->SetText("Lv:" + std::string(lv));
    }
}

void RelicShopUIManager::ActivateRelicImage(int idx) {
    if (engine::GameObject* image = At(relicActiveImages, idx)) {
        image->SetActive(true);
    }
}

void RelicShopUIManager::ShowNoticeImage(bool value) {
    SetActive(noticeImage, value);
}

void RelicShopUIManager::ShowHealPet(bool value) {
    SetActive(healPet, value);
}

void RelicShopUIManager::ShowTimeReward(bool value) {
    SetActive(timeRewardButton, value);
    SetActive(timeReward, value);
}

void RelicShopUIManager::SetQuitButtonImage(bool isOn) {
    SetLook(quitButtonImage, quitButtonSprites, isOn);
}

void RelicShopUIManager::SetUpgradeButtonImage(bool isOn) {
    SetLook(upgradeButtonImage, upgradeButtonSprites, isOn);
    if (engine::Transform* deco = upgradeButtonDecoTr.Get()) {
        engine::Vec3 p = deco->localPosition();
        // The height is set outright rather than shifted, so repeated calls with the same state do
        // not add up; x and z keep their values.
        p.y = isOn ? -1.0f : 0.0f;
        deco->SetLocalPosition(p);
    }
}

void RelicShopUIManager::ShowGotchaEffect() {
    SetActive(gotchaEffect, true);
}

// The sprite is read from the shop's own picture of the relic. If that picture is missing, the
// result keeps its earlier sprite but still takes the new name.
void RelicShopUIManager::SetGotchaResultRelicData(int idx, std::string name) {
    engine::GameObject* source = At(relicActiveImages, idx);
    const engine::Image* picture = source ? source->GetComponent<engine::Image>() : nullptr;
    if (engine::Image* result = gotchaResultRelicImage.Get(); result && picture) {
        result->SetSprite(picture->sprite());
    }
    if (engine::Text* text = gotchaResultRelicText.Get()) {
        text->SetText(std::move(name));
    }
}

void RelicShopUIManager::ShowRelicDataPanel(bool value, int idx) {
    // Switched before the index check, so a call with a bad index still shows or hides the panel;
    // only its background and position stay as they were.
    SetActive(relicDataPanel, value);
    if (idx < 0 || idx >= kRelicCount) {
        engine::Log::Error("relic", "no relic info " + std::to_string(idx));
        return;
    }
    if (engine::Image* background = relicDataSr.Get()) {
        background->SetSprite(relicDataPanelSprites[static_cast<std::size_t>(idx % kColumns)]);
    }
    if (engine::GameObject* panel = relicDataPanel.Get()) {
        // The integer division has to come before the cast, so that relics of one row share a
        // height: idx 7 is in row 2 and gives 2 * -300 + 150 = -450, while rows 0 and 1 give 150
        // and -150.
        const float y = static_cast<float>(idx / kColumns) * kDataPanelRowStep + kDataPanelTopY;
        panel->transform().SetLocalPosition({0, y, 0});
    }
}

void RelicShopUIManager::SetRelicNameText(std::string str) {
    if (engine::Text* text = relicNameText.Get()) {
        text->SetText(std::move(str));
    }
}

void RelicShopUIManager::SetDescriptionText(std::string description) {
    if (engine::Text* text = descriptionText.Get()) {
        text->SetText(std::move(description));
    }
}

}  // namespace dw
