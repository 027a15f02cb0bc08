/*
 * Holds purchases in a vector and mirrors them to a JSON file when one is given. The constructor
 * loads the file once; after that memory is the authority, and Add and a first Acknowledge each
 * rewrite the whole file through Save. Loading is all or nothing: one malformed purchase rejects
 * the whole file, which is then renamed out of the way. A failed save is only logged, so the
 * change still counts in memory for this run.
 */
#include "platform/StoreLedger.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/Log.h"

namespace platform {
namespace {

constexpr std::string_view kChannel = "store";

// Writes `text` to `path` and flushes it to the disk; false on any failure.
bool WriteDurably(const std::filesystem::path& path, const std::string& text) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    // write may take only part of the buffer, so the loop continues from the first unwritten byte.
    std::size_t done = 0;
    bool ok = true;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) {
            ok = false;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    // The sync has to succeed before Save renames the file, or a power cut could leave the final
    // name on incomplete data.
    ok = ok && ::fsync(fd) == 0;
    // close comes first in the condition so the descriptor is released even after a failed write.
    return ::close(fd) == 0 && ok;
}

// Checks presence and type before reading, because indexing a const json object with a missing key
// is undefined and get throws on a wrong type.
std::optional<StoreLedger::Entry> EntryOf(const nlohmann::json& j) {
    if (!j.is_object() || !j.contains("transactionId") || !j["transactionId"].is_string() ||
        !j.contains("productId") || !j["productId"].is_string() || !j.contains("acknowledged") ||
        !j["acknowledged"].is_boolean()) {
        return std::nullopt;
    }
    return StoreLedger::Entry{j["transactionId"].get<std::string>(),
                              j["productId"].get<std::string>(), j["acknowledged"].get<bool>()};
}

}  // namespace

StoreLedger::StoreLedger(std::optional<std::filesystem::path> file) : file_(std::move(file)) {
    Load();
}

void StoreLedger::Load() {
    if (!file_ || !std::filesystem::exists(*file_)) {
        return;
    }
    std::ifstream in(*file_);
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions off, a syntax error (an empty file included) gives a discarded value, which
    // fails is_object below.
    const nlohmann::json j = nlohmann::json::parse(text.str(), nullptr, false);
    std::vector<Entry> loaded;
    bool ok = j.is_object() && j.contains("purchases") && j["purchases"].is_array() &&
              j.contains("nextNumber") && j["nextNumber"].is_number_integer();
    if (ok) {
        for (const auto& e : j["purchases"]) {
            auto entry = EntryOf(e);
            if (!entry) {
                ok = false;
                break;
            }
            loaded.push_back(std::move(*entry));
        }
    }
    if (ok) {
        entries_ = std::move(loaded);
        // Numbering never restarts below 1, whatever number the file holds.
        nextNumber_ = std::max<long long>(1, j["nextNumber"].get<long long>());
        return;
    }
    // Takes the first free suffix, so earlier damaged ledgers are kept: with .corrupt-1 present,
    // this one becomes .corrupt-2.
    for (int n = 1;; ++n) {
        std::filesystem::path aside = *file_;
        aside += ".corrupt-" + std::to_string(n);
        if (std::filesystem::exists(aside)) {
            continue;
        }
        std::error_code error;
        std::filesystem::rename(*file_, aside, error);
        engine::Log::Error(kChannel, "the store ledger " + file_->string() +
                                         " does not parse; moved aside to " + aside.string() +
                                         (error ? " (failed: " + error.message() + ")" : "") +
                                         ", the store starts empty");
        movedAside_ = aside;
        return;
    }
}

void StoreLedger::Save() const {
    if (!file_) {
        return;
    }
    nlohmann::json j;
    j["nextNumber"] = nextNumber_;
    j["purchases"] = nlohmann::json::array();
    for (const Entry& e : entries_) {
        j["purchases"].push_back({{"transactionId", e.transactionId},
                                  {"productId", e.productId},
                                  {"acknowledged", e.acknowledged}});
    }
    std::filesystem::path side = *file_;
    side += ".new";
    std::error_code error;
    // The rename runs only if the side file was written in full; otherwise the old ledger stays in
    // place.
    if (!WriteDurably(side, j.dump(1)) ||
        (std::filesystem::rename(side, *file_, error), static_cast<bool>(error))) {
        engine::Log::Error(kChannel, "cannot write the store ledger " + file_->string());
    }
}

std::vector<StoreLedger::Entry> StoreLedger::Unacknowledged() const {
    std::vector<Entry> out;
    for (const Entry& e : entries_) {
        if (!e.acknowledged) {
            out.push_back(e);
        }
    }
    return out;
}

// The first id of a new ledger is SIM.1. The reference points into the vector, so copy what you
// need before the next Add, which may reallocate it.
const StoreLedger::Entry& StoreLedger::Add(std::string_view productId) {
    entries_.push_back({"SIM." + std::to_string(nextNumber_++), std::string(productId), false});
    Save();
    return entries_.back();
}

// Repeating an acknowledgement returns true without writing the file again.
bool StoreLedger::Acknowledge(std::string_view transactionId) {
    for (Entry& e : entries_) {
        if (e.transactionId == transactionId) {
            if (!e.acknowledged) {
                e.acknowledged = true;
                Save();
            }
            return true;
        }
    }
    return false;
}

}  // namespace platform
