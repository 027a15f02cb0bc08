/*
 * Builds a whole game inside one test and drives its shop through simulated store, ad and
 * attribution services. Construction clears the game's static state, installs the game into a
 * fresh runtime and adds the three services; a test then sets clock and preferences, calls Launch,
 * and presses products through Product or BuyAndConfirm. Outcomes are read from the store's
 * ledger, the recorded attribution events and the wallet totals. The preference store defined
 * first can be handed to the constructor to report that values are not kept while reads and writes
 * still work.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "content/GameSetup.h"
#include "content/StoreItems.h"
#include "content/scenes/SceneTable.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "game/hero/PlayerStat.h"
#include "game/progression/Inventory.h"
#include "game/progression/RelicStat.h"
#include "game/services/AdManager.h"
#include "game/shell/TutorialManager.h"
#include "game/shop/BuyEffectUIManager.h"
#include "game/shop/CashShopSaleTimer.h"
#include "game/shop/IapManager.h"
#include "game/shop/StoreProductShop.h"
#include "game/world/InfinityStat.h"
#include "game/world/MapSelectionUIManager.h"
#include "game/world/StageManager.h"
#include "platform/LocalAttributionSdk.h"
#include "platform/SimulatedAdNetwork.h"
#include "platform/SimulatedStore.h"

namespace dw::testing {

// A preference store in memory that can be told it no longer keeps what is
// set (a failing disk), as the file store reports it.
class FlakyPreferenceStore final : public engine::PreferenceStore {
public:
    // Changes only the answer of KeepsValues. With false, a Set still reaches the inner store and
    // the next Get returns the new value.
    bool keeps = true;

    std::optional<engine::PrefValue> Get(std::string_view key) const override {
        return inner_.Get(key);
    }
    void Set(std::string_view key, const engine::PrefValue& value) override {
        inner_.Set(key, value);
    }
    bool HasKey(std::string_view key) const override { return inner_.HasKey(key); }
    void DeleteKey(std::string_view key) override { inner_.DeleteKey(key); }
    void DeleteAll() override { inner_.DeleteAll(); }
    std::vector<std::pair<std::string, engine::PrefValue>> All() const override {
        return inner_.All();
    }
    bool KeepsValues() const override { return keeps; }

protected:
    // The three transaction hooks hand over to the inner store, so a commit's result comes from
    // there and not from `keeps`.
    void BeginOutermost() override { inner_.Begin(); }
    bool CommitOutermost() override { return inner_.Commit(); }
    void RollbackOutermost() override { inner_.Rollback(); }

private:
    engine::MemoryPreferenceStore inner_;
};

// The real game from its boot scene to the lobby with its store panel, on
// the simulated store (its ledger in `ledgerFile` when given) and a
// recording attribution service.
class ShopRig {
public:
    using Listing = platform::SimulatedStore::Listing;
    // In simulated seconds; Launch waits 0.1 longer than this, 0.4 in all, for the store's answer.
    static constexpr double kInit = 0.3;
    // The rewarded videos: their load and their length.
    static constexpr double kAdLoad = 0.2;
    static constexpr double kAdShow = 0.5;

    // A null `prefs` gives an empty in-memory store, so nothing saved carries over between rigs. A
    // test may pass a shorter listing than the full one.
    explicit ShopRig(std::unique_ptr<engine::PreferenceStore> prefs = nullptr,
                     std::optional<std::filesystem::path> ledgerFile = std::nullopt,
                     std::vector<Listing> listing = FullListing())
        : runtime({.prefs =
                       prefs ? std::move(prefs) : std::make_unique<engine::MemoryPreferenceStore>(),
                   .scenes = BuildSceneRegistry()}) {
        // These are statics that outlive a rig. Tests build several rigs in one process, so each
        // starts by clearing what the last one left, before the game is installed.
        PlayerStat::ResetForNewRun();
        RelicStat::ResetForNewRun();
        InfinityStat::ResetForNewRun();
        MapSelectionUIManager::mapNameList.clear();
        StageManager::isTutorialFirst = false;
        StageManager::isInfinityMode = false;
        TutorialManager::isOn = false;
        StoreProductShop::isSoldOut = {};
        IapManager::m_StoreController = nullptr;
        InstallGame(runtime, true);
        attribution = &runtime.AddSystem(std::make_unique<platform::LocalAttributionSdk>());
        store = &runtime.AddSystem(std::make_unique<platform::SimulatedStore>(
            runtime, std::move(listing), std::move(ledgerFile),
            platform::SimulatedStore::Options{kInit, 0.2}));
        ads = &runtime.AddSystem(std::make_unique<platform::SimulatedAdNetwork>(
            runtime, platform::SimulatedAdNetwork::Options{0.1, kAdLoad, kAdShow}));
        engine::PlayerPrefs::SetBool("Tutorial", true);
    }
    // Runs before the runtime member is destroyed, and leaves no store controller or tutorial flag
    // set for the next test.
    ~ShopRig() {
        TutorialManager::isOn = false;
        IapManager::m_StoreController = nullptr;
    }

    static std::vector<Listing> FullListing() {
        std::vector<Listing> listing;
        for (const StoreItem& item : StoreItems()) {
            listing.push_back({item.id, item.title, item.price});
        }
        return listing;
    }

    // Sets the device's local clock (offset 0).
    void SetLocalTime(int hour, int minute, int second) {
        using namespace std::chrono;
        // The date is fixed and the offset is 0, so local time equals UTC. The clock runs on with
        // the frames; a test that needs an exact second sets it again after Launch.
        const sys_seconds t =
            sys_days{year{2026} / 12 / 27} + hours(hour) + minutes(minute) + seconds(second);
        runtime.deviceClock().Set(t, 0);
    }

    // Boots into the lobby; with `waitForStore` also until the store has
    // answered its initialisation.
    void Launch(bool waitForStore = true) {
        runtime.LoadScene(0);
        // Stops at the lobby, build index 1, or after 600 frames, so a boot that hangs fails the
        // test instead of blocking it.
        for (int i = 0; i < 60 * 10 && runtime.activeScene().buildIndex != 1; ++i) {
            runtime.RunFrames(1);
        }
        // A failed ASSERT leaves only Launch; the calling test carries on.
        ASSERT_EQ(runtime.activeScene().buildIndex, 1);
        runtime.RunFrames(2);
        if (waitForStore) {
            runtime.RunSeconds(kInit + 0.1);
        }
    }

    // Searches the loaded scene, so Launch has to come first.
    StoreProductShop& Product(GameTag::InApp value) {
        for (StoreProductShop* shop : runtime.FindObjectsOfType<StoreProductShop>()) {
            if (shop->product == value) {
                return *shop;
            }
        }
        // A reference must be returned even when nothing matches: the failure is recorded and the
        // first product stands in, which needs at least one to be loaded.
        ADD_FAILURE() << "no product " << static_cast<int>(value);
        return *runtime.FindObjectsOfType<StoreProductShop>().front();
    }

    // Presses the product's buy and answers the dialog with Buy; runs until
    // the outcome arrived.
    void BuyAndConfirm(GameTag::InApp value) {
        Product(value).Buy();
        // The dialog opens within this frame; PressBuy needs it open.
        runtime.RunFrames(1);
        store->PressBuy();
        runtime.RunFrames(2);
    }

    // Counts exact name matches, so a test can tell one report from a repeated one.
    int Attributed(std::string_view name) const {
        int n = 0;
        for (const auto& e : attribution->events()) {
            n += e.name == name ? 1 : 0;
        }
        return n;
    }

    // The wallet's seven totals: gold, diamonds, the five jewels.
    static std::array<int, 7> Totals() {
        return {Inventory::totalMoney[0],   Inventory::totalMoney[1],   Inventory::totalJewerly[0],
                Inventory::totalJewerly[1], Inventory::totalJewerly[2], Inventory::totalJewerly[3],
                Inventory::totalJewerly[4]};
    }

    engine::Runtime runtime;
    // The runtime owns the three services; these pointers are valid as long as it lives.
    platform::LocalAttributionSdk* attribution = nullptr;
    platform::SimulatedStore* store = nullptr;
    platform::SimulatedAdNetwork* ads = nullptr;
};

}  // namespace dw::testing
