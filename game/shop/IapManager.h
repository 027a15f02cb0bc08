#pragma once

#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/StoreService.h"
#include "game/services/Quellan/BoolEvent.h"

namespace dw {

// The game's one connection to the platform's in-app store: declares the
// store products at start, starts a purchase for a product by its
// GameTag::InApp value and hands the outcome to the completion callback the
// product supplied. It never touches the wallet: the callback grants.
//
// No purchase is lost and none is granted twice: a delivered purchase is
// answered complete only once its grant is saved, together with its
// transaction id, in one preference-store transaction; a purchase that no
// item or no live callback can take, or whose grant could not be saved, is
// left pending with the store, which delivers it again at the next
// initialisation; a transaction id already granted is answered complete
// without a second grant. Lives for the whole run of the app.
//
// A restore asks the store for what the player's account owns for good and
// grants again, through each item's own callback, the non-consumables that
// this data directory does not hold yet (neither their transaction nor,
// for a one-time pack, its sold-out flag is saved); it never grants a
// consumable. The player hears what came back through RestoreNotice.
class IapManager : public engine::Component, public engine::StoreListener {
public:
    struct IapItem {
        std::string id;  // the product's identifier at the store
        engine::StoreProductType productType = engine::StoreProductType::Consumable;
        // Replaced by every buy; until then what the scene gave.
        Quellan::BoolEvent onPurchaseProcessComplete;
        // The component whose grant the callback runs: the callback takes
        // purchases only while it lives (none given: always).
        engine::Ref<engine::Component> callbackOwner;
        bool hasOwner = false;
    };

    // The registered service; a later copy destroys its own object.
    inline static engine::Ref<IapManager> instance;
    // The store, held from the moment it reports itself initialised.
    inline static engine::StoreService* m_StoreController = nullptr;

    // Saved as true, under this prefix and the store's transaction id, in
    // the transaction that saves the purchase's grant.
    static constexpr std::string_view kGrantedKeyPrefix = "IapGranted_";

    // Scene data: the item list, indexed by GameTag::InApp.
    std::vector<IapItem> android;

    void buy(int index, const Quellan::BoolEvent& onPurchaseProcessComplete,
             engine::Ref<engine::Component> owner = {});
    void buy(int index);
    void setPurchaseEvent(int index, const Quellan::BoolEvent& callBack,
                          engine::Ref<engine::Component> owner = {});
    void BuyProductID(std::string_view productId);
    bool IsInitialized() const;
    void InitializePurchasing();
    void RestorePurchases();
    void makeAndroidRestore();
    static bool isMyProductIdEqualsPurchaseProductDefId(std::string_view myProductId,
                                                        std::string_view id);
    // Whether the purchase with that transaction id was granted (saved).
    static bool WasGranted(std::string_view transactionId);

    void OnInitialized() override;
    void OnInitializeFailed(engine::StoreInitFailure reason) override;
    engine::PurchaseProcessingResult ProcessPurchase(
        const engine::StorePurchase& purchase) override;
    void OnPurchaseFailed(std::string_view productId, engine::StorePurchaseFailure reason) override;
    void OnTransactionsRestored(std::span<const engine::StorePurchase> owned) override;
    void OnRestoreFailed(engine::StorePurchaseFailure reason) override;

    // Whether a restore was asked for and the store has not answered yet.
    bool restoring() const { return restoring_; }

    void Awake() override;
    void OnDestroy() override;

private:
    // The first item with that identifier, refused duplicates skipped.
    IapItem* ItemOf(std::string_view productId);
    static bool CanTake(const IapItem& item);
    // Tells the player and calls the item's callback with false.
    void Refuse(std::string_view productId, bool notReady);
    // Runs the item's callback with true and saves the transaction's mark
    // in one store transaction; false when that could not be kept.
    bool GrantAndMark(IapItem& item, std::string_view transactionId);
    // A later lobby's item callbacks take the place of those whose product
    // went with an earlier scene.
    void AdoptSceneCallbacks(const std::vector<IapItem>& items);

    std::vector<bool> refused_;  // items whose identifier an earlier item has
    std::set<std::string, std::less<>> grantedThisRun_;
    bool restoring_ = false;
};

}  // namespace dw
