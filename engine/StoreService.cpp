/*
 * Gives the store's failure reasons as text. Both overloads return views of string literals, which
 * stay valid for the whole run.
 */
#include "engine/StoreService.h"

namespace engine {

std::string_view NameOf(StoreInitFailure reason) {
    // There is no default case, so compilers that check enum switches can point out an enumerator
    // added without a name.
    switch (reason) {
        case StoreInitFailure::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case StoreInitFailure::NoProductsAvailable:
            return "NoProductsAvailable";
        case StoreInitFailure::AppNotKnown:
            return "AppNotKnown";
    }
    // Reached only by a value that matches no enumerator, such as one cast from an integer.
    return "Unknown";
}

std::string_view NameOf(StorePurchaseFailure reason) {
    switch (reason) {
        case StorePurchaseFailure::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case StorePurchaseFailure::ExistingPurchasePending:
            return "ExistingPurchasePending";
        case StorePurchaseFailure::ProductUnavailable:
            return "ProductUnavailable";
        case StorePurchaseFailure::SignatureInvalid:
            return "SignatureInvalid";
        case StorePurchaseFailure::UserCancelled:
            return "UserCancelled";
        case StorePurchaseFailure::PaymentDeclined:
            return "PaymentDeclined";
        case StorePurchaseFailure::DuplicateTransaction:
            return "DuplicateTransaction";
        case StorePurchaseFailure::Unknown:
            return "Unknown";
    }
    // Gives the same text as the Unknown enumerator, so the two cannot be told apart by name.
    return "Unknown";
}

}  // namespace engine
