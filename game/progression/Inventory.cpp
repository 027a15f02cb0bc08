#include "game/progression/Inventory.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Singleton.h"
#include "game/progression/RelicStat.h"
#include "game/progression/Saturating.h"
#include "game/progression/SavedInt.h"

namespace dw {

namespace {

constexpr std::string_view kChannel = "wallet";

// Kinds arrive as enumerations that bad data can push out of range; such a
// credit is dropped with a message rather than written past the table.
bool ValidMoney(GameTag::Money type) {
    const int i = static_cast<int>(type);
    if (i >= 0 && i < static_cast<int>(GameTag::Money::Count)) {
        return true;
    }
    engine::Log::Error(kChannel, "no money kind " + std::to_string(i));
    return false;
}

bool ValidJewerly(GameTag::Jewerly type) {
    const int i = static_cast<int>(type);
    if (i >= 0 && i < static_cast<int>(GameTag::Jewerly::Count)) {
        return true;
    }
    engine::Log::Error(kChannel, "no jewel kind " + std::to_string(i));
    return false;
}

// The save key of a money kind is TotalGold + kind, of a jewel TotalRuby + kind.
std::string_view MoneyKey(int kind) {
    return GameTag::Name(
        static_cast<GameTag::LocalKey>(static_cast<int>(GameTag::LocalKey::TotalGold) + kind));
}

// A float cut toward zero into an int, held at the int limits (NaN from a
// broken tuning value gives no bonus).
int TruncateToInt(float value) {
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= 2147483648.0f) {
        return std::numeric_limits<int>::max();
    }
    if (value <= -2147483648.0f) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(value);
}

std::string_view JewerlyKey(int kind) {
    return GameTag::Name(
        static_cast<GameTag::LocalKey>(static_cast<int>(GameTag::LocalKey::TotalRuby) + kind));
}

}  // namespace

void Inventory::Awake() {
    engine::singleton::ClaimFirst(instance, *this);

    totalMoney[static_cast<int>(GameTag::Money::Gold)] = kDefaultGold;
    totalJewerly[static_cast<int>(GameTag::Jewerly::Ruby)] = kDefaultRuby;
    for (int m = 0; m < static_cast<int>(totalMoney.size()); ++m) {
        if (auto stored = LoadSavedInt(MoneyKey(m), {}, OutOfRange::Ignore, kChannel)) {
            totalMoney[m] = *stored;
        }
    }
    for (int j = 0; j < static_cast<int>(totalJewerly.size()); ++j) {
        if (auto stored = LoadSavedInt(JewerlyKey(j), {}, OutOfRange::Ignore, kChannel)) {
            totalJewerly[j] = *stored;
        }
    }
    if (auto stored = LoadSavedInt(GameTag::Name(GameTag::LocalKey::GoldKeyCount), {},
                                   OutOfRange::Ignore, kChannel)) {
        totalGoldKey = *stored;
    }
}

void Inventory::PlusGold(int value) {
    constexpr int gold = static_cast<int>(GameTag::Money::Gold);
    totalMoney[gold] = SaturatingAdd(totalMoney[gold], value);
    currentMoney[gold] = SaturatingAdd(currentMoney[gold], value);
    engine::PlayerPrefs::SetInt(MoneyKey(gold), totalMoney[gold]);
}

void Inventory::PlusGoldWithRelic(int value) {
    const Relic& relic = RelicStat::Get(GameTag::RelicType::GoldEarning);
    if (relic.isHas) {
        // The bonus is the relic's percentage of the credit in single
        // precision, cut toward zero: a small credit may earn no bonus.
        const float bonus = relic.effectValue / 100.0f * static_cast<float>(value);
        value = SaturatingAdd(value, TruncateToInt(bonus));
    }
    PlusGold(value);
}

void Inventory::PlusDiamond(int value) {
    constexpr int diamond = static_cast<int>(GameTag::Money::Diamond);
    totalMoney[diamond] = SaturatingAdd(totalMoney[diamond], value);
    currentMoney[diamond] = SaturatingAdd(currentMoney[diamond], value);
    engine::PlayerPrefs::SetInt(MoneyKey(diamond), totalMoney[diamond]);
}

void Inventory::PlusJewerly(int value, GameTag::Jewerly type) {
    if (!ValidJewerly(type)) {
        return;
    }
    const int j = static_cast<int>(type);
    totalJewerly[j] = SaturatingAdd(totalJewerly[j], value);
    currentJewerly[j] = SaturatingAdd(currentJewerly[j], value);
    engine::PlayerPrefs::SetInt(JewerlyKey(j), totalJewerly[j]);
}

void Inventory::PlusGoldKey(int value) {
    totalGoldKey = SaturatingAdd(totalGoldKey, value);
    engine::PlayerPrefs::SetInt(GameTag::Name(GameTag::LocalKey::GoldKeyCount), totalGoldKey);
}

bool Inventory::IsMoneyEnough(int value, GameTag::Money type) const {
    return ValidMoney(type) && totalMoney[static_cast<int>(type)] >= value;
}

bool Inventory::IsJewerlyEnough(int value, GameTag::Jewerly type) const {
    return ValidJewerly(type) && totalJewerly[static_cast<int>(type)] >= value;
}

bool Inventory::IsGoldKeyEnough(int value) const {
    return totalGoldKey >= value;
}

}  // namespace dw
