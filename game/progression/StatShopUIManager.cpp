/*
 * Puts the values handed over by the shop's logic onto the scene's labels, images, gauges and
 * panels. It decides nothing about prices or levels: callers pass finished values, and the methods
 * pick the widget by row or jewel kind. Row values are checked before they index a widget array,
 * and the small helpers skip references that are empty, so an incomplete scene loses a widget and
 * nothing else. Totals change through count-up routines, the rest is set at once.
 */
#include "game/progression/StatShopUIManager.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <utility>

#include "engine/Math.h"
#include "engine/Singleton.h"
#include "game/shell/CountUpLabel.h"
#include "game/shell/InvariantNumber.h"

namespace dw {
namespace {

// The tint of an upgrade button the wallet cannot pay for.
constexpr engine::Color kCannotBuyTint{180.0f / 255.0f, 180.0f / 255.0f, 180.0f / 255.0f, 1};

std::size_t Index(StatShopUIManager::Row row) {
    return static_cast<std::size_t>(row);
}

// One comparison covers both ends, since a negative value becomes a huge size_t and fails it as
// well.
bool ValidRow(StatShopUIManager::Row row) {
    return Index(row) < static_cast<std::size_t>(StatShopUIManager::kRows);
}

void Show(const engine::Ref<engine::GameObject>& object, bool value) {
    if (engine::GameObject* o = object.Get()) {
        o->SetActive(value);
    }
}

void Write(const engine::Ref<engine::Text>& label, std::string text) {
    if (engine::Text* t = label.Get()) {
        t->SetText(std::move(text));
    }
}

void Look(const engine::Ref<engine::Image>& image, const std::string& sprite) {
    if (engine::Image* i = image.Get()) {
        i->SetSprite(sprite);
    }
}

// Pairs renderers and sprites by position and stops at the shorter of the two. Renderers left over
// keep the sprite they had.
template <class Renderer, std::size_t N>
void Dress(const std::array<engine::Ref<Renderer>, N>& renderers,
           const std::vector<std::string>& sprites) {
    for (std::size_t k = 0; k < N && k < sprites.size(); ++k) {
        if (Renderer* r = renderers[k].Get()) {
            r->SetSprite(sprites[k]);
        }
    }
}

// A stat cut toward zero, held inside the range a label can show (a broken
// tuning value can make it huge or not a number).
std::string WholeNumber(float stat) {
    // Has to come before the clamp: a value that is not a number passes through std::clamp
    // unchanged, and converting it to an integer is undefined.
    if (std::isnan(stat)) {
        return "0";
    }
    // Just below the largest long long, about 9.223e18, so the cast is always defined. Infinity
    // ends at this limit, and 57.9 becomes 57.
    constexpr double kLimit = 9.2e18;
    const double cut = std::trunc(std::clamp(static_cast<double>(stat), -kLimit, kLimit));
    return std::to_string(static_cast<long long>(cut));
}

}  // namespace

void StatShopUIManager::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
}

void StatShopUIManager::ShowStatShopPanel(bool value) {
    Show(statShopPanel, value);
}

void StatShopUIManager::SetQuitButtonImage(bool isOn) {
    // Sprite 0 is the pressed look and sprite 1 the released one, here and in the row buttons.
    Look(quitButtonImage, quitButtonSprites[isOn ? 0 : 1]);
}

void StatShopUIManager::SetUpButtonSprites(bool isOn, Row row) {
    if (!ValidRow(row)) {
        return;
    }
    Look(upButtonImages[Index(row)], upButtonSprites[isOn ? 0 : 1]);
    if (engine::RectTransform* price = priceRts[Index(row)].Get()) {
        // The price is a separate object, so it is moved along with the button's pressed and
        // released look.
        const engine::Vec2 at = isOn ? downPos : upPos;
        price->transform().SetLocalPosition({at.x, at.y, 0});
    }
}

void StatShopUIManager::SetLvText(int lv, Row row) {
    if (ValidRow(row)) {
        Write(lvTexts[Index(row)], std::to_string(lv));
    }
}

void StatShopUIManager::SetPriceData(Row row, const PriceData::JewerlyPrices& jewerlyPrices,
                                     int goldPrice) {
    if (!ValidRow(row)) {
        return;
    }
    const std::size_t r = Index(row);
    // Counts the kinds with a price above zero and fills the slots in that order. Prices of 0, 30,
    // 0, 12, 0 put kind 1 in the first slot and kind 3 in the second. The row has two slots, so a
    // price may use at most two kinds.
    int kinds = 0;
    for (std::size_t kind = 0; kind < jewerlyPrices.size(); ++kind) {
        if (jewerlyPrices[kind] <= 0) {
            continue;
        }
        const bool first = kinds == 0;
        Look(first ? firstJewerlyPriceImages[r] : secondJewerlyPriceImages[r],
             jewerlySprites[kind]);
        Write(first ? firstJewerlyPriceTexts[r] : secondJewerlyPriceTexts[r],
              std::to_string(jewerlyPrices[kind]));
        ++kinds;
    }
    const bool single = kinds == 1;
    if (engine::Image* second = secondJewerlyPriceImages[r].Get()) {
        second->gameObject().SetActive(!single);
    }
    if (engine::Image* first = firstJewerlyPriceImages[r].Get()) {
        engine::Transform& t = first->transform();
        // A lone jewel is drawn at full size and lower. With two, the first shrinks to 0.8 and
        // moves up to make room. Its x position is kept from the scene.
        const float scale = single ? 1.0f : 0.8f;
        t.SetLocalScale({scale, scale, scale});
        t.SetLocalPosition({t.localPosition().x, single ? 1.5f : 8.0f, 0});
    }
    Write(goldPriceTexts[r], std::to_string(goldPrice));
}

void StatShopUIManager::SetStatText(float stat, Row row) {
    if (!ValidRow(row)) {
        return;
    }
    // Matchless grows by a fixed amount per level that may be a fraction, so it keeps two
    // decimals, while the other stats are cut to whole numbers.
    Write(statTexts[Index(row)],
          row == Row::Matchless ? GroupedNumber(stat, 2) : WholeNumber(stat));
}

void StatShopUIManager::SetShootCountStatText(int count) {
    Write(shootCountStatText, std::to_string(count));
}

// The gauge fills anew for each run of kGaugeSegments levels, and a multiple of it shows full
// instead of empty. If a gauge had 10 segments, level 7 would light 7, level 10 all 10 and level
// 13 only 3.
int StatShopUIManager::LitSegments(int level) {
    const int r = level % kGaugeSegments;
    return r == 0 ? kGaugeSegments : r;
}

// Lights the first children and switches the rest off, which is needed when a full gauge starts
// over at one segment. The children must stand in the order in which they fill.
void StatShopUIManager::SetGauge(const engine::Ref<engine::GameObject>& gauge, int lit) {
    engine::GameObject* g = gauge.Get();
    if (g == nullptr) {
        return;
    }
    engine::Transform& t = g->transform();
    for (int k = 0; k < t.childCount(); ++k) {
        t.GetChild(k).gameObject().SetActive(k < lit);
    }
}

void StatShopUIManager::SetHpGuage(int level) {
    SetGauge(hpGuages, LitSegments(level));
}

void StatShopUIManager::SetStrengthGuage(int level) {
    SetGauge(strengthGuages, LitSegments(level));
}

void StatShopUIManager::SetPowerGuage(int level) {
    SetGauge(powerGuages, LitSegments(level));
}

void StatShopUIManager::SetAttackPetGuage(int level, int maxLv) {
    // At the cap the gauge is full even when the cap is no multiple of the segment count. With 10
    // segments and a cap of 25 it would otherwise show 5.
    SetGauge(attackPetGuages, level == maxLv ? kGaugeSegments : LitSegments(level));
}

// The max text and the price exclude each other, so one call switches both.
void StatShopUIManager::ShowMaxText(Row row, bool value) {
    if (!ValidRow(row)) {
        return;
    }
    Show(maxTexts[Index(row)], value);
    if (engine::RectTransform* price = priceRts[Index(row)].Get()) {
        price->gameObject().SetActive(!value);
    }
}

void StatShopUIManager::SetUpgradeImageLikeYouCanBuy(bool value, int row) {
    // The row arrives as a plain int here, so both ends are checked before the cast.
    if (row < 0 || row >= kRows) {
        return;
    }
    if (engine::Image* image = upButtonImages[static_cast<std::size_t>(row)].Get()) {
        // White leaves the sprite's own colours unchanged and so removes the tint.
        image->SetColor(value ? engine::Color::white() : kCannotBuyTint);
    }
}

// The panel is only deactivated, so the repeated calls from later refreshes change nothing.
void StatShopUIManager::DestroyRedPotionCoveringPanel() {
    Show(redPotionCoveringPanel, false);
}

void StatShopUIManager::DestroyMatchlessCoveringPanel() {
    Show(matchlessCoveringPanel, false);
}

void StatShopUIManager::DestroyAttackPetCoveringPanel() {
    Show(attackPetCoveringPanel, false);
}

void StatShopUIManager::ShowAttackPet() {
    Show(attackPet, true);
}

void StatShopUIManager::SetExampleImages(const std::string& weapon, const std::string& body,
                                         const std::string& shovel) {
    Look(weaponExampleImage, weapon);
    Look(bodyExampleImage, body);
    Look(shovelExampleImage, shovel);
}

void StatShopUIManager::SetPlayerImage(const std::vector<std::string>& sprites) {
    Dress(playerImages, sprites);
}

void StatShopUIManager::SetLobyPlayerImage(const std::vector<std::string>& sprites) {
    Dress(lobyPlayerImages, sprites);
}

void StatShopUIManager::SetAttackPetImage(const std::vector<std::string>& sprites) {
    Dress(attackPetImages, sprites);
}

void StatShopUIManager::SetLobyAttackPetImage(const std::vector<std::string>& sprites) {
    Dress(lobyAttackPetImages, sprites);
}

void StatShopUIManager::SetJewelryTextWithAnim(int current, int next, GameTag::Jewerly type) {
    StartRoutine("DoJewelryCount", DoJewelryCount(current, next, type));
}

void StatShopUIManager::SetGoldTextWithAnim(int current, int next) {
    StartRoutine("DoGoldCount", DoGoldCount(current, next));
}

engine::Routine StatShopUIManager::DoJewelryCount(int current, int next, GameTag::Jewerly type) {
    const auto index = static_cast<std::size_t>(type);
    // An unknown kind gives the count an empty label instead of reading past the array.
    return CountUpLabel(
        index < jewerlyTexts.size() ? jewerlyTexts[index] : engine::Ref<engine::Text>{}, current,
        next);
}

engine::Routine StatShopUIManager::DoGoldCount(int current, int next) {
    return CountUpLabel(totalGoldText, current, next);
}

}  // namespace dw
