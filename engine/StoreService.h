#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/EngineSystem.h"
#include "engine/Ref.h"

namespace engine {

// How the store treats a product: used up by the grant, owned for good, or
// renewed.
enum class StoreProductType { Consumable, NonConsumable, Subscription };

struct StoreProductDefinition {
    std::string id;
    StoreProductType type = StoreProductType::Consumable;
};

enum class StoreInitFailure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class StorePurchaseFailure {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

std::string_view NameOf(StoreInitFailure reason);
std::string_view NameOf(StorePurchaseFailure reason);

// One purchase the store made: the product's store identifier and the
// store's own transaction identifier, the same at every delivery.
struct StorePurchase {
    std::string productId;
    std::string transactionId;
};

// What the game answers a delivered purchase: Complete once its grant is
// kept; Pending leaves it with the store, which delivers it again.
enum class PurchaseProcessingResult { Complete, Pending };

// The game's side of the store: every call comes on the main thread, on a
// frame after the call that caused it.
class StoreListener {
public:
    virtual ~StoreListener() = default;
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(StoreInitFailure reason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const StorePurchase& purchase) = 0;
    virtual void OnPurchaseFailed(std::string_view productId, StorePurchaseFailure reason) = 0;
    // The answer to RestoreTransactions: every purchase the player's store
    // account owns for good (its non-consumables), wherever and whenever it
    // was bought, or why the store could not say.
    virtual void OnTransactionsRestored(std::span<const StorePurchase> owned) = 0;
    virtual void OnRestoreFailed(StorePurchaseFailure reason) = 0;
};

// The platform's in-app store, installed on the runtime as a system by the
// app; the platform layer provides it. Calls return at once; outcomes come
// later through the listener (a listener that has gone hears nothing).
class StoreService : public EngineSystem {
public:
    // Declares the products and starts the service; it answers through
    // OnInitialized or OnInitializeFailed, then delivers again every
    // purchase the game has not answered Complete.
    virtual void Initialize(Ref<StoreListener> listener,
                            std::span<const StoreProductDefinition> products) = 0;
    virtual bool IsInitialized() const = 0;
    // Whether the store offers the product with that identifier for sale.
    virtual bool IsAvailable(std::string_view productId) const = 0;
    // The product's name and price as the store shows them.
    virtual std::string TitleOf(std::string_view productId) const = 0;
    virtual std::string PriceOf(std::string_view productId) const = 0;
    // Starts a purchase; the outcome comes through ProcessPurchase or
    // OnPurchaseFailed.
    virtual void InitiatePurchase(std::string_view productId) = 0;
    // Completes a purchase earlier answered Pending.
    virtual void ConfirmPendingPurchase(std::string_view transactionId) = 0;
    // Clears the store's local record of finished transactions (a restore).
    virtual void ClearTransactionLog() = 0;
    // Asks the store which purchases the player's account owns for good;
    // the answer comes through OnTransactionsRestored or OnRestoreFailed.
    virtual void RestoreTransactions() = 0;
};

}  // namespace engine
