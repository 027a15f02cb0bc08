// The real program's settings panel: its restore gives back, in a fresh
// data directory, a no-ads pack bought in an earlier one (the store
// account's ledger outlives the game's data), once, never a consumable, and
// a failed restore says so and changes nothing; its privacy button reopens
// the privacy popup in a consent region and is hidden elsewhere.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/StoreLedger.h"
#include "tests/app/BinaryRun.h"
#include "tests/services/Quellan/QuellanTestServer.h"

namespace {

namespace fs = std::filesystem;
using dw::testing::BinaryRun;
using nlohmann::json;

// Seeds a finished tutorial, reaches the lobby past its title.
constexpr const char* kToLobby =
    "pref set Tutorial bool true\n"
    "until-scene 1\n"
    "wait 1\n"
    "tap TitleManager::TapToStart\n"
    "wait 2.5\n";
// There: the state before, then the settings panel opened.
constexpr const char* kOpenSettings =
    "dump {dir}/before.json\n"
    "tap SettingButton\n"
    "wait 0.6\n";

// The single quotes keep a path with spaces together as one argument of the program's command
// line.
std::string LedgerOption(const fs::path& ledger) {
    return "--store-ledger '" + ledger.string() + "'";
}

// A store account beside the run's data directory that bought `products`
// in another one, each purchase acknowledged there; its ledger option.
std::string AccountOwning(const BinaryRun& run, std::initializer_list<const char*> products) {
    // The account sits beside the run's data directory, not inside it, so the game's own saved
    // data starts empty and the pack can be learnt of only through the ledger option.
    const fs::path account = run.Dir() / "account.json";
    // The ledger object ends with this function, before the caller launches the program, so the
    // test and the game never hold the account at the same time.
    platform::StoreLedger made(account);
    for (const char* product : products) {
        // Products enter the ledger in the order given; the tests rely on it for the transaction
        // number in the granted keys and for the order of names in the notice.
        made.Acknowledge(made.Add(product).transactionId);
    }
    return LedgerOption(account);
}

// Two runs with a directory each: the first buys a lasting pack and a consumable, the second gets
// nothing of the first but its ledger file. Balances are compared with the fresh run's own dump
// from before the restore, so the starting amounts don't matter.
TEST(SettingsRestoreRun, ANoAdsPackBoughtInAnEarlierDataDirectoryComesBackOnceInAFreshOne) {
    BinaryRun earlier;
    // Each purchase has its own "store success" line ahead of the tap that buys.
    ASSERT_EQ(earlier.RunScript(std::string(kToLobby) + "tap CashShopButton\n"
                                                        "wait 0.5\n"
                                                        "store success\n"
                                                        "tap BuyNoAdsPack\n"
                                                        "wait 1\n"
                                                        "tap JewerlyTab\n"
                                                        "store success\n"
                                                        "tap BuyGemPack1\n"
                                                        "wait 1\n"
                                                        "dump {dir}/bought.json\n"),
              0)
        << earlier.Errors();
    const json bought = earlier.Dump("bought");
    // The size is asserted first because the next checks index both entries. Their order matters
    // further down: the no-ads pack is purchase 1 and the gem pack purchase 2, which gives the
    // keys ending in SIM.1 and SIM.2.
    ASSERT_EQ(bought["store"]["ledger"].size(), 2u);
    EXPECT_EQ(bought["store"]["ledger"][0]["productId"], "dunewarden_noads_pack");
    EXPECT_EQ(bought["store"]["ledger"][1]["productId"], "dunewarden_gemPack1");
    const fs::path account = earlier.Dir() / "data" / platform::StoreLedger::kFileName;

    BinaryRun fresh;
    // The first dump comes two frames after the tap, while the store has yet to answer; the next
    // follows 0.6 s later, with the answer in. The second tap then repeats the restore in the same
    // session, where the pack is already owned.
    ASSERT_EQ(fresh.RunScript(std::string(kToLobby) + kOpenSettings +
                                  "tap RestoreButton\n"
                                  "frames 2\n"
                                  "dump {dir}/asked.json\n"
                                  "wait 0.6\n"
                                  "dump {dir}/restored.json\n"
                                  "wait 3\n"
                                  "tap RestoreButton\n"
                                  "wait 0.7\n"
                                  "dump {dir}/again.json\n",
                              LedgerOption(account)),
              0)
        << fresh.Errors();
    const json before = fresh.Dump("before");
    // Indexing a discarded value would throw, so a dump that could not be read has to stop the
    // test here with a clear failure.
    ASSERT_FALSE(before.is_discarded());
    EXPECT_FALSE(before["cashShop"]["noAds"]);
    const json asked = fresh.Dump("asked");
    EXPECT_TRUE(asked["store"]["restoring"]) << "the store answers later";
    EXPECT_TRUE(asked["settings"]["restoreNotice"].is_null());
    // Absent keys are asked for with contains(), since operator[] on a const json must not be
    // given a missing key.
    EXPECT_FALSE(asked["prefs"].contains("NoAds"));

    const json restored = fresh.Dump("restored");
    EXPECT_EQ(restored["settings"]["restoreNotice"], "Restored: No Ads Pack");
    EXPECT_EQ(restored["prefs"]["NoAds"], true);
    EXPECT_EQ(restored["prefs"]["NoAdsPackBuy"], true);
    EXPECT_EQ(restored["prefs"]["IapGranted_SIM.1"], true);
    EXPECT_TRUE(restored["cashShop"]["noAds"]);
    // The pack's contents come back with it: 200 diamonds and 5000 gold on top of whatever the
    // fresh wallet held.
    EXPECT_EQ(restored["wallet"]["diamond"], before["wallet"]["diamond"].get<int>() + 200);
    EXPECT_EQ(restored["wallet"]["gold"], before["wallet"]["gold"].get<int>() + 5000);
    // The gem pack was used up by its grant: it does not come back.
    EXPECT_EQ(restored["wallet"]["ruby"], before["wallet"]["ruby"]);
    EXPECT_FALSE(restored["prefs"].contains("IapGranted_SIM.2"));

    const json again = fresh.Dump("again");
    EXPECT_EQ(again["settings"]["restoreNotice"], "Nothing new to restore.");
    // The whole wallet is compared, so a second grant of any currency would show.
    EXPECT_EQ(again["wallet"], restored["wallet"]);
    EXPECT_EQ(fresh.GameErrors().find("[error]"), std::string::npos) << fresh.Errors();

    // Kept: the next launch on the fresh data directory has no ads.
    ASSERT_EQ(fresh.RunScript(std::string(kToLobby) + "dump {dir}/next.json\n"), 0)
        << fresh.Errors();
    // This launch was given no ledger option, so the missing ads can come only from what the
    // restore saved in the fresh data directory.
    const json next = fresh.Dump("next");
    EXPECT_TRUE(next["cashShop"]["noAds"]);
    // The second entry is the no-ads pack; the first, the starter pack, was never bought and stays
    // on sale.
    EXPECT_EQ(next["cashShop"]["soldOut"], json::array({false, true}));
    EXPECT_EQ(next["wallet"]["diamond"], restored["wallet"]["diamond"]);
}

TEST(SettingsRestoreRun, AFailedRestoreSaysSoAndChangesNothing) {
    BinaryRun run;
    // The account does own a restorable pack, so an unchanged wallet is owed to the failure and
    // not to an empty ledger.
    const std::string account = AccountOwning(run, {"dunewarden_noads_pack"});
    ASSERT_EQ(run.RunScript(std::string(kToLobby) + kOpenSettings +
                                "store restore-fail Unknown\n"
                                "tap RestoreButton\n"
                                "wait 0.7\n"
                                "dump {dir}/failed.json\n",
                            account),
              0)
        << run.Errors();
    const json before = run.Dump("before");
    const json failed = run.Dump("failed");
    ASSERT_FALSE(failed.is_discarded());
    EXPECT_EQ(failed["settings"]["restoreNotice"], "The restore failed. Try again later.");
    EXPECT_FALSE(failed["store"]["restoring"]);
    EXPECT_EQ(failed["wallet"], before["wallet"]);
    EXPECT_FALSE(failed["cashShop"]["noAds"]);
    // The same three keys that a successful restore writes.
    for (const char* key : {"NoAds", "NoAdsPackBuy", "IapGranted_SIM.1"}) {
        EXPECT_FALSE(failed["prefs"].contains(key)) << key;
    }
}

// The notice speaks the game's language.
TEST(SettingsRestoreRun, InKoreanTheNoticeNamesTheRestoredPacksInKorean) {
    BinaryRun run;
    const std::string account =
        AccountOwning(run, {"dunewarden_starter_pack", "dunewarden_noads_pack"});
    ASSERT_EQ(run.RunScript(std::string("language korean\n") + kToLobby + kOpenSettings +
                                "tap RestoreButton\n"
                                "wait 0.7\n"
                                "dump {dir}/restored.json\n",
                            account),
              0)
        << run.Errors();
    const json restored = run.Dump("restored");
    // Both names stand in one notice, joined by a comma, in the order of the ledger's purchases.
    EXPECT_EQ(restored["settings"]["restoreNotice"], "복원 완료: 스타터 팩, 광고 제거 팩");
    EXPECT_EQ(restored["cashShop"]["soldOut"], json::array({true, true}));
}

// The fixture is itself the run, so tests call RunScript() and Dump() directly. GoogleTest builds
// a new fixture for each test, so each has its own server and its request count starts at zero.
class SettingsPrivacyRun : public ::testing::Test, protected BinaryRun {
protected:
    using Route = dw::testing::QuellanTestServer::Route;

    void SetUp() override {
        // A fatal failure in SetUp() keeps the test body from running without a server.
        ASSERT_TRUE(server.ok());
        // No promotion: its view would cover the lobby's buttons.
        server.Script(Route::Access,
                      {.body = R"({"interstitialInterval":60,"extraData":{"event":"none"}})"});
    }
    std::string Options(const std::string& region) const {
        // The game id and region given here return in the policy request's query, as gameId=7 and
        // cc=DE.
        return "--quellan HOST=" + server.host() + " --quellan CA_PATH='" +
               server.caPath().string() + "' --quellan GAME_ID=7 --region " + region;
    }
    // Consent given at an earlier launch: the first screen asks nothing.
    std::string ToSettings() const {
        // The preferences come first, before the title screen could ask for consent. The settings
        // dump is taken before any tap on the privacy button, so it shows the panel untouched.
        return "pref set GDPRAgreement int 1\n"
               "pref set Tutorial bool true\n"
               "wait 0.5\n"
               "until-network-idle 20\n"
               "until-scene 1\n"
               "wait 1\n"
               "tap TitleManager::TapToStart\n"
               "wait 2.5\n"
               "until-network-idle 20\n"
               "tap SettingButton\n"
               "wait 0.6\n"
               "dump {dir}/settings.json\n";
    }

    dw::testing::QuellanTestServer server;
};

TEST_F(SettingsPrivacyRun, InAConsentRegionThePrivacyButtonReopensThePopup) {
    // The short wait after the tap lets the policy request start; without it the network could
    // still count as idle and the script would move on too early.
    ASSERT_EQ(RunScript(ToSettings() + "tap PrivacyButton\n"
                                       "wait 0.2\n"
                                       "until-network-idle 20\n"
                                       "wait 1\n"
                                       "dump {dir}/reopened.json\n",
                        Options("DE")),
              0)
        << Errors();
    const json settings = Dump("settings");
    ASSERT_FALSE(settings.is_discarded());
    EXPECT_TRUE(settings["settings"]["privacyButton"]);
    // The popup is not up yet, so its showing in the later dump is the button's doing.
    EXPECT_FALSE(settings["privacy"]["showing"]);
    const json reopened = Dump("reopened");
    EXPECT_TRUE(reopened["privacy"]["showing"]);
    EXPECT_EQ(reopened["privacy"]["text"], "We keep your install id only.");
    // The only policy request is the reopened popup's.
    const auto asked = server.Requests(Route::Privacy);
    // One request in the whole run also proves that the launch itself asked for no policy. The
    // assert guards the index below.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].query, "gameId=7&cc=DE&version=0");
}

TEST_F(SettingsPrivacyRun, OutsideTheConsentRegionsThePrivacyButtonIsHidden) {
    ASSERT_EQ(RunScript(ToSettings(), Options("US")), 0) << Errors();
    const json settings = Dump("settings");
    ASSERT_FALSE(settings.is_discarded());
    // The panel must be open, or a hidden button would prove nothing.
    EXPECT_TRUE(settings["settings"]["open"]);
    EXPECT_FALSE(settings["settings"]["privacyButton"]);
    // The button is looked for among the active objects too, besides the panel's own flag.
    EXPECT_FALSE(dw::testing::HasActiveObject(settings, "PrivacyButton"));
}

}  // namespace
