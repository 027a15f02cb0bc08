#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/StoreService.h"
#include "platform/StoreLedger.h"

namespace engine {
class Runtime;
class ScriptDriver;
}  // namespace engine

namespace platform {

// Stand-in for the platform's in-app store on the desktop; no money moves.
// It sells the products of its listing (what a store's console would hold)
// that the game declared. A purchase opens a confirmation dialog over every
// scene with the product's name and price and the buttons Buy and Cancel;
// Buy makes the purchase, records it in the ledger and delivers it, Cancel
// fails it as cancelled. Outcomes reach the game through the runtime's
// main-thread queue, on a frame after the call. Purchases the game has not
// acknowledged are delivered again at every initialisation, as a real store
// does. A restore answers, a while later, with every purchase in the ledger
// of a product the game declared non-consumable: the ledger stands for the
// player's store account, which keeps what was bought for good whichever
// data directory the game runs on. The headless driver scripts the store's
// next answers (`store`).
class SimulatedStore final : public engine::StoreService {
public:
    struct Listing {
        std::string id;
        std::string title;
        std::string price;  // as shown, with its currency
    };
    struct Options {
        double initSeconds = 0.3;     // until the store answers an initialisation
        double answerSeconds = 0.2;   // a scripted answer's dialog stays this long
        double restoreSeconds = 0.5;  // until the store answers a restore
    };
    enum class AnswerKind { Success, Failure, NoAnswer };
    struct Answer {
        AnswerKind kind = AnswerKind::Success;
        engine::StorePurchaseFailure reason = engine::StorePurchaseFailure::Unknown;
    };
    // Over the scene-change fade and under the simulated advertisement.
    static constexpr int kSortingOrder = 32000;

    SimulatedStore(engine::Runtime& runtime, std::vector<Listing> listings,
                   std::optional<std::filesystem::path> ledgerFile, Options options);
    SimulatedStore(engine::Runtime& runtime, std::vector<Listing> listings,
                   std::optional<std::filesystem::path> ledgerFile = std::nullopt);

    // The dialog's captions in the game's language, from the keys "Buy" and
    // "Cancel"; the key itself when unset.
    std::function<std::string(std::string_view key)> captionOf;

    // Scripting: the next purchases' answers, in order (a purchase with none
    // left waits for a press on the dialog), and the next initialisation's
    // failure.
    void QueueAnswer(Answer answer) { answers_.push_back(answer); }
    void FailNextInitialization(engine::StoreInitFailure reason) { initFailure_ = reason; }
    void FailNextRestore(engine::StorePurchaseFailure reason) { restoreFailure_ = reason; }
    // The dialog's buttons.
    void PressBuy();
    void PressCancel();

    bool dialogOpen() const { return dialog_.Get() != nullptr; }
    const StoreLedger& ledger() const { return ledger_; }
    int initializations() const { return initializations_; }

    // The driver's line `store success|none|fail REASON|init-fail
    // REASON|restore-fail REASON` and the dump's "store" section.
    void AddScriptCommands(engine::ScriptDriver& driver);

    void Initialize(engine::Ref<engine::StoreListener> listener,
                    std::span<const engine::StoreProductDefinition> products) override;
    bool IsInitialized() const override { return initialized_; }
    bool IsAvailable(std::string_view productId) const override;
    std::string TitleOf(std::string_view productId) const override;
    std::string PriceOf(std::string_view productId) const override;
    void InitiatePurchase(std::string_view productId) override;
    void ConfirmPendingPurchase(std::string_view transactionId) override;
    void ClearTransactionLog() override;
    void RestoreTransactions() override;

    void InputPhase() override;

private:
    const Listing* Find(std::string_view productId) const;
    void Deliver(engine::StorePurchase purchase);
    void Fail(std::string productId, engine::StorePurchaseFailure reason);
    void ApplyAnswer(const Answer& answer);
    void OpenDialog(const Listing& listing);
    void CloseDialog();
    void AnswerRestore();

    engine::Runtime& runtime_;
    std::vector<Listing> listings_;
    StoreLedger ledger_;
    Options options_;
    engine::Ref<engine::StoreListener> listener_;
    std::vector<engine::StoreProductDefinition> declared_;
    bool initializing_ = false;
    bool initialized_ = false;
    double initRemaining_ = 0;
    int initializations_ = 0;
    std::optional<engine::StoreInitFailure> initFailure_;
    std::optional<engine::StorePurchaseFailure> restoreFailure_;
    std::optional<double> restoreIn_;  // a restore asked for and not answered yet
    std::deque<Answer> answers_;
    // The purchase on the dialog, and how long a scripted answer still waits.
    std::optional<std::string> buying_;
    std::optional<double> answerIn_;
    engine::Ref<engine::GameObject> dialog_;
};

}  // namespace platform
