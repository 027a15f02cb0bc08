/*
 * Plays the stat shop inside a full boot of the game and checks what a purchase does to the saved
 * preferences, the static levels and totals, the widgets, the sounds and the analytics labels. A
 * test seeds the store with Launch, which also boots to the lobby, then calls Open and the upgrade
 * methods, and reads the outcome through the fixture's small helpers. Levels and wallet totals
 * live in statics as well as in the store, so a test that edits the store afterwards has to boot
 * again. The fixtures near the end replace the store, to check that a level and its payment are
 * saved together or not at all.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/GameSetup.h"
#include "content/scenes/SceneTable.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/PlayerPrefs.h"
#include "engine/RecordingAudioBackend.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "game/hero/PlayerStat.h"
#include "game/progression/Inventory.h"
#include "game/progression/StatShopManager.h"
#include "game/progression/StatShopUIManager.h"
#include "game/progression/TopPanelMoneyUIManager.h"
#include "game/progression/UpgradeButton.h"
#include "game/world/BalanceManager.h"
#include "game/world/InfinityManagerUI.h"
#include "platform/LocalAnalyticsSdk.h"
#include "platform/SqlitePreferenceStore.h"
#include "tests/engine/FailingPreferenceStore.h"
#include "tests/shell/CommaDecimalLocale.h"
#include "tests/world/LobbyBoot.h"

namespace {

using dw::StatShopManager;
using dw::StatShopUIManager;
using Row = dw::GameTag::UpgradeType;

// Kept in the order of the Row values, because Launch pairs these keys with Seed::levels by index
// and At turns a Row into the same index.
constexpr std::array<const char*, 6> kLevelKeys{"PlayerStrengthLv",  "PlayerHealthLv",
                                                "PlayerPowerLv",     "AttackPetLv",
                                                "PlayerRedPotionLv", "PlayerMatchlessLv"};
// The order is that of the jewel indices: 0 is ruby and 4 is opal, in Seed::jewels, in
// Inventory::totalJewerly and in the shop's jewel labels alike.
constexpr std::array<const char*, 5> kJewelKeys{"TotalRuby", "TotalEmerald", "TotalSapphire",
                                                "TotalAmethyst", "TotalOpal"};

std::size_t At(Row row) {
    return static_cast<std::size_t>(row);
}

// What the store holds to start with.
struct Seed {
    // By row: strength, health, power, attack pet, red potion, invincibility.
    std::array<int, 6> levels{1, 1, 1, 0, 0, 0};
    // The default wallet is large enough for the purchases of those tests that are not about
    // running short.
    int gold = 100000;
    int diamond = 7;
    std::array<int, 5> jewels{1000, 1000, 1000, 1000, 1000};
    // Stored as "Stage". At 2 the lock over the endless slots is lifted, which the first opening
    // test relies on.
    int latest = 2;
};

// The real game from its boot scene to the lobby, on a store seeded as
// asked, with every sound and analytics event kept.
class StatShop : public testing::Test {
protected:
    // The derived fixtures hand their own store up through this parameter. It has to arrive here
    // because the runtime is built in the initializer list and takes ownership of the store at
    // once.
    explicit StatShop(std::unique_ptr<engine::PreferenceStore> store = nullptr)
        : runtime({.prefs = std::move(store), .scenes = dw::BuildSceneRegistry()}) {
        // Statics outlive a fixture, so what an earlier test left in them is cleared before the
        // game is installed.
        dw::test::ResetAppStatics();
        dw::InstallGame(runtime, true);
        auto backend = std::make_unique<engine::RecordingAudioBackend>(runtime.clock());
        // The raw pointer is taken before the move, since the unique_ptr is empty afterwards.
        heard = backend.get();
        engine::Audio::Of(runtime).SetBackend(std::move(backend));
        analytics = &runtime.AddSystem(std::make_unique<platform::LocalAnalyticsSdk>());
    }

    // Writes the whole seed before booting, so that the game loads it on its way to the lobby. It
    // may be called repeatedly in one test: each call overwrites the same keys and boots again on
    // the same runtime.
    void Launch(const Seed& seed) {
        engine::PlayerPrefs::SetBool("Tutorial", true);
        engine::PlayerPrefs::SetInt("Stage", seed.latest);
        for (std::size_t row = 0; row < kLevelKeys.size(); ++row) {
            engine::PlayerPrefs::SetInt(kLevelKeys[row], seed.levels[row]);
        }
        engine::PlayerPrefs::SetInt("TotalGold", seed.gold);
        engine::PlayerPrefs::SetInt("TotalDiamond", seed.diamond);
        for (std::size_t kind = 0; kind < kJewelKeys.size(); ++kind) {
            engine::PlayerPrefs::SetInt(kJewelKeys[kind], seed.jewels[kind]);
        }
        Boot();
    }
    // Separate from Launch so that a test can damage or delete keys after seeding and then load
    // them with a second boot.
    void Boot() {
        runtime.LoadScene(0);
        // ASSERT_TRUE leaves the enclosing function with a plain return, so Boot has to stay void.
        ASSERT_TRUE(dw::test::RunUntilLobby(runtime));
        runtime.RunFrames(2);
        // Drops the sounds of the boot, so that a test's counts start from zero in the lobby.
        heard->Clear();
    }
    // Opens the shop and lets the jewel labels finish counting.
    void Open() {
        shop().OpenStatShopPanel();
        runtime.RunSeconds(1);
    }

    // Both accessors dereference a static instance without a check, so they may be used only once
    // Boot has reached the lobby.
    StatShopManager& shop() const { return *StatShopManager::instance; }
    StatShopUIManager& ui() const { return *StatShopUIManager::instance; }
    static std::string TextOf(const engine::Ref<engine::Text>& label) {
        // An unset label gives a text that matches no expected value, so the test fails with a
        // readable message and not with a crash.
        return label ? label->text() : std::string("<none>");
    }
    static bool Shown(const engine::GameObject* object) {
        return object != nullptr && object->activeInHierarchy();
    }
    // The fallback of -1 tells a missing key from a stored 0, which is a valid total.
    static int Saved(const char* key) { return engine::PlayerPrefs::GetInt(key, -1); }
    // Gold comes first, then the jewels in key order, so {98500, 985, 995, 1000, 1000, 1000} is
    // 98500 gold, 985 rubies and 995 emeralds. Diamonds are left out.
    std::vector<int> Wallet() const {
        std::vector<int> out{Saved("TotalGold")};
        for (const char* key : kJewelKeys) {
            out.push_back(Saved(key));
        }
        return out;
    }
    // The price a row shows: [sprite, count] per shown jewel slot, then
    // the gold.
    std::vector<std::string> PriceShown(Row row) const {
        const std::size_t r = At(row);
        std::vector<std::string> out{ui().firstJewerlyPriceImages[r]->sprite(),
                                     TextOf(ui().firstJewerlyPriceTexts[r])};
        // The second slot counts only while its own object is switched on. A price of one kind
        // therefore gives three entries, such as Ruby, 9, 900, and a price of two kinds gives
        // five.
        if (ui().secondJewerlyPriceImages[r]->gameObject().activeSelf()) {
            out.push_back(ui().secondJewerlyPriceImages[r]->sprite());
            out.push_back(TextOf(ui().secondJewerlyPriceTexts[r]));
        }
        out.push_back(TextOf(ui().goldPriceTexts[r]));
        return out;
    }
    int LitSegments(const engine::Ref<engine::GameObject>& gauge) const {
        int lit = 0;
        // Counts the gauge's direct children by their own active flag, so the result does not
        // depend on whether the panel around them is open.
        engine::Transform& t = gauge->transform();
        for (int k = 0; k < t.childCount(); ++k) {
            lit += t.GetChild(k).gameObject().activeSelf() ? 1 : 0;
        }
        return lit;
    }
    bool Buyable(Row row) const {
        // Judged by the tint alone: white stands for a row that can be bought. A capped row may be
        // white too, so the tests there also ask MaxShown.
        return ui().upButtonImages[At(row)]->color() == engine::Color::white();
    }
    bool MaxShown(Row row) const {
        // Both halves are needed, as the maximum text takes the place of the price and the two
        // must not show together.
        return ui().maxTexts[At(row)]->activeSelf() &&
               !ui().priceRts[At(row)]->gameObject().activeSelf();
    }
    std::vector<std::string> Labels() const {
        std::vector<std::string> out;
        for (const auto& event : analytics->events()) {
            out.push_back(event.label);
        }
        return out;
    }

    engine::Runtime runtime;
    // This and the analytics pointer refer to objects handed over to the runtime, so they are
    // usable only as long as it lives.
    engine::RecordingAudioBackend* heard = nullptr;
    platform::LocalAnalyticsSdk* analytics = nullptr;
};

// --- Opening --------------------------------------------------------------

TEST_F(StatShop, OpeningShowsEachRowsLevelPriceGaugeAndCover) {
    // 9, 19 and 29 each sit one below a multiple of ten, which gives the three gauges the same 9
    // segments while their prices use different jewels. Red potion stays at 0 to show a row still
    // covered.
    Launch({.levels = {9, 19, 29, 9, 0, 4}});
    EXPECT_FALSE(Shown(ui().statShopPanel.Get()));
    shop().OpenStatShopPanel();
    EXPECT_TRUE(Shown(ui().statShopPanel.Get()));
    EXPECT_EQ(heard->Count("PopUp"), 1);
    EXPECT_EQ(TextOf(ui().jewerlyTexts[0]), "0")
        << "labels count from 0, written from the next frame";
    runtime.RunSeconds(1);

    const std::array<std::string, 6> levels{"9", "19", "29", "9", "0", "4"};
    for (std::size_t r = 0; r < levels.size(); ++r) {
        EXPECT_EQ(TextOf(ui().lvTexts[r]), levels[r]) << r;
        EXPECT_TRUE(Buyable(static_cast<Row>(r))) << r;
        EXPECT_FALSE(MaxShown(static_cast<Row>(r))) << r;
    }
    using V = std::vector<std::string>;
    // Gold is 100 per level in these three rows. Strength 9 asks for 9 rubies; health 19 asks for
    // 19 rubies and 19 - 10 = 9 emeralds; at power 29 the rubies have dropped out, leaving 29 - 10
    // = 19 emeralds and 29 - 20 = 9 sapphires.
    EXPECT_EQ(PriceShown(Row::Strength), (V{"Ruby", "9", "900"}));
    EXPECT_EQ(PriceShown(Row::Hp), (V{"Ruby", "19", "Emerald", "9", "1900"}));
    EXPECT_EQ(PriceShown(Row::Power), (V{"Emerald", "19", "Sapphire", "9", "2900"}));
    // The pet's numbers follow steps of five: 9 x 3 = 27 rubies, (9 - 5) x 3 = 12 emeralds and 9 x
    // 500 = 4500 gold. Red potion at level 0 shows its unlocking price, and invincibility at 4
    // asks for 4 x 3 = 12 rubies.
    EXPECT_EQ(PriceShown(Row::AttackPet), (V{"Ruby", "27", "Emerald", "12", "4500"}));
    EXPECT_EQ(PriceShown(Row::RedPotion), (V{"Ruby", "10", "Emerald", "10", "3000"}));
    EXPECT_EQ(PriceShown(Row::Matchless), (V{"Ruby", "12", "2000"}));

    EXPECT_EQ(LitSegments(ui().strengthGuages), 9);
    EXPECT_EQ(LitSegments(ui().hpGuages), 9);
    EXPECT_EQ(LitSegments(ui().powerGuages), 9);
    EXPECT_EQ(LitSegments(ui().attackPetGuages), 9);
    EXPECT_EQ(TextOf(ui().shootCountStatText), "1");
    EXPECT_FALSE(ui().attackPetCoveringPanel->activeSelf());
    EXPECT_TRUE(ui().redPotionCoveringPanel->activeSelf()) << "level 0 keeps its cover";
    EXPECT_FALSE(ui().matchlessCoveringPanel->activeSelf());
    for (std::size_t kind = 0; kind < 5; ++kind) {
        EXPECT_EQ(TextOf(ui().jewerlyTexts[kind]), "1000") << kind;
    }
    // The shop opening is what refreshes the endless slots: the lock cover
    // over them goes once stage 2 is unlocked.
    EXPECT_FALSE(dw::InfinityManagerUI::instance->lockImage->activeSelf());
}

TEST_F(StatShop, OneKindShowsOneSlotAtFullSizeTwoKindsShrinkTheFirst) {
    // Strength 5 is paid in rubies only, while health 15 adds 15 - 10 = 5 emeralds, so one opening
    // shows both layouts.
    Launch({.levels = {5, 15, 1, 0, 0, 0}});
    Open();
    const engine::Transform& one = ui().firstJewerlyPriceImages[At(Row::Strength)]->transform();
    EXPECT_EQ(one.localScale(), (engine::Vec3{1, 1, 1}));
    EXPECT_FLOAT_EQ(one.localPosition().y, 1.5f);
    EXPECT_EQ(PriceShown(Row::Strength), (std::vector<std::string>{"Ruby", "5", "500"}));
    const engine::Transform& two = ui().firstJewerlyPriceImages[At(Row::Hp)]->transform();
    // With a second kind below it, the first slot shrinks to 0.8 and moves up from 1.5 to 8.
    EXPECT_EQ(two.localScale(), (engine::Vec3{0.8f, 0.8f, 0.8f}));
    EXPECT_FLOAT_EQ(two.localPosition().y, 8);
    EXPECT_FLOAT_EQ(two.localPosition().x, one.localPosition().x) << "x is kept";
    EXPECT_EQ(PriceShown(Row::Hp),
              (std::vector<std::string>{"Ruby", "15", "Emerald", "5", "1500"}));
}

TEST_F(StatShop, TheStatsFollowTheTuningValues) {
    Launch({.levels = {15, 5, 9, 10, 20, 5}});
    // The tuning is changed after the boot, which creates the instance, and before the opening,
    // which computes the labels from it.
    dw::BalanceManager& b = *dw::BalanceManager::instance;
    b.defaultStrength = 5;
    b.strengthRisingValue = 1;
    b.strengthWeight = 2;  // 2 ^ (15 div 10)
    b.defaultHp = 100;
    b.hpRisingValue = 10;
    b.hpWeight = 4;  // 4 ^ 0.5: the health exponent is fractional
    b.defaultPower = 5;
    b.powerRisingValue = 2;
    b.powerWeight = 3;  // 3 ^ 0
    b.defaultAttackPetDamage = 1;
    b.attackPetRisingValue = 2;
    b.attackPetWeight = 2;  // 2 ^ (10 div 5)
    b.fullMaxCount = 5;
    b.defaultredPotionHp = 5;
    b.redPotionRisingValue = 5;
    b.redPotionWeight = 3;  // 3 ^ (20 div 10)
    b.defaultMathlessTime = 3;
    b.mathlessRisingValue = 0.5f;
    Open();
    // Each stat is the default plus rising value x level x weight ^ exponent. Strength: 5 + 1 x 15
    // x 2 = 35. Health: 100 + 10 x 5 x 2 = 200. Power: 5 + 2 x 9 x 1 = 23. Pet: 1 + 2 x 10 x 4 =
    // 81. Red potion: 5 + 5 x 20 x 9 = 905. Invincibility has no weight: 3 + 0.5 x 5 = 5.50.
    const std::array<std::string, 6> stats{"35", "200", "23", "81", "905", "5.50"};
    for (std::size_t r = 0; r < stats.size(); ++r) {
        EXPECT_EQ(TextOf(ui().statTexts[r]), stats[r]) << r;
    }
    EXPECT_EQ(TextOf(ui().shootCountStatText), "2");
    // Cut toward zero, and grouped only where invincibility shows seconds.
    b.hpWeight = 1.5f;
    b.mathlessRisingValue = 250;
    // The shop is already open, so the two rows are refreshed by hand to pick up the new tuning.
    shop().RefreshHpData();
    shop().RefreshMatchlessData();
    EXPECT_EQ(TextOf(ui().statTexts[At(Row::Hp)]), "161") << "100 + 50 x 1.5 ^ 0.5 = 161.2";
    // 3 + 250 x 5 = 1253, large enough to need the group separator.
    EXPECT_EQ(TextOf(ui().statTexts[At(Row::Matchless)]), "1,253.00");
}

TEST_F(StatShop, NumbersKeepTheirDotUnderACommaDecimalLocale) {
    // Stays in force until the test ends, so the boot, the opening and the formatting all run
    // under it. The assertion below keeps the test from passing under an ordinary locale.
    dw::test::CommaDecimalLocale german;
    ASSERT_TRUE(german.active()) << "no comma-decimal locale could be made";
    Launch({.levels = {1, 1, 1, 0, 0, 5}});
    dw::BalanceManager::instance->mathlessRisingValue = 300.25f;
    Open();
    // 300.25 x 5 = 1501.25, and the untouched base of 3 seconds makes 1504.25. The comma groups
    // thousands and the dot marks the decimals, whatever the locale says.
    EXPECT_EQ(TextOf(ui().statTexts[At(Row::Matchless)]), "1,504.25");
    EXPECT_EQ(TextOf(ui().goldPriceTexts[At(Row::Matchless)]), "2500");
}

struct GaugeCase {
    Row row;
    int level;
    int lit;
};

// Joins the shop fixture with a parameter, so every case boots its own game with a single row's
// level changed.
class Gauges : public StatShop, public testing::WithParamInterface<GaugeCase> {};

TEST_P(Gauges, LightTheLevelModTenOrAllTen) {
    const GaugeCase& c = GetParam();
    Seed seed;
    seed.levels[At(c.row)] = c.level;
    Launch(seed);
    Open();
    // The last arm is taken for any other row, so a case for strength or the potions needs a
    // branch of its own here.
    const engine::Ref<engine::GameObject>& gauge = c.row == Row::Hp          ? ui().hpGuages
                                                   : c.row == Row::AttackPet ? ui().attackPetGuages
                                                                             : ui().powerGuages;
    EXPECT_EQ(LitSegments(gauge), c.lit);
}

// Levels 10 and 100 leave a remainder of 0 and yet light all ten segments, and 11 starts again at
// one. The pet is full at its cap of 55, where the remainder would give 5, while 54 still lights
// 4.
INSTANTIATE_TEST_SUITE_P(Levels, Gauges,
                         testing::Values(GaugeCase{Row::Hp, 1, 1}, GaugeCase{Row::Hp, 10, 10},
                                         GaugeCase{Row::Hp, 11, 1}, GaugeCase{Row::Power, 100, 10},
                                         GaugeCase{Row::AttackPet, 51, 1},
                                         GaugeCase{Row::AttackPet, 55, 10},
                                         GaugeCase{Row::AttackPet, 54, 4}));

// --- Upgrades -------------------------------------------------------------

TEST_F(StatShop, StrengthAtNinetyNineReachesTheCapAndPaysLevelNinetyNine) {
    // The purchase at level 99 costs 9900 gold, 84 amethysts and 54 opals. The jewels are seeded
    // to the exact count and the gold leaves 100 over.
    Launch({.levels = {99, 1, 1, 0, 0, 0}, .gold = 10000, .jewels = {0, 0, 0, 84, 54}});
    Open();
    EXPECT_TRUE(Buyable(Row::Strength));
    shop().UpgradeStrength();
    // The level is checked in memory and in the store, as the two could drift apart.
    EXPECT_EQ(dw::PlayerStat::strengthLv(), 100);
    EXPECT_EQ(Saved("PlayerStrengthLv"), 100);
    EXPECT_EQ(Wallet(), (std::vector<int>{100, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(MaxShown(Row::Strength));
    // The event carries the level reached, 100, and not the level paid for.
    EXPECT_EQ(Labels(), (std::vector<std::string>{"_ShovelLv\"100\""}));
    EXPECT_EQ(heard->Count("UpgradeSuccess"), 1);
    EXPECT_EQ(heard->Count("UpgradeFail"), 0);
    // The labels count down from the old totals: gold on the top bar.
    engine::Text& gold = *ui().totalGoldText;
    EXPECT_EQ(&gold, dw::TopPanelMoneyUIManager::instance->goldText.Get());
    runtime.RunFrames(2);
    // Two frames in, the label must be strictly between the old and the new total, which shows
    // that it counts and does not jump. stoi gets the whole number because gold is written without
    // group separators.
    const int midway = std::stoi(gold.text());
    EXPECT_LT(midway, 10000);
    EXPECT_GT(midway, 100);
    runtime.RunSeconds(1);
    EXPECT_EQ(gold.text(), "100");
    EXPECT_EQ(TextOf(ui().jewerlyTexts[3]), "0");
    EXPECT_EQ(TextOf(ui().jewerlyTexts[4]), "0");
}

TEST_F(StatShop, AnUpgradeAtTheCapFailsAndPaysNothing) {
    // The caps differ by row: 100 for health and 55 for invincibility. The other levels and the
    // default wallet have no part in the refusal.
    Launch({.levels = {1, 100, 1, 0, 0, 55}});
    Open();
    const std::vector<int> wallet = Wallet();
    EXPECT_TRUE(MaxShown(Row::Hp));
    shop().UpgradeHp();
    shop().UpgradeMatchless();
    EXPECT_EQ(dw::PlayerStat::hpLv(), 100);
    EXPECT_EQ(dw::PlayerStat::matchlessLv(), 55);
    EXPECT_EQ(Wallet(), wallet) << "the wallet could have paid, but nothing is taken";
    EXPECT_EQ(heard->Count("UpgradeFail"), 2);
    EXPECT_EQ(heard->Count("UpgradeSuccess"), 0);
    EXPECT_TRUE(Labels().empty());
}

TEST_F(StatShop, AnUnaffordableUpgradeFailsAndChangesNothing) {
    // Strength 15 costs 15 rubies, 5 emeralds and 1500 gold.
    struct Short {
        int gold;
        std::array<int, 5> jewels;
    };
    // Each case is short by exactly one unit in one currency: 1499 gold of 1500, 14 rubies of 15,
    // then 4 emeralds of 5. A check that skipped one currency would let its case through.
    for (const Short& s : {Short{1499, {15, 5, 0, 0, 0}}, Short{1500, {14, 5, 0, 0, 0}},
                           Short{1500, {15, 4, 0, 0, 0}}}) {
        Launch({.levels = {15, 1, 1, 0, 0, 0}, .gold = s.gold, .jewels = s.jewels});
        Open();
        EXPECT_FALSE(Buyable(Row::Strength));
        shop().UpgradeStrength();
        EXPECT_EQ(dw::PlayerStat::strengthLv(), 15);
        EXPECT_EQ(Saved("PlayerStrengthLv"), 15);
        EXPECT_EQ(Saved("TotalGold"), s.gold);
        EXPECT_EQ(Saved("TotalRuby"), s.jewels[0]);
        // Still 1 on every pass, because the boot inside Launch clears the recorded sounds.
        EXPECT_EQ(heard->Count("UpgradeFail"), 1);
        EXPECT_TRUE(Labels().empty());
    }
    // Exactly enough buys it.
    Launch({.levels = {15, 1, 1, 0, 0, 0}, .gold = 1500, .jewels = {15, 5, 0, 0, 0}});
    Open();
    EXPECT_TRUE(Buyable(Row::Strength));
    shop().UpgradeStrength();
    EXPECT_EQ(Saved("PlayerStrengthLv"), 16);
    EXPECT_EQ(Wallet(), (std::vector<int>{0, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(Buyable(Row::Strength)) << "the row's tint follows the emptied wallet";
}

TEST_F(StatShop, TheRedPotionsFirstLevelUnlocksTheRowForGood) {
    Launch({.levels = {1, 1, 1, 0, 0, 0}});
    Open();
    EXPECT_TRUE(ui().redPotionCoveringPanel->activeSelf());
    EXPECT_EQ(PriceShown(Row::RedPotion),
              (std::vector<std::string>{"Ruby", "10", "Emerald", "10", "3000"}));
    shop().UpgradeRedPotion();
    EXPECT_FALSE(ui().redPotionCoveringPanel->activeSelf());
    EXPECT_EQ(TextOf(ui().lvTexts[At(Row::RedPotion)]), "1");
    // The unlocking price was a special one. From level 1 on the row follows the usual steps, here
    // 1 x 3 rubies and 1 x 500 gold.
    EXPECT_EQ(PriceShown(Row::RedPotion), (std::vector<std::string>{"Ruby", "3", "500"}));
    EXPECT_EQ(Wallet(), (std::vector<int>{97000, 990, 990, 1000, 1000, 1000}));
    EXPECT_EQ(Labels(), (std::vector<std::string>{"_RedPotionLv\"1\""}));
    // Closing and opening again keeps it uncovered.
    shop().CloseStatShopPanel();
    // Gives the closing animation time to finish before the panel is opened again.
    runtime.RunSeconds(1);
    Open();
    EXPECT_FALSE(ui().redPotionCoveringPanel->activeSelf());
}

TEST_F(StatShop, APriceOfOneKindStillStoresAllFiveJewelTotals) {
    Launch({.levels = {5, 1, 1, 0, 0, 0}});
    // Launch has stored all five totals, so they are removed again and only the rubies put back.
    // The second boot then meets a store with four keys missing.
    for (const char* key : kJewelKeys) {
        engine::PlayerPrefs::DeleteKey(key);
    }
    engine::PlayerPrefs::SetInt("TotalRuby", 7);
    dw::Inventory::totalJewerly = {};  // as a fresh start of the app finds them
    Boot();
    Open();
    shop().UpgradeStrength();
    for (const char* key : kJewelKeys) {
        EXPECT_TRUE(engine::PlayerPrefs::HasKey(key)) << key;
    }
    // Level 5 costs 5 rubies and 500 gold: 7 - 5 = 2 and 100000 - 500 = 99500. The other four read
    // 0 and not -1, so the purchase has written them although it took nothing from them.
    EXPECT_EQ(Wallet(), (std::vector<int>{99500, 2, 0, 0, 0, 0}));
    runtime.RunSeconds(1);
    const std::array<std::string, 5> shown{"2", "0", "0", "0", "0"};
    for (std::size_t kind = 0; kind < shown.size(); ++kind) {
        EXPECT_EQ(TextOf(ui().jewerlyTexts[kind]), shown[kind]) << kind;
    }
}

TEST_F(StatShop, EachRowRaisesItsOwnLevelAndReportsIt) {
    Launch({.levels = {1, 1, 1, 0, 0, 0}});
    Open();
    shop().UpgradeStrength();
    shop().UpgradeHp();
    shop().UpgradePower();
    shop().UpgradeAttackPet();
    shop().UpgradeRedPotion();
    shop().UpgradeMatchless();
    for (std::size_t row = 0; row < kLevelKeys.size(); ++row) {
        // The first three rows start at level 1 and reach 2; the last three start at 0 and reach
        // 1.
        EXPECT_EQ(Saved(kLevelKeys[row]), row < 3 ? 2 : 1) << kLevelKeys[row];
    }
    // The labels have names of their own: strength reports as a shovel and invincibility as a blue
    // potion. They are compared letter for letter and in the order of the purchases.
    EXPECT_EQ(Labels(), (std::vector<std::string>{"_ShovelLv\"2\"", "_AmorLv\"2\"",
                                                  "_WeaponLv\"2\"", "_AttackPetLv\"1\"",
                                                  "_RedPotionLv\"1\"", "_BluePotionLv\"1\""}));
    EXPECT_EQ(heard->Count("UpgradeSuccess"), 6);
}

TEST_F(StatShop, TheHeroAndThePetChangeTheirLooksAtTheTenthLevels) {
    // One purchase takes each of the first three rows from 9 to 10, where the number at the end of
    // the sprite name goes from 0 to 1.
    Launch({.levels = {9, 9, 9, 0, 0, 0}});
    // Looks the sprite up on every call, so the same lambda serves before and after a purchase.
    auto lobbyPart = [this](dw::GameTag::Body part) {
        return ui().lobyPlayerImages[static_cast<std::size_t>(part)]->sprite();
    };
    EXPECT_EQ(lobbyPart(dw::GameTag::Body::Shovel), "HeroShovel0");
    EXPECT_FALSE(Shown(ui().attackPet.Get())) << "no pet before its first level";
    Open();
    shop().UpgradeStrength();
    EXPECT_EQ(lobbyPart(dw::GameTag::Body::Shovel), "HeroShovel1");
    EXPECT_EQ(lobbyPart(dw::GameTag::Body::BackShovel), "HeroShovel1");
    // Strength changes both shovel parts and leaves the head alone, which waits for health.
    EXPECT_EQ(lobbyPart(dw::GameTag::Body::Head), "HeroHead0");
    EXPECT_EQ(ui().shovelExampleImage->sprite(), "HeroShovel1");
    shop().UpgradeHp();
    EXPECT_EQ(lobbyPart(dw::GameTag::Body::Head), "HeroHead1");
    EXPECT_EQ(ui().playerImages[static_cast<std::size_t>(dw::GameTag::Body::Body)]->sprite(),
              "HeroBody1");
    EXPECT_EQ(ui().bodyExampleImage->sprite(), "HeroBody1");
    shop().UpgradePower();
    EXPECT_EQ(lobbyPart(dw::GameTag::Body::Weapon), "HeroWeapon1");
    EXPECT_EQ(ui().weaponExampleImage->sprite(), "HeroWeapon1");

    shop().UpgradeAttackPet();
    EXPECT_TRUE(Shown(ui().attackPet.Get())) << "the first level brings the pet to the lobby";
    EXPECT_EQ(ui().lobyAttackPetImages[0]->sprite(), "AttackPetHead0");
    // Sets the level directly to skip eight purchases; the next one then reaches 10 and changes
    // the pet's sprites.
    dw::PlayerStat::SetAttackPetLv(9);
    shop().UpgradeAttackPet();
    EXPECT_EQ(ui().lobyAttackPetImages[0]->sprite(), "AttackPetHead1");
    EXPECT_EQ(ui().attackPetImages[4]->sprite(), "AttackPetLeftWing1");
}

TEST_F(StatShop, TheButtonsPressLookMovesThePriceAndShowsTheHeldSprite) {
    Launch({});
    Open();
    engine::GameObject* button = runtime.Find("PowerUpgradeButton");
    // Asserted and not merely expected, because the next lines dereference the pointer.
    ASSERT_NE(button, nullptr);
    auto* look = button->GetComponent<dw::PowerUpgradeButton>();
    ASSERT_NE(look, nullptr);
    look->OnEventPointerDown();
    const std::size_t r = At(Row::Power);
    // Sprite 0 is the held look and sprite 1 the released one; the quit button below uses the same
    // order.
    EXPECT_EQ(ui().upButtonImages[r]->sprite(), ui().upButtonSprites[0]);
    // The price sinks by 1.5 along with its button, and the neighbouring row's price must stay
    // where it is.
    EXPECT_EQ(ui().priceRts[r]->transform().localPosition(), (engine::Vec3{0, -1.5f, 0}));
    EXPECT_EQ(ui().priceRts[At(Row::Hp)]->transform().localPosition(), (engine::Vec3{0, 0, 0}));
    look->OnEventPointUp();
    EXPECT_EQ(ui().upButtonImages[r]->sprite(), ui().upButtonSprites[1]);
    EXPECT_EQ(ui().priceRts[r]->transform().localPosition(), (engine::Vec3{0, 0, 0}));
    shop().ChangeQuitButton(true);
    EXPECT_EQ(ui().quitButtonImage->sprite(), ui().quitButtonSprites[0]);
    shop().ChangeQuitButton(false);
    EXPECT_EQ(ui().quitButtonImage->sprite(), ui().quitButtonSprites[1]);
}

TEST_F(StatShop, ClosingAnimatesThePanelAwayWithItsSound) {
    Launch({});
    Open();
    shop().CloseStatShopPanel();
    // Counted before any frame runs, so the sound has to come from the call itself and not from
    // the end of the animation.
    EXPECT_EQ(heard->Count("PopUpX"), 1);
    runtime.RunSeconds(1);
    EXPECT_FALSE(Shown(ui().statShopPanel.Get()));
}

TEST_F(StatShop, WithEveryRowAtItsCapOpeningLeavesTheTintsAlone) {
    Launch({.levels = {100, 100, 100, 55, 55, 55}, .gold = 0, .jewels = {0, 0, 0, 0, 0}});
    // With an empty wallet a row tinted by what can be paid would turn grey. White put on
    // beforehand and still there after the opening shows that capped rows are passed over.
    for (const auto& image : ui().upButtonImages) {
        image->SetColor(engine::Color::white());
    }
    Open();
    for (std::size_t r = 0; r < 6; ++r) {
        EXPECT_TRUE(MaxShown(static_cast<Row>(r))) << r;
        EXPECT_TRUE(Buyable(static_cast<Row>(r))) << "not greyed by the opening " << r;
    }
}

TEST_F(StatShop, BadStoredLevelsReadAsTheDefaultsAndTheShopSellsFromThere) {
    Launch({});
    // One bad value of each sort: text in place of a number, a level below the range, and two
    // above it, 80 over the pet's cap of 55 and 101 over the power cap of 100. The first three
    // rows fall back to 1, the pet to 0.
    engine::PlayerPrefs::SetString("PlayerStrengthLv", "twelve");
    engine::PlayerPrefs::SetInt("PlayerHealthLv", -4);
    engine::PlayerPrefs::SetInt("AttackPetLv", 80);
    engine::PlayerPrefs::SetInt("PlayerPowerLv", 101);
    // The first boot has already filled the static levels, so they are reset for the second boot
    // to take them from the store.
    dw::PlayerStat::ResetForNewRun();
    Boot();
    Open();
    EXPECT_EQ(TextOf(ui().lvTexts[At(Row::Strength)]), "1");
    EXPECT_EQ(TextOf(ui().lvTexts[At(Row::Hp)]), "1");
    EXPECT_EQ(TextOf(ui().lvTexts[At(Row::Power)]), "1");
    EXPECT_EQ(TextOf(ui().lvTexts[At(Row::AttackPet)]), "0");
    EXPECT_TRUE(ui().attackPetCoveringPanel->activeSelf());
    shop().UpgradeStrength();
    shop().UpgradeAttackPet();
    EXPECT_EQ(Saved("PlayerStrengthLv"), 2);
    EXPECT_EQ(Saved("AttackPetLv"), 1);
    // Strength at level 1 costs 100 gold and the pet's first level 3000, which leaves 96900.
    EXPECT_EQ(Saved("TotalGold"), 100000 - 100 - 3000);
}

// --- One change of the store ------------------------------------------------

// The level and the seven wallet totals go to the store as one
// transaction: a write that fails anywhere in it leaves none of them.
class FailingStore : public StatShop, public testing::WithParamInterface<int> {
protected:
    FailingStore() : StatShop(MakeStore()) {}
    // Static because it runs while the base class's argument is being evaluated, before this
    // object's own members exist. For the same reason the pointer it fills is a static member,
    // which each new fixture overwrites.
    static std::unique_ptr<engine::PreferenceStore> MakeStore() {
        auto store = std::make_unique<engine::test::FailingPreferenceStore>(
            platform::SqlitePreferenceStore::OpenInMemory());
        failing = store.get();
        return store;
    }
    inline static engine::test::FailingPreferenceStore* failing = nullptr;
};

TEST_P(FailingStore, AWriteFailingMidwaySavesNeitherTheLevelNorThePayment) {
    Launch({.levels = {15, 1, 1, 0, 0, 0}});
    Open();
    // The whole inner store is copied, so a stray change to any key would show, not just one to
    // the wallet.
    const auto before = failing->inner().All();
    const int writes = failing->writes();
    failing->FailWrite(GetParam());
    shop().UpgradeStrength();
    // The count is 7 whichever write fails, so the upgrade goes on issuing the rest and the
    // transaction as a whole decides what is kept.
    EXPECT_EQ(failing->writes() - writes, 7) << "the level, five jewels and the gold";
    EXPECT_EQ(failing->inner().All(), before) << "nothing of the upgrade is in the store";
    EXPECT_EQ(dw::PlayerStat::strengthLv(), 15);
    EXPECT_EQ(dw::Inventory::totalMoney[0], 100000);
    EXPECT_EQ(dw::Inventory::totalJewerly[0], 1000);
    EXPECT_EQ(dw::Inventory::totalJewerly[1], 1000);
    EXPECT_EQ(heard->Count("UpgradeFail"), 1);
    EXPECT_EQ(heard->Count("UpgradeSuccess"), 0);
    EXPECT_TRUE(Labels().empty());
    EXPECT_EQ(TextOf(ui().lvTexts[At(Row::Strength)]), "15");

    // The next try, with the store well again, saves all of it.
    shop().UpgradeStrength();
    // No new failure was ordered, so the second try goes through. Level 15 costs 1500 gold, 15
    // rubies and 5 emeralds: 98500, 985 and 995 remain.
    EXPECT_EQ(Saved("PlayerStrengthLv"), 16);
    EXPECT_EQ(Wallet(), (std::vector<int>{98500, 985, 995, 1000, 1000, 1000}));
}

// The end is exclusive: 0 to 6, one case for each of the seven writes. A further key saved with an
// upgrade means raising this and the count in the test.
INSTANTIATE_TEST_SUITE_P(EveryWrite, FailingStore, testing::Range(0, 7));

// Runs the purchase on an in-memory SQLite store, the kind that FailingStore wraps, with no
// failure injected.
class SqliteStore : public StatShop {
protected:
    SqliteStore() : StatShop(platform::SqlitePreferenceStore::OpenInMemory()) {}
};

TEST_F(SqliteStore, AnUpgradeIsSavedWhole) {
    Launch({.levels = {15, 1, 1, 0, 0, 0}});
    Open();
    shop().UpgradeStrength();
    EXPECT_EQ(Saved("PlayerStrengthLv"), 16);
    EXPECT_EQ(Wallet(), (std::vector<int>{98500, 985, 995, 1000, 1000, 1000}));
    EXPECT_EQ(heard->Count("UpgradeSuccess"), 1);
}

}  // namespace
