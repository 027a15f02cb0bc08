// The settings panel's restore in the real lobby, on the simulated store:
// what the player's store account owns for good comes back once into a
// data directory that does not hold it, a consumable never does, and the
// player is told how it ended.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/PlayerPrefs.h"
#include "game/services/AdManager.h"
#include "game/shell/SettingManager.h"
#include "game/shop/IapManager.h"
#include "game/shop/RestoreNotice.h"
#include "game/shop/StoreProductShop.h"
#include "platform/StoreLedger.h"
#include "tests/platform/TempDir.h"
#include "tests/shop/ShopRig.h"

namespace {

using dw::IapManager;
using dw::RestoreNotice;
using dw::testing::ShopRig;

// Ids as the ledger stores them. The notice names the packs by other words, so a case pairs an id
// such as this one with a text like "Starter Pack".
constexpr const char* kStarter = "dunewarden_starter_pack";
constexpr const char* kNoAds = "dunewarden_noads_pack";
constexpr const char* kDiamond2 = "dunewarden_diamond2";

// What the restore's notice on the settings panel shows, or "" while it is
// hidden.
std::string NoticeShown() {
    // Three states give the same empty string: no notice object, a notice without its text, and a
    // text that is inactive itself or under an inactive parent. An expected "" therefore does not
    // prove that the notice exists, only that the player sees nothing.
    const RestoreNotice* notice = RestoreNotice::instance.Get();
    const engine::Text* line = notice != nullptr ? notice->text.Get() : nullptr;
    return line != nullptr && line->gameObject().activeInHierarchy() ? line->text() : "";
}

// Opens the settings panel and presses its restore.
void PressRestore(ShopRig& rig) {
    // The pointer is used without a check, so the rig must have launched a lobby holding a
    // SettingManager before this is called.
    dw::SettingManager* settings = dw::SettingManager::instance.Get();
    settings->OpenSettingPanel();
    rig.runtime.RunFrames(1);
    settings->OnClickRestoreButton();
}

// One row of the table below. The rows use designated initializers, so their fields must keep the
// order declared here, and whatever a row leaves out is empty, false or null. A row must set
// notice, because the test compares it with a string and a null pointer cannot be compared so.
struct Case {
    // Becomes the ending of the generated test name, so it has to be unique in the table and made
    // of letters and digits without spaces.
    const char* name;
    // The account's purchases, all acknowledged by the data directory that
    // bought them.
    std::vector<const char*> ledger;
    // Saved in this data directory before the launch.
    std::vector<const char*> savedFlags;
    // The two failures strike at different points: storeFails makes the store answer the restore
    // with an error, while saveFails lets the store answer and makes the preferences stop keeping
    // what is written.
    bool storeFails = false;
    bool saveFails = false;
    const char* notice;
    int diamonds;  // diamonds granted
    // Whether the restore itself should switch ads off. A player who already had none before the
    // press passes either way.
    bool noAds;
    std::vector<const char*> grantedIds;  // transactions the restore marks granted
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class StoreRestore : public ::testing::TestWithParam<Case> {};

TEST_P(StoreRestore, GrantsWhatTheAccountOwnsForGoodOnceAndSaysWhatCameBack) {
    const Case& c = GetParam();
    platform::test::TempDir dir;
    const auto ledgerFile = dir.path() / platform::StoreLedger::kFileName;
    {
        // Written in a scope of its own so that this ledger object is gone before the rig's store
        // opens the same file. Each purchase is acknowledged, since the store delivers
        // unacknowledged ones again at start and the launch would then grant them before the
        // restore is pressed.
        platform::StoreLedger made(ledgerFile);
        for (const char* product : c.ledger) {
            const std::string tid = made.Add(product).transactionId;
            made.Acknowledge(tid);
        }
    }
    auto prefs = std::make_unique<dw::testing::FlakyPreferenceStore>();
    // The rig takes ownership below, and this plain pointer keeps the switch reachable. It is
    // valid only as long as the rig lives.
    auto* flaky = prefs.get();
    for (const char* key : c.savedFlags) {
        prefs->Set(key, true);
    }
    ShopRig rig(std::move(prefs), ledgerFile);
    rig.SetLocalTime(10, 0, 0);
    rig.Launch();
    // With no controller the press would end in the not-ready notice, and the later checks would
    // fail for a misleading reason.
    ASSERT_NE(IapManager::m_StoreController, nullptr);
    // Taken after the launch, so that the difference counts only what the restore adds.
    const auto before = ShopRig::Totals();
    const bool noAdsBefore = dw::AdManager::IsNoAds();
    if (c.storeFails) {
        rig.store->FailNextRestore(engine::StorePurchaseFailure::Unknown);
    }
    // Switched off only now: the saved flags and anything the launch writes are still kept, and
    // just the saves made by the restore are lost.
    flaky->keeps = !c.saveFails;

    PressRestore(rig);
    rig.runtime.RunFrames(1);
    EXPECT_TRUE(IapManager::instance.Get()->restoring()) << "the store answers on a later frame";
    EXPECT_EQ(NoticeShown(), "");
    rig.runtime.RunSeconds(0.7);

    EXPECT_FALSE(IapManager::instance.Get()->restoring());
    EXPECT_EQ(NoticeShown(), c.notice);
    const auto after = ShopRig::Totals();
    // Index 1 is the diamond total. For the case with both packs the difference is 220 + 200 =
    // 420, and the two diamond2 purchases in the same ledger add nothing.
    EXPECT_EQ(after[1] - before[1], c.diamonds);
    EXPECT_EQ(dw::AdManager::IsNoAds(), c.noAds || noAdsBefore);
    // Marked granted: the restored transactions and those marked before.
    for (const auto& e : rig.store->ledger().entries()) {
        // Comparing a const char* with a std::string compares the text, not the address, so equal
        // literals from different places match.
        const auto named = [&](const std::vector<const char*>& list, const std::string& what) {
            return std::find(list.begin(), list.end(), what) != list.end();
        };
        // Transactions are numbered in ledger order. With diamond2, starter, diamond2 and no-ads
        // the ids run from SIM.1 to SIM.4, and only SIM.2 and SIM.4 may be marked. A mark saved
        // before the launch, such as IapGranted_SIM.1, has to survive as well.
        const bool marked = named(c.grantedIds, e.transactionId) ||
                            named(c.savedFlags, "IapGranted_" + e.transactionId);
        if (!c.saveFails) {
            EXPECT_EQ(IapManager::WasGranted(e.transactionId), marked) << e.transactionId;
        }
    }
    // Both keys matter to a later launch: one keeps the ads off, the other keeps the pack from
    // counting as unsold. They are not expected when the saves fail.
    if (c.noAds && !c.saveFails) {
        EXPECT_TRUE(engine::PlayerPrefs::GetBool(dw::AdManager::kNoAdsKey, false));
        EXPECT_TRUE(engine::PlayerPrefs::GetBool("NoAdsPackBuy", false));
    }
    // The notice goes after a few seconds.
    rig.runtime.RunSeconds(RestoreNotice::kShowSeconds);
    // The notice appeared at some point within the 0.7 seconds above, so a full showing time
    // counted from here surely reaches past its end.
    EXPECT_EQ(NoticeShown(), "");
}

// The rows separate the reasons for granting nothing: a marked transaction and a pack flag each
// suffice alone. When one pack was bought twice, the first purchase grants 220 and SIM.2 stays
// unmarked, because the pack is owned by then. When the grant cannot be saved, the 200 diamonds
// are in the totals although the player is told that the restore failed.
INSTANTIATE_TEST_SUITE_P(Cases, StoreRestore,
                         ::testing::Values(Case{.name = "NoAdsPackFromAnotherDataDirectory",
                                                .ledger = {kNoAds},
                                                .notice = "Restored: No Ads Pack",
                                                .diamonds = 200,
                                                .noAds = true,
                                                .grantedIds = {"SIM.1"}},
                                           Case{.name = "BothPacksAmongConsumables",
                                                .ledger = {kDiamond2, kStarter, kDiamond2, kNoAds},
                                                .notice = "Restored: Starter Pack, No Ads Pack",
                                                .diamonds = 220 + 200,
                                                .noAds = true,
                                                .grantedIds = {"SIM.2", "SIM.4"}},
                                           Case{.name = "OnlyAConsumable",
                                                .ledger = {kDiamond2},
                                                .notice = "Nothing new to restore.",
                                                .diamonds = 0,
                                                .noAds = false},
                                           Case{.name = "TransactionGrantedHereBefore",
                                                .ledger = {kNoAds},
                                                .savedFlags = {"IapGranted_SIM.1"},
                                                .notice = "Nothing new to restore.",
                                                .diamonds = 0,
                                                .noAds = false},
                                           Case{.name = "PackSoldOutHereUnderAnotherTransaction",
                                                .ledger = {kNoAds},
                                                .savedFlags = {"NoAdsPackBuy"},
                                                .notice = "Nothing new to restore.",
                                                .diamonds = 0,
                                                .noAds = false},
                                           Case{.name = "TheSamePackTwiceInTheAccount",
                                                .ledger = {kStarter, kStarter},
                                                .notice = "Restored: Starter Pack",
                                                .diamonds = 220,
                                                .noAds = false,
                                                .grantedIds = {"SIM.1"}},
                                           Case{.name = "NothingInTheAccount",
                                                .notice = "Nothing new to restore.",
                                                .diamonds = 0,
                                                .noAds = false},
                                           Case{.name = "TheStoreFails",
                                                .ledger = {kNoAds},
                                                .storeFails = true,
                                                .notice = "The restore failed. Try again later.",
                                                .diamonds = 0,
                                                .noAds = false},
                                           Case{.name = "TheGrantCannotBeSaved",
                                                .ledger = {kNoAds},
                                                .saveFails = true,
                                                .notice = "The restore failed. Try again later.",
                                                .diamonds = 200,  // shown for this launch, not kept
                                                .noAds = true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Before the store answered its start nothing is asked of it: the player
// hears that the store is not ready.
TEST(StoreRestoreStart, BeforeTheStoreIsReadyThePlayerIsToldSo) {
    // The text is read 0.7 seconds after the press, so it must still be showing then, and the
    // refused press must not leave a restore marked as running.
    ShopRig rig;
    rig.SetLocalTime(10, 0, 0);
    rig.Launch(false);
    ASSERT_EQ(IapManager::m_StoreController, nullptr);
    PressRestore(rig);
    rig.runtime.RunSeconds(0.7);
    EXPECT_EQ(NoticeShown(), "The store is not ready yet. Try again soon.");
    EXPECT_FALSE(IapManager::instance.Get()->restoring());
}

// After a run the lobby is built again and its service copy goes; the
// first service grants through the new lobby's products.
TEST(StoreRestoreStart, ALaterLobbysProductsTakeTheRestore) {
    // The restore is pressed only after the lobby was loaded a second time, so a service still
    // holding on to the first lobby's products would fail here.
    platform::test::TempDir dir;
    const auto ledgerFile = dir.path() / platform::StoreLedger::kFileName;
    {
        platform::StoreLedger made(ledgerFile);
        made.Acknowledge(made.Add(kNoAds).transactionId);
    }
    ShopRig rig(nullptr, ledgerFile);
    rig.SetLocalTime(10, 0, 0);
    rig.Launch();
    rig.runtime.LoadScene(1);
    // Gives the new lobby's own IapManager time to destroy itself. The assertion below makes sure
    // that only one is left to answer the press.
    rig.runtime.RunFrames(3);
    ASSERT_EQ(rig.runtime.FindObjectsOfType<IapManager>().size(), 1u);
    PressRestore(rig);
    rig.runtime.RunSeconds(0.7);
    EXPECT_EQ(NoticeShown(), "Restored: No Ads Pack");
    EXPECT_TRUE(dw::AdManager::IsNoAds());
    // The sold-out state is static, shared by the products of both lobbies. Slot 1 has to follow
    // the No Ads Pack, the only thing in this ledger.
    EXPECT_TRUE(dw::StoreProductShop::isSoldOut[1]);
}

}  // namespace
