/*
 * Translates enumeration values into their text names. Each enumeration has a constant table
 * indexed by the numeric value, each Name overload passes its own table to Lookup, and Lookup
 * checks the range before reading. PrefixedKey builds numbered keys on top of Name. The returned
 * views point at string literals, so they stay valid for the whole run and callers need not copy
 * them.
 */
#include "game/world/GameTag.h"

#include <array>

namespace dw {
namespace {

// One table per enumeration, in declaration order. The static_asserts tie
// each table to the enumeration's last value so that a value added to one
// and not the other fails to compile.
constexpr std::array<std::string_view, 8> kDirection = {
    "Left", "Right", "Up", "Down", "LeftDown", "RightDown", "LeftUp", "RightUp",
};
// This compares sizes only: two swapped strings still compile, so the order has to be checked by
// hand. When adding a value, raise the array size and add its string together, because a larger
// size without the string leaves an empty last entry that also compiles.
static_assert(static_cast<int>(GameTag::Direction::RightUp) + 1 == kDirection.size());

// Ores and the jewels they yield are separate values, such as "RubyOre" and "Ruby", and the
// emptied forms of map paper, stone plate and water have names of their own.
constexpr std::array<std::string_view, 52> kUnitType = {
    "Mummy",
    "Cobra",
    "Skeleton",
    "Zombie",
    "Skull",
    "Mimic",
    "Coffin",
    "Scorpion",
    "Golem",
    "Anubis",
    "Osiris",
    "Set",
    "Sekhmet",
    "La",
    "RewardBox",
    "Box",
    "Water",
    "MapPaper",
    "StonePlate",
    "EmptyMapPaper",
    "EmptyStonePlate",
    "EmptyWater",
    "GoldBox",
    "Soil",
    "Column",
    "Stone",
    "Trap",
    "TopFireShooter",
    "BottomFireShooter",
    "LeftFireShooter",
    "RightFireShooter",
    "TopArrowShooter",
    "BottomArrowShooter",
    "LeftArrowShooter",
    "RightArrowShooter",
    "RubyOre",
    "EmeraldOre",
    "SapphireOre",
    "AmethystOre",
    "OpalOre",
    "Empty",
    "Player",
    "SoilEmpty",
    "Gold",
    "BigGold",
    "Diamond",
    "Ruby",
    "Emerald",
    "Sapphire",
    "Amethyst",
    "Opal",
    "GoldKey",
};
static_assert(static_cast<int>(GameTag::UnitType::GoldKey) + 1 == kUnitType.size());

// The emptied map objects copy "Empty" from here into their object's tag. "None" is an ordinary
// name too, distinct from the empty view that Lookup gives for a value out of range.
constexpr std::array<std::string_view, 6> kInGameObjectType = {
    "Empty", "Monster", "Item", "Soil", "NoBreak", "None",
};
static_assert(static_cast<int>(GameTag::InGameObjectType::None) + 1 == kInGameObjectType.size());

// Spelling and case matter, including the entries that begin with a small letter. The last two
// strings are the same as kSoldOutKeys in StoreProductShop, which saves the packs' flags under
// them; changing one side alone would part the two.
constexpr std::array<std::string_view, 49> kLocalKey = {
    "Hp",
    "Power",
    "TotalGold",
    "TotalDiamond",
    "TotalRuby",
    "TotalEmerald",
    "TotalSapphire",
    "TotalAmethyst",
    "TotalOpal",
    "TimeRewardRuby",
    "TimeRewardEmerald",
    "TimeRewardSapphire",
    "TimeRewardAmethyst",
    "TimeRewardOpal",
    "TimeRewardGold",
    "Stage",
    "StonePlateCount",
    "PlayerPowerLv",
    "PlayerHealthLv",
    "PlayerStrengthLv",
    "PlayerRedPotionLv",
    "PlayerMatchlessLv",
    "AttackPetLv",
    "IsBgmOn",
    "IsEsmOn",
    "RelicBoxCount",
    "Relic_Level",
    "MapPaperBools",
    "LastRewardGettingTime",
    "PreNow",
    "Tutorial",
    "GoldKeyCount",
    "RemainGoldKeyAdCount",
    "JewerlyBoxAdCount",
    "Diamond1AdCount",
    "PreAdRewardTime",
    "jewerlyBoxNextTime",
    "diamondNextTime",
    "goldKeyNextTime",
    "InfinityScore",
    "InfinitySlot",
    "InfinityFirstUnlock",
    "NoAds",
    "RelicGotchaCount",
    "PyramidTryCount",
    "rvWatchCount",
    "FraudCheck",
    "StarterPackBuy",
    "NoAdsPackBuy",
};
static_assert(static_cast<int>(GameTag::LocalKey::NoAdsPackBuy) + 1 == kLocalKey.size());

// Count has a name as well, so looking it up gives "Count" and not an empty view.
constexpr std::array<std::string_view, 3> kMoney = {"Gold", "Diamond", "Count"};
static_assert(static_cast<int>(GameTag::Money::Count) + 1 == kMoney.size());

// Count comes last and equals the number of real jewels, 5, which lets BoxObject use it as the
// excluded upper bound of its draw. A new jewel therefore has to go before it.
constexpr std::array<std::string_view, 6> kJewerly = {
    "Ruby", "Emerald", "Sapphire", "Amethyst", "Opal", "Count",
};
static_assert(static_cast<int>(GameTag::Jewerly::Count) + 1 == kJewerly.size());

constexpr std::array<std::string_view, 6> kUpgradeType = {
    "Strength", "Hp", "Power", "AttackPet", "RedPotion", "Matchless",
};
static_assert(static_cast<int>(GameTag::UpgradeType::Matchless) + 1 == kUpgradeType.size());

constexpr std::array<std::string_view, 9> kRelicType = {
    "MaxHpRising", "PowerUp",    "WaterSpring", "GoldEarning", "Evasion",
    "Critical",    "TimeReward", "HealPet",     "LargeSight",
};
static_assert(static_cast<int>(GameTag::RelicType::LargeSight) + 1 == kRelicType.size());

// The order differs from the numbering of the skill fields in BalanceManager: "ShovelUp" is at
// index 1 here, while its value there is skill3_shovelValue. An index must not be turned into a
// field number by adding one.
constexpr std::array<std::string_view, 8> kInfSkillType = {
    "Boost",       "ShovelUp", "Critical",       "PenetrateShot",
    "InstantShot", "Evasion",  "PenetrateTShot", "TrapNuff",
};
static_assert(static_cast<int>(GameTag::InfSkillType::TrapNuff) + 1 == kInfSkillType.size());

// Position matters beyond the names. The one-time packs hold 0 and 1, which StoreProductShop uses
// as indices into its two-entry arrays. The sale twins repeat the order of the regular products 11
// places later: "GemPack1" is 2 and "SaleGemPack1" is 13, "Diamond5" is 12 and "SaleDiamond5" is
// 23.
constexpr std::array<std::string_view, 24> kInApp = {
    "StarterPack",  "NoAdsPack",      "GemPack1",        "GemPack2",        "RubyBag",
    "EmeraldBag",   "SapphireBag",    "AmethystBag",     "OpalBag",         "Diamond2",
    "Diamond3",     "Diamond4",       "Diamond5",        "SaleGemPack1",    "SaleGemPack2",
    "SaleRubyBag",  "SaleEmeraldBag", "SaleSapphireBag", "SaleAmethystBag", "SaleOpalBag",
    "SaleDiamond2", "SaleDiamond3",   "SaleDiamond4",    "SaleDiamond5",
};
static_assert(static_cast<int>(GameTag::InApp::SaleDiamond5) + 1 == kInApp.size());

constexpr std::array<std::string_view, 7> kLayer = {
    "Default", "UnderUI", "UnderUI2", "UI", "OnUI", "TutorialPanel", "OnTutorialPanel",
};
static_assert(static_cast<int>(GameTag::Layer::OnTutorialPanel) + 1 == kLayer.size());

constexpr std::array<std::string_view, 8> kBody = {
    "Head", "Body", "RightLeg", "LeftLeg", "Shovel", "BackShovel", "Weapon", "BackWeapon",
};
static_assert(static_cast<int>(GameTag::Body::BackWeapon) + 1 == kBody.size());

// "Head" and "Body" also appear in kBody, so a name alone does not tell which enumeration it came
// from.
constexpr std::array<std::string_view, 7> kAttackPet = {
    "Head", "Body", "Tail", "RightWing", "LeftWing", "AttackPetBullet", "AttackPetBulletHitEffect",
};
static_assert(static_cast<int>(GameTag::AttackPet::AttackPetBulletHitEffect) + 1 ==
              kAttackPet.size());

constexpr std::array<std::string_view, 2> kPlayerSubEffect = {"Slash", "HeadShot"};
static_assert(static_cast<int>(GameTag::PlayerSubEffect::HeadShot) + 1 == kPlayerSubEffect.size());

constexpr std::array<std::string_view, 2> kButtonAction = {"On", "Off"};
static_assert(static_cast<int>(GameTag::ButtonAction::Off) + 1 == kButtonAction.size());

// Takes the table's length from its type, so one body serves tables of different sizes.
template <class E, std::size_t N>
constexpr std::string_view Lookup(const std::array<std::string_view, N>& table, E value) noexcept {
    // Rejects a table whose length differs from the enumeration's value count. It cannot tell
    // apart tables of equal length, such as the six-entry kJewerly and kUpgradeType, so each
    // overload must still name the right one.
    static_assert(GameTag::ValueCount<E>() == static_cast<int>(N));
    const auto index = static_cast<std::int64_t>(value);
    // Values cast from plain integers can lie outside the enumeration. With the three entries of
    // kMoney, 2 gives "Count", while 3 and -1 give an empty view instead of a read past the table.
    if (index < 0 || index >= static_cast<std::int64_t>(N)) {
        return {};
    }
    return table[static_cast<std::size_t>(index)];
}

}  // namespace

// The argument's type picks the overload and with it the table, so a plain integer has to be cast
// to its enumeration first.
std::string_view GameTag::Name(Direction value) noexcept {
    return Lookup(kDirection, value);
}
std::string_view GameTag::Name(UnitType value) noexcept {
    return Lookup(kUnitType, value);
}
std::string_view GameTag::Name(InGameObjectType value) noexcept {
    return Lookup(kInGameObjectType, value);
}
std::string_view GameTag::Name(LocalKey value) noexcept {
    return Lookup(kLocalKey, value);
}
std::string_view GameTag::Name(Money value) noexcept {
    return Lookup(kMoney, value);
}
std::string_view GameTag::Name(Jewerly value) noexcept {
    return Lookup(kJewerly, value);
}
std::string_view GameTag::Name(UpgradeType value) noexcept {
    return Lookup(kUpgradeType, value);
}
std::string_view GameTag::Name(RelicType value) noexcept {
    return Lookup(kRelicType, value);
}
std::string_view GameTag::Name(InfSkillType value) noexcept {
    return Lookup(kInfSkillType, value);
}
std::string_view GameTag::Name(InApp value) noexcept {
    return Lookup(kInApp, value);
}
std::string_view GameTag::Name(Layer value) noexcept {
    return Lookup(kLayer, value);
}
std::string_view GameTag::Name(Body value) noexcept {
    return Lookup(kBody, value);
}
std::string_view GameTag::Name(AttackPet value) noexcept {
    return Lookup(kAttackPet, value);
}
std::string_view GameTag::Name(PlayerSubEffect value) noexcept {
    return Lookup(kPlayerSubEffect, value);
}
std::string_view GameTag::Name(ButtonAction value) noexcept {
    return Lookup(kButtonAction, value);
}

// Joins name and number with no separator: the prefix named "Relic_Level" with 3 gives
// "Relic_Level3". A prefix out of range adds no text, which leaves the number alone as the key.
std::string GameTag::PrefixedKey(LocalKey prefix, int number) {
    std::string key(Name(prefix));
    key += std::to_string(number);
    return key;
}

}  // namespace dw
