/*
 * Drives the simulated shop through whole runs: start, purchase, restart and restore. Rig sets up
 * a runtime with the store and a Listener; the tests queue answers through script lines, ask the
 * store for something, let the runtime run and compare the lines the Listener heard. Answers
 * arrive while the runtime runs, so a request must be followed by RunSeconds or RunFrames before
 * its answer is checked. A restart is a new Rig on the same ledger file.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/ScriptDriver.h"
#include "platform/SimulatedStore.h"
#include "platform/StoreLedger.h"
#include "tests/platform/TempDir.h"

namespace {

using platform::SimulatedStore;
using platform::StoreLedger;

// Hears what the store tells the game and answers deliveries as told.
class Listener : public engine::Component, public engine::StoreListener {
public:
    // Complete lets the store acknowledge the purchase; a test sets Pending to leave it open in
    // the ledger.
    engine::PurchaseProcessingResult answer = engine::PurchaseProcessingResult::Complete;
    std::vector<std::string> heard;

    void OnInitialized() override { heard.push_back("initialized"); }
    void OnInitializeFailed(engine::StoreInitFailure reason) override {
        heard.push_back("init failed " + std::string(engine::NameOf(reason)));
    }
    engine::PurchaseProcessingResult ProcessPurchase(const engine::StorePurchase& p) override {
        heard.push_back("bought " + p.productId + " " + p.transactionId);
        return answer;
    }
    void OnPurchaseFailed(std::string_view id, engine::StorePurchaseFailure reason) override {
        heard.push_back("failed " + std::string(id) + " " + std::string(engine::NameOf(reason)));
    }
    void OnTransactionsRestored(std::span<const engine::StorePurchase> owned) override {
        // With nothing owned the line stays plain "restored".
        std::string line = "restored";
        for (const auto& p : owned) {
            line += " " + p.productId + " " + p.transactionId;
        }
        heard.push_back(line);
    }
    void OnRestoreFailed(engine::StorePurchaseFailure reason) override {
        heard.push_back("restore failed " + std::string(engine::NameOf(reason)));
    }
};

struct Rig {
    explicit Rig(std::optional<std::filesystem::path> ledger = std::nullopt) {
        // The runtime owns the store and the listener; the two members are borrowed pointers that
        // hold for as long as rt lives.
        store = &rt.AddSystem(std::make_unique<SimulatedStore>(
            rt,
            std::vector<SimulatedStore::Listing>{{"gem", "Gem", "US$1.00"},
                                                 {"pack", "Pack", "US$3.00"}},
            ledger, SimulatedStore::Options{0.1, 0.1}));
        listener = &rt.CreateObject("Listener").AddComponent<Listener>();
        store->AddScriptCommands(driver);
    }
    void Start() {
        auto self = std::static_pointer_cast<Listener>(listener->shared_from_this());
        // gem names no type while pack is NonConsumable; the restore test counts on that
        // difference.
        const engine::StoreProductDefinition products[] = {
            {"gem"}, {"pack", engine::StoreProductType::NonConsumable}};
        // The aliasing shared_ptr points at the StoreListener side of the component but shares the
        // component's own reference count, so no second owner comes about.
        store->Initialize(engine::Ref<engine::StoreListener>(
                              std::shared_ptr<engine::StoreListener>(self, self.get())),
                          products);
        // Long enough for the store's answer to be in `heard` when Start returns.
        rt.RunSeconds(0.2);
    }
    // Gives the driver's complaint, or nothing when the line was accepted; that is why tests
    // assert an accepted line to be false.
    std::optional<std::string> Line(std::string_view line) {
        bool quit = false;
        return driver.RunLine(line, quit);
    }

    // Declared before driver, which is built from it, and therefore destroyed after it.
    engine::Runtime rt{{}};
    engine::ScriptDriver driver{rt};
    SimulatedStore* store = nullptr;
    Listener* listener = nullptr;
};

TEST(SimulatedStore, DriverLineQueuesAnswersAndRefusesUnknownWords) {
    Rig rig;
    const char* bad[] = {"store",
                         "store maybe",
                         "store fail",
                         "store fail Nope",
                         "store init-fail Nope",
                         "store success now",
                         "store restore-fail",
                         "store restore-fail Nope"};
    for (const char* line : bad) {
        EXPECT_TRUE(rig.Line(line).has_value()) << line;
    }
    // The queued failure is used up by the first Start, so the second one succeeds.
    ASSERT_FALSE(rig.Line("store init-fail AppNotKnown"));
    rig.Start();
    EXPECT_EQ(rig.listener->heard, (std::vector<std::string>{"init failed AppNotKnown"}));
    EXPECT_FALSE(rig.store->IsInitialized());
    rig.Start();
    ASSERT_FALSE(rig.Line("store fail PaymentDeclined"));
    ASSERT_FALSE(rig.Line("store success"));
    // One scripted answer goes to each purchase, in the order queued: the first is declined, the
    // second goes through. The declined one takes no number, so the sale is SIM.1.
    for (int i = 0; i < 2; ++i) {
        rig.store->InitiatePurchase("gem");
        rig.rt.RunSeconds(0.2);
    }
    EXPECT_EQ(rig.listener->heard,
              (std::vector<std::string>{"init failed AppNotKnown", "initialized",
                                        "failed gem PaymentDeclined", "bought gem SIM.1"}));
    // Nothing the store does not sell opens a dialog.
    rig.store->InitiatePurchase("other");
    rig.rt.RunFrames(2);
    EXPECT_FALSE(rig.store->dialogOpen());
    EXPECT_EQ(rig.listener->heard.back(), "failed other ProductUnavailable");
}

TEST(SimulatedStore, PendingPurchasesComeBackAtEveryStartUntilAcknowledged) {
    platform::test::TempDir dir;
    const auto file = dir.path() / StoreLedger::kFileName;
    {
        Rig rig(file);
        rig.listener->answer = engine::PurchaseProcessingResult::Pending;
        rig.Start();
        rig.store->InitiatePurchase("gem");
        // No answer is scripted here, so the purchase waits for PressBuy, with a frame in between
        // for the request to be taken up.
        rig.rt.RunFrames(1);
        rig.store->PressBuy();
        rig.rt.RunFrames(2);
        EXPECT_FALSE(rig.store->ledger().entries()[0].acknowledged);
    }
    {
        Rig rig(file);
        // The listener of this Rig answers Complete, so the kept purchase is delivered again at
        // the start and acknowledged this time.
        rig.Start();
        EXPECT_EQ(rig.listener->heard,
                  (std::vector<std::string>{"initialized", "bought gem SIM.1"}));
        EXPECT_TRUE(rig.store->ledger().entries()[0].acknowledged);
    }
    {
        Rig rig(file);
        rig.Start();
        EXPECT_EQ(rig.listener->heard, (std::vector<std::string>{"initialized"}));
        // Transaction ids go on from the kept ledger.
        rig.store->InitiatePurchase("gem");
        rig.rt.RunFrames(1);
        rig.store->PressBuy();
        rig.rt.RunFrames(2);
        EXPECT_EQ(rig.listener->heard.back(), "bought gem SIM.2");
    }
}

// A restore answers a while later with the purchases of products declared
// non-consumable, whoever acknowledged them; it fails while the store is
// not started and once for each scripted failure.
TEST(SimulatedStore, ARestoreAnswersLaterWithWhatIsOwnedForGoodOrFails) {
    platform::test::TempDir dir;
    const auto file = dir.path() / StoreLedger::kFileName;
    {
        // Numbers follow the order of Add: gem gets SIM.1 and pack SIM.2. Both are acknowledged,
        // so a start delivers neither, and a purchase heard later comes from the restore.
        StoreLedger made(file);
        made.Acknowledge(made.Add("gem").transactionId);
        made.Acknowledge(made.Add("pack").transactionId);
    }
    Rig rig(file);
    ASSERT_FALSE(rig.Line("store init-fail AppNotKnown"));
    rig.Start();
    rig.store->RestoreTransactions();
    rig.rt.RunSeconds(0.6);
    EXPECT_EQ(rig.listener->heard.back(), "restore failed PurchasingUnavailable");

    rig.Start();
    rig.listener->heard.clear();
    rig.store->RestoreTransactions();
    rig.store->RestoreTransactions();  // one answer for both asks
    // 0.4 seconds is too early and 0.6 in all is enough, so the answer falls between the two. gem
    // is left out of it, as it was not declared non-consumable.
    rig.rt.RunSeconds(0.4);
    EXPECT_TRUE(rig.listener->heard.empty());
    rig.rt.RunSeconds(0.2);
    EXPECT_EQ(rig.listener->heard, (std::vector<std::string>{"restored pack SIM.2"}));

    ASSERT_FALSE(rig.Line("store restore-fail UserCancelled"));
    rig.store->RestoreTransactions();
    rig.rt.RunSeconds(0.6);
    rig.store->RestoreTransactions();
    rig.rt.RunSeconds(0.6);
    EXPECT_EQ(rig.listener->heard,
              (std::vector<std::string>{"restored pack SIM.2", "restore failed UserCancelled",
                                        "restored pack SIM.2"}));
}

TEST(SimulatedStore, DamagedLedgersAreMovedAsideOneByOne) {
    platform::test::TempDir dir;
    const auto file = dir.path() / StoreLedger::kFileName;
    // Three kinds of damage: text that is not JSON, a purchase whose transactionId is a number,
    // and an array at the top level.
    const char* damaged[] = {"not json",
                             "{\"purchases\": [{\"transactionId\": 3}], \"nextNumber\": 1}", "[]"};
    int n = 0;
    for (const char* text : damaged) {
        ++n;
        platform::test::WriteFile(file, text);
        StoreLedger ledger(file);
        EXPECT_TRUE(ledger.entries().empty()) << text;
        auto aside = file;
        // Earlier copies stay in the folder, so the number counts on: the third text ends up in
        // .corrupt-3.
        aside += ".corrupt-" + std::to_string(n);
        ASSERT_TRUE(ledger.movedAside().has_value()) << text;
        EXPECT_EQ(*ledger.movedAside(), aside);
        EXPECT_EQ(platform::test::ReadFile(aside), text);
    }
}

}  // namespace
