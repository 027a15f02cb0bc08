/*
 * Pins the names and numbers of the GameTag enumerations against lists written out as text. Each
 * list becomes an EnumCase in which a word's position is the expected number, and one
 * parameterized test walks it and then looks just outside both ends. The remaining tests fix
 * single numbers that serve as indices, cell codes or offsets, and the exact spelling of save keys
 * with and without a number appended. The tests share no state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "game/world/GameTag.h"

namespace {

using dw::GameTag;

// Splits on runs of whitespace, so extra blanks add no words and an empty text gives an empty
// list.
std::vector<std::string> Words(const char* text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string w; in >> w;) {
        words.push_back(w);
    }
    return words;
}

// Every enumeration's names in declaration order; the position is the
// number. The names are saved and matched as text, so each letter counts.
struct EnumCase {
    // Printed in failure messages and also used as the test's name, so it has to be unique and
    // made of letters, digits or underscores.
    const char* enumeration;
    std::vector<std::string> expected;
    int count;
    // Hides the enumeration's type behind an int, which lets enumerations of different types share
    // one test class.
    std::function<std::string_view(int)> name;
};

// Builds the case for E. The lambda captures nothing, since E is fixed at compile time, and casts
// the number back to E before asking for the name.
template <class E>
EnumCase Case(const char* enumeration, const char* names) {
    return {enumeration, Words(names), GameTag::ValueCount<E>(),
            [](int v) { return GameTag::Name(static_cast<E>(v)); }};
}

class GameTagNames : public testing::TestWithParam<EnumCase> {};

TEST_P(GameTagNames, EveryValueHasItsDeclaredNameAndNumber) {
    const EnumCase& c = GetParam();
    // This check has to be fatal: the loop below indexes the list up to the count and would read
    // past its end if the list were shorter.
    ASSERT_EQ(c.count, static_cast<int>(c.expected.size()));
    for (int v = 0; v < c.count; ++v) {
        EXPECT_EQ(c.name(v), c.expected[static_cast<std::size_t>(v)]) << c.enumeration << " " << v;
    }
    EXPECT_EQ(c.name(c.count), "") << "a number past the last value has no name";
    EXPECT_EQ(c.name(-1), "");
}

// Adjacent literals are joined without a gap, so a list that continues on the next line must end
// its literal in a space. Without it, "Set " and "Sekhmet" would merge into one word and the list
// would come out one short of the count.
INSTANTIATE_TEST_SUITE_P(
    AllEnumerations, GameTagNames,
    testing::Values(
        Case<GameTag::Direction>("Direction",
                                 "Left Right Up Down LeftDown RightDown LeftUp RightUp"),
        Case<GameTag::UnitType>(
            "UnitType",
            "Mummy Cobra Skeleton Zombie Skull Mimic Coffin Scorpion Golem Anubis Osiris Set "
            "Sekhmet La RewardBox Box Water MapPaper StonePlate EmptyMapPaper EmptyStonePlate "
            "EmptyWater GoldBox Soil Column Stone Trap TopFireShooter BottomFireShooter "
            "LeftFireShooter RightFireShooter TopArrowShooter BottomArrowShooter "
            "LeftArrowShooter RightArrowShooter RubyOre EmeraldOre SapphireOre AmethystOre "
            "OpalOre Empty Player SoilEmpty Gold BigGold Diamond Ruby Emerald Sapphire Amethyst "
            "Opal GoldKey"),
        Case<GameTag::InGameObjectType>("InGameObjectType", "Empty Monster Item Soil NoBreak None"),
        Case<GameTag::LocalKey>(
            "LocalKey",
            "Hp Power TotalGold TotalDiamond TotalRuby TotalEmerald TotalSapphire "
            "TotalAmethyst TotalOpal TimeRewardRuby TimeRewardEmerald TimeRewardSapphire "
            "TimeRewardAmethyst TimeRewardOpal TimeRewardGold Stage StonePlateCount "
            "PlayerPowerLv PlayerHealthLv PlayerStrengthLv PlayerRedPotionLv PlayerMatchlessLv "
            "AttackPetLv IsBgmOn IsEsmOn RelicBoxCount Relic_Level MapPaperBools "
            "LastRewardGettingTime PreNow Tutorial GoldKeyCount RemainGoldKeyAdCount "
            "JewerlyBoxAdCount Diamond1AdCount PreAdRewardTime jewerlyBoxNextTime "
            "diamondNextTime goldKeyNextTime InfinityScore InfinitySlot InfinityFirstUnlock "
            "NoAds RelicGotchaCount PyramidTryCount rvWatchCount FraudCheck StarterPackBuy "
            "NoAdsPackBuy"),
        Case<GameTag::Money>("Money", "Gold Diamond Count"),
        Case<GameTag::Jewerly>("Jewerly", "Ruby Emerald Sapphire Amethyst Opal Count"),
        Case<GameTag::UpgradeType>("UpgradeType",
                                   "Strength Hp Power AttackPet RedPotion Matchless"),
        Case<GameTag::RelicType>("RelicType",
                                 "MaxHpRising PowerUp WaterSpring GoldEarning Evasion Critical "
                                 "TimeReward HealPet LargeSight"),
        Case<GameTag::InfSkillType>("InfSkillType",
                                    "Boost ShovelUp Critical PenetrateShot InstantShot Evasion "
                                    "PenetrateTShot TrapNuff"),
        Case<GameTag::InApp>(
            "InApp",
            "StarterPack NoAdsPack GemPack1 GemPack2 RubyBag EmeraldBag SapphireBag "
            "AmethystBag OpalBag Diamond2 Diamond3 Diamond4 Diamond5 SaleGemPack1 SaleGemPack2 "
            "SaleRubyBag SaleEmeraldBag SaleSapphireBag SaleAmethystBag SaleOpalBag "
            "SaleDiamond2 SaleDiamond3 SaleDiamond4 SaleDiamond5"),
        Case<GameTag::Layer>("Layer",
                             "Default UnderUI UnderUI2 UI OnUI TutorialPanel OnTutorialPanel"),
        Case<GameTag::Body>("Body",
                            "Head Body RightLeg LeftLeg Shovel BackShovel Weapon BackWeapon"),
        Case<GameTag::AttackPet>(
            "AttackPet",
            "Head Body Tail RightWing LeftWing AttackPetBullet AttackPetBulletHitEffect"),
        Case<GameTag::PlayerSubEffect>("PlayerSubEffect", "Slash HeadShot"),
        Case<GameTag::ButtonAction>("ButtonAction", "On Off")),
    [](const testing::TestParamInfo<EnumCase>& caseInfo) { return caseInfo.param.enumeration; });

// Positions count from zero: TotalRuby is 4 and Jewerly::Opal is 4, and their sum 8 is TotalOpal.
// In the same way TimeRewardRuby 9 plus Amethyst 3 gives 12, TimeRewardAmethyst. This holds as
// long as both runs of keys keep the jewels' order without gaps.
TEST(GameTag, NumbersUsedAsIndicesAndCellCodes) {
    EXPECT_EQ(static_cast<int>(GameTag::UnitType::GoldBox), 22);
    EXPECT_EQ(static_cast<int>(GameTag::UnitType::Empty), 40);
    EXPECT_EQ(static_cast<int>(GameTag::UnitType::Player), 41);
    EXPECT_EQ(static_cast<int>(GameTag::UnitType::SoilEmpty), 42);
    EXPECT_EQ(static_cast<int>(GameTag::UnitType::GoldKey), 51);
    EXPECT_EQ(static_cast<int>(GameTag::LocalKey::jewerlyBoxNextTime), 36);
    EXPECT_EQ(static_cast<int>(GameTag::LocalKey::rvWatchCount), 45);
    EXPECT_EQ(static_cast<int>(GameTag::LocalKey::NoAdsPackBuy), 48);
    EXPECT_EQ(static_cast<int>(GameTag::InApp::SaleDiamond5), 23);
    // The jewel save keys are offset from the jewel kinds.
    EXPECT_EQ(
        static_cast<int>(GameTag::LocalKey::TotalRuby) + static_cast<int>(GameTag::Jewerly::Opal),
        static_cast<int>(GameTag::LocalKey::TotalOpal));
    EXPECT_EQ(static_cast<int>(GameTag::LocalKey::TimeRewardRuby) +
                  static_cast<int>(GameTag::Jewerly::Amethyst),
              static_cast<int>(GameTag::LocalKey::TimeRewardAmethyst));
}

// These four begin with a lower-case letter. A capital there would make a different key, so values
// stored under the present name would no longer be found.
TEST(GameTag, SaveKeysAreCaseSensitiveNames) {
    EXPECT_EQ(GameTag::Name(GameTag::LocalKey::jewerlyBoxNextTime), "jewerlyBoxNextTime");
    EXPECT_EQ(GameTag::Name(GameTag::LocalKey::diamondNextTime), "diamondNextTime");
    EXPECT_EQ(GameTag::Name(GameTag::LocalKey::goldKeyNextTime), "goldKeyNextTime");
    EXPECT_EQ(GameTag::Name(GameTag::LocalKey::rvWatchCount), "rvWatchCount");
}

// The underscore in Relic_Level9 belongs to the name itself; MapPaperBools has none and gives
// MapPaperBools5. Number 0 is written out like the others.
TEST(GameTag, PrefixKeysAppendTheNumberWithNoSeparator) {
    EXPECT_EQ(GameTag::PrefixedKey(GameTag::LocalKey::Relic_Level, 9), "Relic_Level9");
    EXPECT_EQ(GameTag::PrefixedKey(GameTag::LocalKey::Relic_Level, 1), "Relic_Level1");
    EXPECT_EQ(GameTag::PrefixedKey(GameTag::LocalKey::MapPaperBools, 0), "MapPaperBools0");
    EXPECT_EQ(GameTag::PrefixedKey(GameTag::LocalKey::MapPaperBools, 5), "MapPaperBools5");
}

// A name does not tell which enumeration it came from, so the text alone cannot tell equal names
// of two enumerations apart.
TEST(GameTag, SameNameInTwoEnumerationsIsTheSameText) {
    EXPECT_EQ(GameTag::Name(GameTag::Body::Head), GameTag::Name(GameTag::AttackPet::Head));
    EXPECT_EQ(GameTag::Name(GameTag::Body::Body), "Body");
    EXPECT_EQ(GameTag::Name(GameTag::AttackPet::Body), "Body");
}

}  // namespace
