#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/PlayerPrefs.h"
#include "game/shop/IapManager.h"
#include "game/shop/PurchaseNotice.h"
#include "game/shop/StoreCatalogue.h"
#include "platform/StoreLedger.h"
#include "tests/platform/TempDir.h"
#include "tests/shop/ShopRig.h"

namespace {

using dw::GameTag;
using dw::IapManager;
using dw::StoreCatalogue;
using dw::testing::ShopRig;
using InApp = GameTag::InApp;

// What a row grants, as changes of the seven totals.
std::array<int, 7> GoodsOf(const StoreCatalogue::StoreRow& row) {
    std::array<int, 7> d{};
    for (int i = 0; i < row.stepCount; ++i) {
        const auto& s = row.steps[static_cast<std::size_t>(i)];
        switch (s.kind) {
            case dw::GrantStep::Kind::Gold:
                d[0] += s.amount;
                break;
            case dw::GrantStep::Kind::Diamond:
                d[1] += s.amount;
                break;
            case dw::GrantStep::Kind::Jewerly:
                d[2 + static_cast<std::size_t>(s.jewel)] += s.amount;
                break;
            default:
                break;
        }
    }
    return d;
}

std::array<int, 7> Minus(const std::array<int, 7>& a, const std::array<int, 7>& b) {
    std::array<int, 7> d{};
    for (std::size_t i = 0; i < 7; ++i) {
        d[i] = a[i] - b[i];
    }
    return d;
}

// Every store product bought in its own window grants exactly its row's
// goods, saved, reports its label and the purchase count to attribution,
// and is acknowledged to the store.
TEST(StorePurchase, EveryProductGrantsItsGoodsReportsAndIsAcknowledged) {
    ShopRig rig;
    rig.SetLocalTime(10, 0, 0);
    rig.Launch();
    ASSERT_NE(IapManager::m_StoreController, nullptr);
    for (const auto& row : StoreCatalogue::StoreRows()) {
        SCOPED_TRACE(std::string(row.code));
        // Regular products sell outside the window, twins inside it.
        rig.SetLocalTime(StoreCatalogue::IsSaleTwin(row.value) ? 20 : 10, 0, 0);
        rig.runtime.RunSeconds(1.1);
        const auto before = ShopRig::Totals();
        const int labelled = rig.Attributed("Dunewarden_Buy_" + std::string(row.label));
        const int counted = rig.Attributed("Dunewarden_Buy_PurchaseCount");
        rig.BuyAndConfirm(row.value);
        EXPECT_EQ(Minus(ShopRig::Totals(), before), GoodsOf(row));
        EXPECT_EQ(engine::PlayerPrefs::GetInt("TotalDiamond"), ShopRig::Totals()[1]);
        EXPECT_EQ(rig.Attributed("Dunewarden_Buy_" + std::string(row.label)), labelled + 1);
        EXPECT_EQ(rig.Attributed("Dunewarden_Buy_PurchaseCount"), counted + 1);
        const auto& entry = rig.store->ledger().entries().back();
        EXPECT_EQ(entry.productId, row.code);
        EXPECT_TRUE(entry.acknowledged);
        EXPECT_TRUE(IapManager::WasGranted(entry.transactionId));
    }
    EXPECT_TRUE(dw::AdManager::IsNoAds());
    EXPECT_TRUE(engine::PlayerPrefs::GetBool("NoAds"));
    EXPECT_TRUE(engine::PlayerPrefs::GetBool("StarterPackBuy"));
    EXPECT_TRUE(engine::PlayerPrefs::GetBool("NoAdsPackBuy"));
}

// The effect takes its snapshot before the wallet changes: a second after
// the grant the count-up starts from the old total and ends on the new one.
TEST(StorePurchase, CountUpRunsFromTheTotalsBeforeTheGrant) {
    ShopRig rig;
    rig.SetLocalTime(10, 0, 0);
    rig.Launch();
    const int before = ShopRig::Totals()[1];
    rig.BuyAndConfirm(InApp::Diamond5);
    const int after = ShopRig::Totals()[1];
    ASSERT_EQ(after, before + 3000);
    auto& label = *dw::BuyEffectUIManager::instance->moneyTexts[1];
    rig.runtime.RunSeconds(1.0);
    rig.runtime.RunFrames(2);
    const int shown = std::stoi(label.text());
    EXPECT_GE(shown, before);
    EXPECT_LT(shown, after);
    rig.runtime.RunSeconds(1.0);
    EXPECT_EQ(label.text(), std::to_string(after));
}

struct FailureCase {
    const char* name;
    platform::SimulatedStore::Answer answer;
};

// A failed, cancelled or unanswered purchase grants, reports and saves
// nothing.
TEST(StorePurchase, FailuresChangeNothing) {
    using A = platform::SimulatedStore::AnswerKind;
    const FailureCase cases[] = {
        {"declined", {A::Failure, engine::StorePurchaseFailure::PaymentDeclined}},
        {"cancelled", {A::Failure, engine::StorePurchaseFailure::UserCancelled}},
        {"no answer", {A::NoAnswer, engine::StorePurchaseFailure::Unknown}},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        ShopRig rig;
        rig.SetLocalTime(10, 0, 0);
        rig.Launch();
        const auto before = ShopRig::Totals();
        const auto prefsBefore = rig.runtime.prefs().All();
        rig.store->QueueAnswer(c.answer);
        rig.Product(InApp::RubyBag).Buy();
        rig.runtime.RunSeconds(1.5);
        EXPECT_FALSE(rig.store->dialogOpen());
        EXPECT_EQ(ShopRig::Totals(), before);
        EXPECT_EQ(rig.runtime.prefs().All(), prefsBefore);
        EXPECT_EQ(rig.Attributed("Dunewarden_Buy_PurchaseCount"), 0);
        EXPECT_TRUE(rig.store->ledger().entries().empty());
    }
}

// A press before the store answered its start, or on a product the store
// does not sell, tells the player and grants nothing.
TEST(StorePurchase, PressBeforeStartOrOnAnUnsoldProductTellsThePlayer) {
    {
        ShopRig rig;
        rig.SetLocalTime(10, 0, 0);
        rig.Launch(false);
        ASSERT_EQ(IapManager::m_StoreController, nullptr);
        rig.Product(InApp::RubyBag).Buy();
        auto* notice = dw::PurchaseNotice::instance.Get();
        ASSERT_NE(notice, nullptr);
        EXPECT_TRUE(notice->text->gameObject().activeSelf());
        EXPECT_EQ(notice->text->text(), notice->notReadyText);
        EXPECT_FALSE(rig.store->dialogOpen());
        rig.runtime.RunSeconds(dw::PurchaseNotice::kShowSeconds + 0.1);
        EXPECT_FALSE(notice->text->gameObject().activeSelf());
    }
    {
        auto listing = ShopRig::FullListing();
        std::erase_if(listing, [](const auto& l) { return l.id == "dunewarden_ruby_bag"; });
        ShopRig rig(nullptr, std::nullopt, listing);
        rig.SetLocalTime(10, 0, 0);
        rig.Launch();
        const auto before = ShopRig::Totals();
        rig.Product(InApp::RubyBag).Buy();
        rig.runtime.RunSeconds(0.5);
        auto* notice = dw::PurchaseNotice::instance.Get();
        EXPECT_EQ(notice->text->text(), notice->notOfferedText);
        EXPECT_FALSE(rig.store->dialogOpen());
        EXPECT_EQ(ShopRig::Totals(), before);
    }
}

// The store delivers every unacknowledged purchase again at start: one
// never granted is granted once; one granted whose acknowledgement was lost
// is only acknowledged.
TEST(StorePurchase, RedeliveryGrantsOnce) {
    platform::test::TempDir dir;
    const auto ledger = dir.path() / platform::StoreLedger::kFileName;
    {
        platform::StoreLedger made(ledger);
        made.Add("dunewarden_diamond2");  // SIM.1: never granted
        made.Add("dunewarden_diamond3");  // SIM.2: granted, acknowledgement lost
    }
    auto prefs = std::make_unique<engine::MemoryPreferenceStore>();
    prefs->Set("IapGranted_SIM.2", true);
    prefs->Set("TotalDiamond", 1000);
    ShopRig rig(std::move(prefs), ledger);
    rig.SetLocalTime(10, 0, 0);
    rig.Launch();
    rig.runtime.RunFrames(2);
    EXPECT_EQ(ShopRig::Totals()[1], 1000 + 350);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("TotalDiamond"), 1350);
    for (const auto& e : rig.store->ledger().entries()) {
        EXPECT_TRUE(e.acknowledged) << e.transactionId;
    }
    EXPECT_TRUE(IapManager::WasGranted("SIM.1"));
    // A later start finds nothing to deliver.
    platform::StoreLedger reread(ledger);
    EXPECT_TRUE(reread.Unacknowledged().empty());
}

// A grant that cannot be kept leaves the purchase pending with the store.
TEST(StorePurchase, GrantWhoseSaveFailsStaysPending) {
    auto prefs = std::make_unique<dw::testing::FlakyPreferenceStore>();
    auto* flaky = prefs.get();
    ShopRig rig(std::move(prefs));
    rig.SetLocalTime(10, 0, 0);
    rig.Launch();
    flaky->keeps = false;
    rig.BuyAndConfirm(InApp::Diamond2);
    ASSERT_EQ(rig.store->ledger().entries().size(), 1u);
    EXPECT_FALSE(rig.store->ledger().entries()[0].acknowledged);
}

// A later lobby's IapManager goes; the first stays the store's listener and
// purchases still arrive once.
TEST(StorePurchase, SecondServiceDestroysItselfAndLeavesTheFirstListening) {
    ShopRig rig;
    rig.SetLocalTime(10, 0, 0);
    rig.Launch();
    IapManager* first = IapManager::instance.Get();
    rig.runtime.LoadScene(1);
    rig.runtime.RunFrames(3);
    rig.runtime.RunSeconds(ShopRig::kInit + 0.1);
    EXPECT_EQ(IapManager::instance.Get(), first);
    EXPECT_EQ(rig.runtime.FindObjectsOfType<IapManager>().size(), 1u);
    EXPECT_EQ(rig.store->initializations(), 1);
    const int before = ShopRig::Totals()[1];
    rig.BuyAndConfirm(InApp::Diamond2);
    EXPECT_EQ(ShopRig::Totals()[1], before + 350);
}

// A store id repeated in the item list is refused for the later item.
TEST(StorePurchase, RepeatedStoreIdRefusesTheLaterItem) {
    engine::Runtime rt{{}};
    auto& store = rt.AddSystem(std::make_unique<platform::SimulatedStore>(
        rt, ShopRig::FullListing(), std::nullopt, platform::SimulatedStore::Options{0.1, 0.1}));
    IapManager::m_StoreController = nullptr;
    auto& iap = rt.CreateObject("Iap").AddComponent<IapManager>();
    iap.android = {{.id = "dunewarden_ruby_bag"}, {.id = "dunewarden_ruby_bag"}};
    // Awake ran at creation with the empty list; start again with the
    // repeated one.
    iap.InitializePurchasing();
    rt.RunSeconds(0.3);
    ASSERT_TRUE(iap.IsInitialized());
    std::vector<std::pair<int, bool>> heard;
    for (int i = 0; i < 2; ++i) {
        dw::Quellan::BoolEvent e;
        e.AddListener([&heard, i](bool r) { heard.emplace_back(i, r); });
        iap.setPurchaseEvent(i, e);
    }
    iap.buy(1);
    EXPECT_EQ(heard, (std::vector<std::pair<int, bool>>{{1, false}}));
    iap.buy(0);
    rt.RunFrames(1);
    store.PressBuy();
    rt.RunFrames(2);
    EXPECT_EQ(heard, (std::vector<std::pair<int, bool>>{{1, false}, {0, true}}));
    IapManager::m_StoreController = nullptr;
}

}  // namespace
