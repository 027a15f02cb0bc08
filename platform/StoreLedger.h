#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The simulated store's record of every purchase it made, kept as one JSON
// file in the data directory: each purchase with its product, its
// transaction id and whether the game acknowledged it complete. Every
// change is written at once (to a side file, flushed, then renamed over
// the ledger), so a kill at any instant leaves the old or the new ledger
// whole. A ledger that does not parse is moved aside
// ("<file>.corrupt-<n>") and the store starts empty. Without a file the
// ledger lives in memory.
class StoreLedger {
public:
    static constexpr const char* kFileName = "store_ledger.json";

    struct Entry {
        std::string transactionId;
        std::string productId;
        bool acknowledged = false;
    };

    explicit StoreLedger(std::optional<std::filesystem::path> file = std::nullopt);

    const std::vector<Entry>& entries() const { return entries_; }
    std::vector<Entry> Unacknowledged() const;
    // Records a new purchase of the product and returns its transaction id.
    const Entry& Add(std::string_view productId);
    // False when no purchase has that id.
    bool Acknowledge(std::string_view transactionId);

    // Where a damaged ledger was moved, when the last load found one.
    const std::optional<std::filesystem::path>& movedAside() const { return movedAside_; }

private:
    void Load();
    void Save() const;

    std::optional<std::filesystem::path> file_;
    std::vector<Entry> entries_;
    long long nextNumber_ = 1;
    std::optional<std::filesystem::path> movedAside_;
};

}  // namespace platform
