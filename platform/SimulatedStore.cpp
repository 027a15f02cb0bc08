/*
 * Plays an app store whose start-up, restores and scripted answers run on countdowns moved by
 * InputPhase. A purchase opens a dialog, and its buttons and the queued script answers both end in
 * ApplyAnswer, which records a success in the ledger or reports a failure. Results travel to the
 * listener through the main-thread queue, and the listener is looked up when the posted call runs.
 * A purchase stays open in the ledger until it is acknowledged, and a successful start-up delivers
 * the open ones again.
 */
#include "platform/SimulatedStore.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/BackKeyHandler.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/ScriptDriver.h"
#include "engine/Text.h"

namespace platform {

namespace {

constexpr std::string_view kChannel = "store";

// Both anchors sit at the parent's centre, so position is the offset from there and size the full
// extent, whatever the size of the parent.
engine::RectTransform& Centred(engine::Runtime& runtime, std::string name,
                               engine::Transform& parent, engine::Vec2 position,
                               engine::Vec2 size) {
    engine::GameObject& object = runtime.CreateObject(std::move(name), &parent);
    auto& rect = engine::RectTransform::Of(object);
    rect.anchorMin = {0.5f, 0.5f};
    rect.anchorMax = {0.5f, 0.5f};
    rect.sizeDelta = size;
    rect.SetAnchoredPosition(position);
    return rect;
}

engine::Text& Label(engine::Runtime& runtime, std::string name, engine::Transform& parent,
                    engine::Vec2 position, int fontSize, std::string text) {
    auto& rect = Centred(runtime, std::move(name), parent, position, {900, 140});
    auto& label = rect.gameObject().AddComponent<engine::Text>();
    label.fontSize = fontSize;
    label.alignment = engine::TextAnchor::MiddleCenter;
    // Text takes no touches, so a press on a button's caption goes to the image beneath it, which
    // belongs to the button.
    label.raycastTarget = false;
    label.SetText(std::move(text));
    return label;
}

engine::Button& DialogButton(engine::Runtime& runtime, std::string name, engine::Transform& parent,
                             engine::Vec2 position, std::string caption, engine::Color color) {
    auto& rect = Centred(runtime, std::move(name), parent, position, {380, 160});
    auto& image = rect.gameObject().AddComponent<engine::Image>();
    image.SetColor(color);
    image.raycastTarget = true;
    auto& button = rect.gameObject().AddComponent<engine::Button>();
    Label(runtime, "Caption", rect.transform(), {0, 0}, 56, std::move(caption));
    return button;
}

// Finds an enum value by its name, trying the numbers from 0 up to last. This needs values without
// gaps and last to be the highest one: a reason added behind it would be reported as unknown until
// the callers pass the new end.
template <class Reason>
std::optional<Reason> ParseReason(std::string_view name, Reason last) {
    for (int i = 0; i <= static_cast<int>(last); ++i) {
        if (engine::NameOf(static_cast<Reason>(i)) == name) {
            return static_cast<Reason>(i);
        }
    }
    return std::nullopt;
}

}  // namespace

SimulatedStore::SimulatedStore(engine::Runtime& runtime, std::vector<Listing> listings,
                               std::optional<std::filesystem::path> ledgerFile, Options options)
    : runtime_(runtime),
      listings_(std::move(listings)),
      ledger_(std::move(ledgerFile)),
      options_(options) {}

SimulatedStore::SimulatedStore(engine::Runtime& runtime, std::vector<Listing> listings,
                               std::optional<std::filesystem::path> ledgerFile)
    : SimulatedStore(runtime, std::move(listings), std::move(ledgerFile), Options{}) {}

// Returns a pointer into listings_, or null for an id the store does not list. If an id is listed
// twice, the first entry wins.
const SimulatedStore::Listing* SimulatedStore::Find(std::string_view productId) const {
    for (const Listing& l : listings_) {
        if (l.id == productId) {
            return &l;
        }
    }
    return nullptr;
}

// May be called again: the countdown restarts with the new listener and products, and nothing is
// available until it has run out.
void SimulatedStore::Initialize(engine::Ref<engine::StoreListener> listener,
                                std::span<const engine::StoreProductDefinition> products) {
    listener_ = std::move(listener);
    declared_.clear();
    declared_.assign(products.begin(), products.end());
    initializing_ = true;
    initialized_ = false;
    initRemaining_ = options_.initSeconds;
}

// A product can be bought only when start-up is done, the store lists it and the game declared it;
// one that is listed but not declared stays unavailable.
bool SimulatedStore::IsAvailable(std::string_view productId) const {
    return initialized_ && Find(productId) != nullptr &&
           std::any_of(declared_.begin(), declared_.end(),
                       [&](const engine::StoreProductDefinition& p) { return p.id == productId; });
}

// Reads the listing alone, so the title is known before start-up has finished and also for
// products the game has not declared. An unknown id gives an empty string.
std::string SimulatedStore::TitleOf(std::string_view productId) const {
    const Listing* l = Find(productId);
    return l ? l->title : std::string();
}

std::string SimulatedStore::PriceOf(std::string_view productId) const {
    const Listing* l = Find(productId);
    return l ? l->price : std::string();
}

void SimulatedStore::InitiatePurchase(std::string_view productId) {
    const Listing* listing = Find(productId);
    // Checked before the running purchase, so an unknown product is reported as unavailable even
    // while a dialog is open.
    if (!IsAvailable(productId) || listing == nullptr) {
        Fail(std::string(productId), engine::StorePurchaseFailure::ProductUnavailable);
        return;
    }
    // Only the new purchase is refused; the dialog on screen and its product stay as they are.
    if (buying_) {
        Fail(std::string(productId), engine::StorePurchaseFailure::ExistingPurchasePending);
        return;
    }
    buying_ = std::string(productId);
    OpenDialog(*listing);
    // Without a queued answer no countdown starts, and the dialog waits for a button or for a
    // later script command.
    if (!answers_.empty()) {
        answerIn_ = options_.answerSeconds;
    }
}

// Ends the purchase under way, whether a button or the script answered. With none under way it
// does nothing, so a second press on a button cannot buy twice.
void SimulatedStore::ApplyAnswer(const Answer& answer) {
    if (!buying_) {
        return;
    }
    std::string productId = std::move(*buying_);
    buying_.reset();
    // A button may be pressed while a scripted answer is still counting down. That countdown stops
    // here, and the answer stays queued for the next purchase.
    answerIn_.reset();
    CloseDialog();
    switch (answer.kind) {
        case AnswerKind::Success: {
            // The ledger has the purchase before the listener hears of it, so one that is never
            // processed is still there to be delivered after the next start-up.
            const StoreLedger::Entry& entry = ledger_.Add(productId);
            engine::Log::Info(kChannel,
                              "purchase " + entry.transactionId + " of " + productId + " made");
            Deliver({entry.productId, entry.transactionId});
            break;
        }
        case AnswerKind::Failure:
            Fail(std::move(productId), answer.reason);
            break;
        // The listener hears nothing, but buying_ is already cleared, so the next purchase can
        // begin.
        case AnswerKind::NoAnswer:
            engine::Log::Info(kChannel, "the purchase of " + productId + " is never answered");
            break;
    }
}

void SimulatedStore::PressBuy() {
    // The reason only fills the field; ApplyAnswer reads it for failures alone.
    ApplyAnswer({AnswerKind::Success, engine::StorePurchaseFailure::Unknown});
}

void SimulatedStore::PressCancel() {
    ApplyAnswer({AnswerKind::Failure, engine::StorePurchaseFailure::UserCancelled});
}

void SimulatedStore::Deliver(engine::StorePurchase purchase) {
    // The call holds this, so the store must still exist when the queue runs it. The same goes for
    // the other calls posted from this class.
    runtime_.mainThreadQueue().Post([this, purchase = std::move(purchase)] {
        engine::StoreListener* listener = listener_.Get();
        if (listener == nullptr) {
            return;  // delivered again at the next initialisation
        }
        // Any other result leaves the entry open, to be settled by ConfirmPendingPurchase or
        // offered again after the next start-up.
        if (listener->ProcessPurchase(purchase) == engine::PurchaseProcessingResult::Complete) {
            ledger_.Acknowledge(purchase.transactionId);
        } else {
            engine::Log::Info(kChannel, "purchase " + purchase.transactionId + " left pending");
        }
    });
}

// A failure leaves no trace in the ledger, so if the listener is gone when the call runs, the
// report is dropped and not repeated.
void SimulatedStore::Fail(std::string productId, engine::StorePurchaseFailure reason) {
    runtime_.mainThreadQueue().Post([this, productId = std::move(productId), reason] {
        if (engine::StoreListener* listener = listener_.Get()) {
            listener->OnPurchaseFailed(productId, reason);
        }
    });
}

void SimulatedStore::ConfirmPendingPurchase(std::string_view transactionId) {
    if (!ledger_.Acknowledge(transactionId)) {
        engine::Log::Warning(kChannel, "no purchase " + std::string(transactionId) + " to confirm");
    }
}

void SimulatedStore::ClearTransactionLog() {
    // The device keeps no log of its own here: the ledger is the store's.
    engine::Log::Debug(kChannel, "local transaction log cleared");
}

void SimulatedStore::RestoreTransactions() {
    // A set restoreIn_ marks a restore in progress. The second ask does not restart its countdown,
    // and the listener gets one answer for both.
    if (restoreIn_) {
        engine::Log::Info(kChannel, "a restore is already under way; it answers both asks");
        return;
    }
    restoreIn_ = options_.restoreSeconds;
}

void SimulatedStore::AnswerRestore() {
    // The scripted failure is used up by this restore and takes precedence over the reason for a
    // store that has not started.
    std::optional<engine::StorePurchaseFailure> failure = restoreFailure_;
    restoreFailure_.reset();
    if (!failure && !initialized_) {
        failure = engine::StorePurchaseFailure::PurchasingUnavailable;
    }
    if (failure) {
        engine::Log::Info(kChannel, "the restore failed: " + std::string(engine::NameOf(*failure)));
        runtime_.mainThreadQueue().Post([this, reason = *failure] {
            if (engine::StoreListener* listener = listener_.Get()) {
                listener->OnRestoreFailed(reason);
            }
        });
        return;
    }
    // A consumable is used up by its grant: only what is owned for good
    // comes back.
    std::vector<engine::StorePurchase> owned;
    for (const StoreLedger::Entry& e : ledger_.entries()) {
        // The type comes from the products declared at the latest Initialize, so an entry whose
        // product is no longer declared is left out. Acknowledgement plays no part: of two
        // consumable entries and one open non-consumable entry, just the last is returned.
        const bool forGood = std::any_of(declared_.begin(), declared_.end(), [&](const auto& p) {
            return p.id == e.productId && p.type == engine::StoreProductType::NonConsumable;
        });
        if (forGood) {
            owned.push_back({e.productId, e.transactionId});
        }
    }
    engine::Log::Info(kChannel, "the restore answers " + std::to_string(owned.size()) +
                                    " purchases owned for good");
    // Posted even when nothing is owned, so the listener can tell an empty restore from one still
    // running.
    runtime_.mainThreadQueue().Post([this, owned = std::move(owned)] {
        if (engine::StoreListener* listener = listener_.Get()) {
            listener->OnTransactionsRestored(owned);
        }
    });
}

void SimulatedStore::InputPhase() {
    // Real time, so a game paused with time scale 0 still gets its answers.
    const double dt = runtime_.clock().unscaledDeltaTime();
    // The restore moves before start-up does. If both run out in the same frame, it still finds
    // the store not started and fails with PurchasingUnavailable.
    if (restoreIn_) {
        *restoreIn_ -= dt;
        if (*restoreIn_ <= 0) {
            restoreIn_.reset();
            AnswerRestore();
        }
    }
    if (initializing_) {
        initRemaining_ -= dt;
        if (initRemaining_ <= 0) {
            initializing_ = false;
            // Counts finished attempts, the failed ones included.
            ++initializations_;
            if (initFailure_) {
                const engine::StoreInitFailure reason = *initFailure_;
                // Used up by this attempt; initialized_ stays false until another Initialize call
                // runs through.
                initFailure_.reset();
                runtime_.mainThreadQueue().Post([this, reason] {
                    if (engine::StoreListener* listener = listener_.Get()) {
                        listener->OnInitializeFailed(reason);
                    }
                });
            } else {
                initialized_ = true;
                runtime_.mainThreadQueue().Post([this] {
                    if (engine::StoreListener* listener = listener_.Get()) {
                        listener->OnInitialized();
                    }
                });
                // Posted behind OnInitialized, so the listener's start-up call is queued ahead of
                // the purchases it left open.
                for (const StoreLedger::Entry& e : ledger_.Unacknowledged()) {
                    engine::Log::Info(kChannel,
                                      "delivering purchase " + e.transactionId + " again");
                    Deliver({e.productId, e.transactionId});
                }
            }
        }
    }
    if (answerIn_) {
        *answerIn_ -= dt;
        if (*answerIn_ <= 0 && !answers_.empty()) {
            // Taken off the queue before it is applied, so each purchase uses up one answer and
            // the next one finds the following answer at the front.
            const Answer answer = answers_.front();
            answers_.pop_front();
            ApplyAnswer(answer);
        }
    }
}

// Builds the shade, the window and its contents under a single root, which is all that CloseDialog
// has to remove. The root survives scene loads, so a purchase begun in one scene can be answered
// in the next.
void SimulatedStore::OpenDialog(const Listing& listing) {
    auto caption = [this](std::string_view key) {
        return captionOf ? captionOf(key) : std::string(key);
    };
    engine::GameObject& root = runtime_.CreateObject("StoreDialog");
    auto& canvas = root.AddComponent<engine::Canvas>();
    canvas.renderMode = engine::CanvasRenderMode::ScreenSpaceOverlay;
    canvas.sortingOrder = kSortingOrder;
    canvas.Fit();
    runtime_.DontDestroyOnLoad(root);

    engine::GameObject& shade = runtime_.CreateObject("StoreDialogShade", &root.transform());
    engine::RectTransform::Of(shade).Stretch();
    auto& image = shade.AddComponent<engine::Image>();
    image.SetColor({0, 0, 0, 0.6f});
    image.raycastTarget = true;  // the game beneath takes no touches
    // Takes the back key with no action attached here; the purchase ends through a button or a
    // scripted answer.
    shade.AddComponent<engine::BackKeyHandler>();

    auto& window = Centred(runtime_, "StoreDialogWindow", shade.transform(), {0, 0}, {1000, 700});
    window.gameObject().AddComponent<engine::Image>().SetColor({0.95f, 0.93f, 0.88f, 1});
    const engine::Color ink{0.15f, 0.12f, 0.1f, 1};
    Label(runtime_, "StoreDialogTitle", window.transform(), {0, 200}, 64, listing.title)
        .SetColor(ink);
    Label(runtime_, "StoreDialogPrice", window.transform(), {0, 60}, 72, listing.price)
        .SetColor(ink);
    // The buttons sit 220 either side of the centre and are 380 wide, which leaves a gap of 60
    // between them.
    DialogButton(runtime_, "StoreBuyButton", window.transform(), {-220, -200}, caption("Buy"),
                 {0.3f, 0.7f, 0.35f, 1})
        .onClick.AddListener([this] { PressBuy(); });
    DialogButton(runtime_, "StoreCancelButton", window.transform(), {220, -200}, caption("Cancel"),
                 {0.75f, 0.35f, 0.3f, 1})
        .onClick.AddListener([this] { PressCancel(); });
    dialog_ = root.ref();
}

void SimulatedStore::CloseDialog() {
    if (engine::GameObject* root = dialog_.Get()) {
        // Made inactive first, so the dialog stops taking part at once, whenever Destroy removes
        // it.
        root->SetActive(false);
        runtime_.Destroy(*root);
    }
    dialog_ = {};
}

// Registers the "store" command and a dump section of the same name. Both hold this, so the driver
// must not use them once the store is gone. The command returns an error text, or nothing when it
// was accepted.
void SimulatedStore::AddScriptCommands(engine::ScriptDriver& driver) {
    driver.AddCommand(
        "store", [this](const std::vector<std::string>& a) -> std::optional<std::string> {
            constexpr std::string_view kUsage =
                "store takes success, none, fail REASON, init-fail REASON or restore-fail REASON";
            if (a.size() == 1 && a[0] == "success") {
                QueueAnswer({AnswerKind::Success, engine::StorePurchaseFailure::Unknown});
            } else if (a.size() == 1 && a[0] == "none") {
                QueueAnswer({AnswerKind::NoAnswer, engine::StorePurchaseFailure::Unknown});
            } else if (a.size() == 2 && a[0] == "fail") {
                const auto reason = ParseReason(a[1], engine::StorePurchaseFailure::Unknown);
                // A misspelt reason returns before anything is queued, so a faulty command leaves
                // the store unchanged.
                if (!reason) {
                    return "unknown purchase failure " + a[1];
                }
                QueueAnswer({AnswerKind::Failure, *reason});
            } else if (a.size() == 2 && a[0] == "init-fail") {
                const auto reason = ParseReason(a[1], engine::StoreInitFailure::AppNotKnown);
                if (!reason) {
                    return "unknown initialisation failure " + a[1];
                }
                FailNextInitialization(*reason);
            } else if (a.size() == 2 && a[0] == "restore-fail") {
                const auto reason = ParseReason(a[1], engine::StorePurchaseFailure::Unknown);
                if (!reason) {
                    return "unknown restore failure " + a[1];
                }
                FailNextRestore(*reason);
            } else {
                return std::string(kUsage);
            }
            // A dialog already waiting takes the answer now.
            if (buying_ && !answerIn_) {
                answerIn_ = options_.answerSeconds;
            }
            return std::nullopt;
        });
    driver.AddDumpSection("store", [this] {
        nlohmann::json ledger = nlohmann::json::array();
        for (const auto& e : ledger_.entries()) {
            ledger.push_back({{"transactionId", e.transactionId},
                              {"productId", e.productId},
                              {"acknowledged", e.acknowledged}});
        }
        // The "dialog" entry holds the id of the product being bought, or null when no purchase is
        // under way.
        return nlohmann::json{{"initialized", initialized_},
                              {"initializations", initializations_},
                              {"dialog", buying_ ? nlohmann::json(*buying_) : nlohmann::json()},
                              {"answersLeft", answers_.size()},
                              {"restoring", restoreIn_.has_value()},
                              {"ledger", std::move(ledger)}};
    });
}

}  // namespace platform
