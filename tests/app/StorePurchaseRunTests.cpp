// The real program buying through the simulated store: a scripted purchase
// grants its goods, saves them and reports them; a run killed after the
// store delivered but before the grant was saved grants exactly once at the
// next launch; the sale twins sell inside the window only.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/SqlitePreferenceStore.h"
#include "platform/StoreLedger.h"
#include "tests/app/BinaryRun.h"
#include "tests/services/Quellan/QuellanTestServer.h"

namespace {

namespace fs = std::filesystem;
using dw::testing::BinaryRun;

// The cash shop's tab that holds a product's buy button.
std::string TabOf(const std::string& button) {
    if (button.starts_with("BuyDiamond") || button.starts_with("BuyGold")) {
        return "MoneyTab";
    }
    if (button.starts_with("BuyGemPack") || button.ends_with("Bag")) {
        return "JewerlyTab";
    }
    return "PackTab";
}

// Seeds a finished tutorial and the clock, opens the shop in the lobby, and
// on the product's tab presses its buy with the store scripted to succeed.
std::string BuyScript(const std::string& clock, const std::string& button) {
    return "pref set Tutorial bool true\n"
           "clock " +
           clock +
           "\n"
           "until-scene 1\n"
           "wait 1\n"
           "tap TitleManager::TapToStart\n"
           "wait 2.5\n"
           "tap CashShopButton\n"
           "wait 0.5\n"
           "tap " +
           TabOf(button) +
           "\n"
           "store success\n"
           "tap " +
           button +
           "\n"
           "frames 1\n"
           "dump {dir}/dialog.json\n"
           "wait 1\n"
           "dump {dir}/bought.json\n"
           "wait 2.5\n"
           "dump {dir}/counted.json\n";
}

// The lines of the data dir's event log naming an attribution event.
int EventsNamed(const fs::path& data, const std::string& name) {
    std::istringstream log(platform::test::ReadFile(data / "sdk_events.jsonl"));
    int n = 0;
    for (std::string line; std::getline(log, line);) {
        const auto j = nlohmann::json::parse(line, nullptr, false);
        n += j.is_object() && j.value("name", "") == name ? 1 : 0;
    }
    return n;
}

int Occurrences(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        ++n;
    }
    return n;
}

TEST(StorePurchaseRun, ScriptedPurchaseGrantsSavesAndReportsItsGoods) {
    BinaryRun run;
    ASSERT_EQ(run.RunScript(BuyScript("2026-12-27T10:00:00+00:00", "BuyGemPack1") + "quit\n"), 0)
        << run.Errors();
    const auto dialog = run.Dump("dialog");
    EXPECT_TRUE(dw::testing::HasActiveObject(dialog, "StoreDialog"));
    EXPECT_EQ(dialog["store"]["dialog"], "dunewarden_gemPack1");

    const auto bought = run.Dump("bought");
    const auto& wallet = bought["wallet"];
    EXPECT_EQ(wallet["ruby"], 1 + 325);  // a fresh wallet holds one ruby
    EXPECT_EQ(wallet["emerald"], 305);
    EXPECT_EQ(wallet["sapphire"], 280);
    EXPECT_EQ(wallet["amethyst"], 0);
    EXPECT_EQ(wallet["diamond"], 0);
    EXPECT_EQ(bought["prefs"]["TotalRuby"], 326);
    EXPECT_EQ(bought["prefs"]["TotalEmerald"], 305);
    EXPECT_EQ(bought["prefs"]["TotalSapphire"], 280);
    ASSERT_EQ(bought["store"]["ledger"].size(), 1u);
    EXPECT_EQ(bought["store"]["ledger"][0]["productId"], "dunewarden_gemPack1");
    EXPECT_EQ(bought["store"]["ledger"][0]["acknowledged"], true);
    EXPECT_FALSE(dw::testing::HasActiveObject(bought, "StoreDialog"));
    // The purchase's icons are still on their way.
    EXPECT_EQ(bought["cashShop"]["effects"], nlohmann::json::array({"JewerlyPack1"}));

    // A second after the grant the labels count up to the new totals.
    const auto counted = run.Dump("counted");
    EXPECT_EQ(counted["cashShop"]["effects"], nlohmann::json::array());
    EXPECT_EQ(counted["cashShop"]["labels"],
              (nlohmann::json{"100", "0", "326", "305", "280", "0", "0"}));

    const fs::path data = run.Dir() / "data";
    EXPECT_EQ(EventsNamed(data, "Dunewarden_Buy_Gem Pack1"), 1);
    EXPECT_EQ(EventsNamed(data, "Dunewarden_Buy_PurchaseCount"), 1);
    // The purchase reached the maker's tracker, which (with no install
    // identity on a fresh data dir) says why it sends nothing.
    EXPECT_EQ(Occurrences(run.Errors(), "Can NOT trigger Event. UUID is NOT exist"), 1);
}

// With the maker's server reachable (the local test server), the granted
// purchase is reported to it by its product code.
TEST(StorePurchaseRun, GrantedPurchaseIsReportedToTheMakersServer) {
    using Route = dw::testing::QuellanTestServer::Route;
    dw::testing::QuellanTestServer server;
    ASSERT_TRUE(server.ok());
    // No promotion: its view would cover the lobby's buttons.
    server.Script(Route::Access,
                  {.body = R"({"interstitialInterval":60,"extraData":{"event":"none"}})"});
    BinaryRun run;
    const std::string options = "--quellan HOST=" + server.host() + " --quellan CA_PATH='" +
                                server.caPath().string() + "' --quellan GAME_ID=7";
    // The finished tutorial is seeded before the lobby loads.
    const std::string script = "pref set Tutorial bool true\nwait 0.5\nuntil-network-idle 20\n" +
                               BuyScript("2026-12-27T10:00:00+00:00", "BuyOpalBag") +
                               "until-network-idle 20\nquit\n";
    ASSERT_EQ(run.RunScript(script, options), 0) << run.Errors();
    const auto bought = run.Dump("bought");
    EXPECT_EQ(bought["wallet"]["opal"], 250);
    const auto reports = server.Requests(Route::Purchase);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].path.ends_with("/p/dunewarden_opal_bag")) << reports[0].path;
}

// The program started in the background on `data`; killed with SIGKILL.
class Child {
public:
    Child(const fs::path& data, const fs::path& script, const fs::path& errors) {
        const std::string binary = std::string(DW_BINARY_DIR) + "/app/dunewarden";
        std::vector<std::string> args = {binary,       "--headless",  "--seed",   "3",
                                         "--data-dir", data.string(), "--script", script.string()};
        pid_ = fork();
        if (pid_ == 0) {
            const int fd = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd >= 0) {
                dup2(fd, 2);
            }
            std::vector<char*> argv;
            for (auto& a : args) {
                argv.push_back(a.data());
            }
            argv.push_back(nullptr);
            execv(binary.c_str(), argv.data());
            _exit(127);
        }
    }
    ~Child() { Kill(); }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    void Kill() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            int status = 0;
            waitpid(pid_, &status, 0);
            pid_ = -1;
        }
    }

private:
    pid_t pid_ = -1;
};

// Waits (real time, for another process) until `file` exists.
bool AwaitFile(const fs::path& file) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!fs::exists(file) && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return fs::exists(file);
}

TEST(StorePurchaseRun, KilledBeforeTheGrantWasSavedGrantsOnceAtTheNextLaunch) {
    BinaryRun run;
    const fs::path data = run.Dir() / "data";
    fs::create_directories(data);
    {
        // Another copy holds the preference store: the grant the first run
        // makes cannot be saved, so the store's delivery stays pending.
        auto holder = platform::SqlitePreferenceStore::Open(
            data / platform::SqlitePreferenceStore::kFileName);
        holder->Set("Tutorial", true);
        const fs::path script = run.Dir() / "killed.txt";
        std::string text = BuyScript("2026-12-27T10:00:00+00:00", "BuyDiamond5") + "wait 100000\n";
        for (auto at = text.find("{dir}"); at != std::string::npos; at = text.find("{dir}")) {
            text.replace(at, 5, run.Dir().string());
        }
        platform::test::WriteFile(script, text);
        Child child(data, script, run.Dir() / "killed-stderr.txt");
        // Once the next dump starts, "bought" is written whole.
        ASSERT_TRUE(AwaitFile(run.Dir() / "counted.json"))
            << platform::test::ReadFile(run.Dir() / "killed-stderr.txt");
        child.Kill();
    }
    const auto killed = run.Dump("bought");
    ASSERT_EQ(killed["store"]["ledger"].size(), 1u);
    EXPECT_EQ(killed["store"]["ledger"][0]["acknowledged"], false);
    EXPECT_EQ(killed["wallet"]["diamond"], 3000);  // shown, not kept
    platform::StoreLedger ledger(data / platform::StoreLedger::kFileName);
    ASSERT_EQ(ledger.Unacknowledged().size(), 1u);
    // The killed run showed and reported the grant it could not keep.
    EXPECT_EQ(EventsNamed(data, "Dunewarden_Buy_Diamond5"), 1);

    const std::string relaunch =
        "until-scene 1\n"
        "wait 2\n"
        "dump {dir}/relaunched.json\n"
        "quit\n";
    ASSERT_EQ(run.RunScript(relaunch), 0) << run.Errors();
    const auto after = run.Dump("relaunched");
    EXPECT_EQ(after["wallet"]["diamond"], 3000);
    EXPECT_EQ(after["prefs"]["TotalDiamond"], 3000);
    EXPECT_EQ(after["store"]["ledger"][0]["acknowledged"], true);
    EXPECT_EQ(EventsNamed(data, "Dunewarden_Buy_Diamond5"), 2);

    // Nothing is delivered or granted again later.
    ASSERT_EQ(run.RunScript(relaunch), 0) << run.Errors();
    EXPECT_EQ(run.Dump("relaunched")["prefs"]["TotalDiamond"], 3000);
    EXPECT_EQ(EventsNamed(data, "Dunewarden_Buy_Diamond5"), 2);
}

TEST(StorePurchaseRun, SaleTwinsSellAtEightInTheEveningAndNotAtSevenToSeven) {
    struct Case {
        const char* clock;
        const char* product;
        const char* event;
    };
    const Case cases[] = {
        {"2026-12-27T20:00:00+00:00", "dunewarden_saleRuby_bag", "Dunewarden_Buy_SaleRuby"},
        {"2026-12-27T18:59:00+00:00", "dunewarden_ruby_bag", "Dunewarden_Buy_Ruby"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clock);
        BinaryRun run;
        ASSERT_EQ(run.RunScript(BuyScript(c.clock, "BuyRubyBag") + "quit\n"), 0) << run.Errors();
        const auto bought = run.Dump("bought");
        EXPECT_EQ(bought["cashShop"]["saleTime"], std::string(c.clock).substr(11, 2) == "20");
        ASSERT_EQ(bought["store"]["ledger"].size(), 1u);
        EXPECT_EQ(bought["store"]["ledger"][0]["productId"], c.product);
        EXPECT_EQ(bought["wallet"]["ruby"], 1 + 325);
        EXPECT_EQ(EventsNamed(run.Dir() / "data", c.event), 1);
    }
}

TEST(StorePurchaseRun, LedgerThatDoesNotParseIsKeptAsideAndTheStoreStartsEmpty) {
    BinaryRun run;
    const fs::path data = run.Dir() / "data";
    fs::create_directories(data);
    platform::test::WriteFile(data / platform::StoreLedger::kFileName, "{\"purchases\": [1, ");
    ASSERT_EQ(run.RunScript(BuyScript("2026-12-27T10:00:00+00:00", "BuyDiamond2") + "quit\n"), 0)
        << run.Errors();
    EXPECT_EQ(platform::test::ReadFile(
                  data / (std::string(platform::StoreLedger::kFileName) + ".corrupt-1")),
              "{\"purchases\": [1, ");
    const auto bought = run.Dump("bought");
    ASSERT_EQ(bought["store"]["ledger"].size(), 1u);
    EXPECT_EQ(bought["wallet"]["diamond"], 350);
}

}  // namespace
