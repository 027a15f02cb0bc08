/*
 * Carries a purchase from the buy button to the store and back to the product's own callback.
 * Awake registers one instance and declares the items; OnInitialized then sets m_StoreController,
 * and until that happens each buy or restore is turned away as not ready. A buy stores its
 * callback in the item, and the store answers later through ProcessPurchase or OnPurchaseFailed.
 * Purchases and restores share the same checks on transaction id, item and live callback, and both
 * grant through GrantAndMark. The saved marks and grantedThisRun_ together decide whether a
 * transaction was granted before.
 */
#include "game/shop/IapManager.h"

#include <algorithm>
#include <memory>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "game/shop/PurchaseNotice.h"
#include "game/shop/RestoreNotice.h"
#include "game/shop/StoreCatalogue.h"
#include "game/shop/StoreProductShop.h"

namespace dw {
namespace {

constexpr std::string_view kChannel = "iap";

// A transaction id becomes part of a save key: only a short plain word.
bool IsPlainId(std::string_view id) {
    // An empty id would give every such purchase the same key, so it fails along with anything
    // over 64 characters. "A1.b-2" passes, while "A1 b" and "A1/b" do not.
    return !id.empty() && id.size() <= 64 && std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
               c == '.' || c == '_' || c == '-';
    });
}

// Both the writing and the reading of a mark build the key here, so they cannot drift apart: id
// "A1" gives "IapGranted_A1". Changing the form would make marks already saved unreadable, and
// those purchases would look new.
std::string GrantedKey(std::string_view transactionId) {
    return std::string(IapManager::kGrantedKeyPrefix) + std::string(transactionId);
}

// A one-time pack whose sold-out flag is saved is owned here already,
// whichever transaction bought it.
bool OwnedHere(std::size_t index) {
    // The bound comes first because the item list can be longer than the table of sold-out keys,
    // which is indexed last.
    return index < StoreProductShop::kSoldOutKeys.size() &&
           StoreCatalogue::IsOneTimePack(static_cast<GameTag::InApp>(index)) &&
           engine::PlayerPrefs::GetBool(StoreProductShop::kSoldOutKeys[index], false);
}

}  // namespace

// The first copy registers itself and starts the store. A later copy destroys its object, but
// first hands over its scene's callbacks and, if the store is still not ready, has the registered
// copy try again.
void IapManager::Awake() {
    bool ownsInit = true;
    if (!instance) {
        instance = RefTo(this);
    } else if (instance.Get() != this) {
        // A later copy goes; the registered one stays the store's listener.
        runtime().Destroy(gameObject());
        ownsInit = false;
        // The registered copy outlives the scene its callbacks came from, so it takes over those
        // of the new scene where its own can no longer grant.
        if (IapManager* first = instance.Get()) {
            first->AdoptSceneCallbacks(android);
        }
    }
    runtime().DontDestroyOnLoad(gameObject());
    if (m_StoreController == nullptr) {
        if (ownsInit) {
            InitializePurchasing();
        } else if (IapManager* first = instance.Get()) {
            // Initialisation must run on the registered copy, since whichever object runs it
            // becomes the store's listener and this one is about to go.
            first->InitializePurchasing();
        }
    }
}

void IapManager::OnDestroy() {
    // Only the registered copy clears the shared state; otherwise the end of a duplicate would cut
    // the live instance off from the store.
    if (instance.Get() == this) {
        instance = {};
        m_StoreController = nullptr;
    }
}

bool IapManager::IsInitialized() const {
    return m_StoreController != nullptr;
}

// Declares the items to the store and names this object as its listener. Returning from here does
// not mean the store is ready: that is known only once OnInitialized has run.
void IapManager::InitializePurchasing() {
    if (IsInitialized()) {
        engine::Log::Debug(kChannel, "Purchasing is alreay initialize");
        return;
    }
    auto* store = runtime().GetSystem<engine::StoreService>();
    if (store == nullptr) {
        engine::Log::Warning(kChannel, "no store is installed: nothing can be bought");
        return;
    }
    // Each store id once: a later item with an id already declared is
    // refused, so the earlier item's callback always hears its purchases.
    std::vector<engine::StoreProductDefinition> products;
    // Sized to match the items, one flag each. Before this runs the list is empty, which is why
    // its readers check the index against its size.
    refused_.assign(android.size(), false);
    for (std::size_t i = 0; i < android.size(); ++i) {
        const auto same = [&](const engine::StoreProductDefinition& p) {
            return p.id == android[i].id;
        };
        if (std::any_of(products.begin(), products.end(), same)) {
            engine::Log::Error(kChannel, "item " + std::to_string(i) + " repeats the store id " +
                                             android[i].id + "; it is refused");
            // If items 0 and 3 share an id, item 3 is flagged and stays in the list, so the
            // indexes of the others do not shift.
            refused_[i] = true;
            continue;
        }
        products.push_back({android[i].id, android[i].productType});
    }
    // The listener reference shares ownership with this component but points at its StoreListener
    // base. It needs the component to be held by a shared_ptr already, or shared_from_this throws.
    auto self = std::static_pointer_cast<IapManager>(shared_from_this());
    store->Initialize(engine::Ref<engine::StoreListener>(
                          std::shared_ptr<engine::StoreListener>(self, self.get())),
                      products);
    makeAndroidRestore();
}

void IapManager::AdoptSceneCallbacks(const std::vector<IapItem>& items) {
    // Lists of different length are compared only as far as the shorter one reaches.
    for (std::size_t i = 0; i < android.size() && i < items.size(); ++i) {
        // A callback is replaced only if the same slot has the same id, the present callback can
        // no longer take a purchase and the new one can. A live callback set by a buy is thus
        // kept.
        if (android[i].id == items[i].id && !CanTake(android[i]) && CanTake(items[i])) {
            android[i].onPurchaseProcessComplete = items[i].onPurchaseProcessComplete;
            android[i].callbackOwner = items[i].callbackOwner;
            android[i].hasOwner = items[i].hasOwner;
        }
    }
}

void IapManager::RestorePurchases() {
    makeAndroidRestore();
    if (restoring_) {
        engine::Log::Info(kChannel, "a restore is already under way");
        return;
    }
    if (!IsInitialized()) {
        engine::Log::Warning(kChannel, "the store is not ready: nothing can be restored yet");
        RestoreNotice::Tell(RestoreNotice::Outcome::NotReady);
        return;
    }
    // Set before the request, so that an answer given inside the call clears the flag instead of
    // being overwritten by it. It stays set until OnTransactionsRestored or OnRestoreFailed runs,
    // and further requests are ignored until then.
    restoring_ = true;
    engine::Log::Info(kChannel, "restoring purchases");
    m_StoreController->RestoreTransactions();
}

// Goes through each owned purchase alone: one that is skipped does not stop the rest. The notice
// is sent once, after the loop.
void IapManager::OnTransactionsRestored(std::span<const engine::StorePurchase> owned) {
    restoring_ = false;
    std::vector<std::size_t> restored;
    // Set only when a purchase should have been granted but had no callback or could not be saved.
    // Purchases skipped as already owned, unknown or consumable do not count.
    bool lost = false;
    for (const engine::StorePurchase& purchase : owned) {
        const std::string& tid = purchase.transactionId;
        if (!IsPlainId(tid)) {
            engine::Log::Error(kChannel, "a restored purchase of " + purchase.productId +
                                             " came with an unusable transaction id");
            continue;
        }
        if (grantedThisRun_.contains(tid) || WasGranted(tid)) {
            engine::Log::Debug(kChannel, "purchase " + tid + " is granted here already");
            continue;
        }
        IapItem* item = ItemOf(purchase.productId);
        if (item == nullptr) {
            engine::Log::Warning(
                kChannel, "the restored product " + purchase.productId + " is not sold here");
            continue;
        }
        // The item's distance from the start of the list is its GameTag::InApp value, which both
        // the sold-out lookup and the notice need.
        const auto index = static_cast<std::size_t>(item - android.data());
        if (item->productType != engine::StoreProductType::NonConsumable) {
            engine::Log::Warning(kChannel,
                                 "a restore never grants the consumable " + purchase.productId);
            continue;
        }
        // Asked before CanTake, so a pack already owned is not counted as lost merely because its
        // product is not in the scene.
        if (OwnedHere(index)) {
            engine::Log::Info(kChannel, purchase.productId + " is owned here already");
            continue;
        }
        if (!CanTake(*item)) {
            engine::Log::Warning(kChannel, "no product takes the restored " + purchase.productId +
                                               " now; nothing is granted");
            lost = true;
            continue;
        }
        if (!GrantAndMark(*item, tid)) {
            engine::Log::Error(kChannel, "the restored purchase " + tid + " could not be saved");
            lost = true;
            continue;
        }
        engine::Log::Info(kChannel, "purchase " + tid + " of " + purchase.productId + " restored");
        restored.push_back(index);
    }
    // One restored item is enough for the Restored notice, even if others failed. With two owned
    // purchases, one skipped as known and one without a callback, the outcome is Failed; with both
    // known it is NothingNew.
    if (!restored.empty()) {
        RestoreNotice::Tell(RestoreNotice::Outcome::Restored, restored);
    } else {
        RestoreNotice::Tell(lost ? RestoreNotice::Outcome::Failed
                                 : RestoreNotice::Outcome::NothingNew);
    }
}

void IapManager::OnRestoreFailed(engine::StorePurchaseFailure reason) {
    restoring_ = false;
    engine::Log::Warning(kChannel, "the restore failed: " + std::string(engine::NameOf(reason)));
    RestoreNotice::Tell(RestoreNotice::Outcome::Failed);
}

void IapManager::makeAndroidRestore() {
    if (auto* store = runtime().GetSystem<engine::StoreService>()) {
        store->ClearTransactionLog();
    }
}

bool IapManager::isMyProductIdEqualsPurchaseProductDefId(std::string_view myProductId,
                                                         std::string_view id) {
    return myProductId == id;
}

bool IapManager::WasGranted(std::string_view transactionId) {
    return engine::PlayerPrefs::GetBool(GrantedKey(transactionId), false);
}

void IapManager::buy(int index, const Quellan::BoolEvent& onPurchaseProcessComplete,
                     engine::Ref<engine::Component> owner) {
    // The callback has to be in place before the purchase starts, because the store's answer is
    // delivered to whatever the item holds then. A bad index is ignored here and reported by the
    // call below.
    setPurchaseEvent(index, onPurchaseProcessComplete, std::move(owner));
    buy(index);
}

void IapManager::buy(int index) {
    // The negative test comes before the cast, which would turn -1 into a huge number. No callback
    // can be told of the failure, since there is no item to hold one.
    if (index < 0 || static_cast<std::size_t>(index) >= android.size()) {
        engine::Log::Error(kChannel, "no store item " + std::to_string(index));
        PurchaseNotice::Tell(PurchaseNotice::Reason::NotOffered);
        return;
    }
    // A refused item shares its id with an earlier one, so buying it would pay out through the
    // earlier item's callback.
    if (static_cast<std::size_t>(index) < refused_.size() && refused_[index]) {
        engine::Log::Error(kChannel, "store item " + std::to_string(index) + " is refused");
        PurchaseNotice::Tell(PurchaseNotice::Reason::NotOffered);
        android[index].onPurchaseProcessComplete.Invoke(false);
        return;
    }
    BuyProductID(android[index].id);
}

void IapManager::setPurchaseEvent(int index, const Quellan::BoolEvent& callBack,
                                  engine::Ref<engine::Component> owner) {
    if (index < 0 || static_cast<std::size_t>(index) >= android.size()) {
        return;
    }
    engine::Log::Debug(kChannel, "purchase callback of item " + std::to_string(index) + " with " +
                                     std::to_string(callBack.listenerCount()) + " listeners");
    IapItem& item = android[index];
    item.onPurchaseProcessComplete = callBack;
    // Recorded before the owner is moved from on the next line; read afterwards, the reference
    // could already be empty.
    item.hasOwner = static_cast<bool>(owner);
    item.callbackOwner = std::move(owner);
}

void IapManager::Refuse(std::string_view productId, bool notReady) {
    PurchaseNotice::Tell(notReady ? PurchaseNotice::Reason::NotReady
                                  : PurchaseNotice::Reason::NotOffered);
    // The product's callback hears false as well, so it learns that the attempt is over.
    if (IapItem* item = ItemOf(productId)) {
        item->onPurchaseProcessComplete.Invoke(false);
    }
}

void IapManager::BuyProductID(std::string_view productId) {
    if (!IsInitialized()) {
        engine::Log::Debug(kChannel, "BuyProductID FAIL. Not initialized.");
        Refuse(productId, true);
        return;
    }
    if (m_StoreController->IsAvailable(productId)) {
        engine::Log::Debug(kChannel,
                           "Purchasing product asychronously: '" + std::string(productId) + "'");
        // Only starts the purchase. The outcome comes back through ProcessPurchase or
        // OnPurchaseFailed, matched by product id.
        m_StoreController->InitiatePurchase(productId);
        return;
    }
    engine::Log::Debug(kChannel,
                       "BuyProductID: FAIL. Not purchasing product, either is not found or is not "
                       "available for purchase");
    Refuse(productId, false);
}

// The pointer leads into the item list itself, so callers can change the item or work out its
// index. It is good only while the list is not resized.
IapManager::IapItem* IapManager::ItemOf(std::string_view productId) {
    for (std::size_t i = 0; i < android.size(); ++i) {
        const bool refused = i < refused_.size() && refused_[i];
        if (!refused && isMyProductIdEqualsPurchaseProductDefId(android[i].id, productId)) {
            return &android[i];
        }
    }
    return nullptr;
}

bool IapManager::CanTake(const IapItem& item) {
    // Invoking a callback without listeners would grant nothing, yet the transaction would still
    // be marked as granted.
    if (item.onPurchaseProcessComplete.listenerCount() == 0) {
        return false;
    }
    // hasOwner tells an owner that has been destroyed from one that was never given: the first
    // blocks the grant, the second does not.
    return !item.hasOwner || static_cast<bool>(item.callbackOwner);
}

void IapManager::OnInitialized() {
    // From here on IsInitialized is true and buys reach the store.
    m_StoreController = runtime().GetSystem<engine::StoreService>();
}

// The controller stays null, so the next copy to wake has initialisation tried again.
void IapManager::OnInitializeFailed(engine::StoreInitFailure reason) {
    engine::Log::Debug(kChannel, "OnInitializeFailed InitializationFailureReason:" +
                                     std::string(engine::NameOf(reason)));
}

// Complete tells the store the purchase is settled, while Pending leaves it open to be delivered
// again. Each check that cannot lead to a grant therefore answers Pending, except the one for a
// transaction granted before.
engine::PurchaseProcessingResult IapManager::ProcessPurchase(
    const engine::StorePurchase& purchase) {
    using Result = engine::PurchaseProcessingResult;
    engine::Log::Debug(kChannel, "handlepurchaseresult");
    if (!IsPlainId(purchase.transactionId)) {
        engine::Log::Error(kChannel, "a purchase of " + purchase.productId +
                                         " came with an unusable transaction id; left pending");
        return Result::Pending;
    }
    // The set is asked first and covers this run, the saved mark covers earlier runs.
    if (grantedThisRun_.contains(purchase.transactionId) || WasGranted(purchase.transactionId)) {
        engine::Log::Info(kChannel, "purchase " + purchase.transactionId +
                                        " was granted before; not granted again");
        return Result::Complete;
    }
    IapItem* item = ItemOf(purchase.productId);
    if (item == nullptr) {
        engine::Log::Error(kChannel, "PURCHASE FAILED");
        return Result::Pending;
    }
    if (!CanTake(*item)) {
        engine::Log::Warning(kChannel, "no product takes purchase " + purchase.transactionId +
                                           " of " + purchase.productId +
                                           " now; left pending for the next start");
        return Result::Pending;
    }
    if (!GrantAndMark(*item, purchase.transactionId)) {
        engine::Log::Error(kChannel, "the grant of purchase " + purchase.transactionId +
                                         " could not be saved; left pending with the store");
        return Result::Pending;
    }
    return Result::Complete;
}

bool IapManager::GrantAndMark(IapItem& item, std::string_view transactionId) {
    // The grant and the transaction's mark are kept together or not at all.
    engine::PlayerPrefs::Transaction transaction;
    // The callback runs inside the open transaction, so what it saves is committed together with
    // the mark. A grant that saved its goods after returning would fall outside it.
    item.onPurchaseProcessComplete.Invoke(true);
    engine::PlayerPrefs::SetBool(GrantedKey(transactionId), true);
    const bool saved = transaction.Commit() && engine::PlayerPrefs::KeepsValues();
    // Noted even if saving failed, because the callback has already run and must not run twice for
    // one transaction.
    grantedThisRun_.insert(std::string(transactionId));
    return saved;
}

// Reports only to the item's callback, with no notice from here. An unknown product id is logged
// and otherwise ignored.
void IapManager::OnPurchaseFailed(std::string_view productId, engine::StorePurchaseFailure reason) {
    engine::Log::Debug(kChannel, "OnPurchaseFailed : " + std::string(engine::NameOf(reason)));
    if (IapItem* item = ItemOf(productId)) {
        item->onPurchaseProcessComplete.Invoke(false);
    }
}

}  // namespace dw
