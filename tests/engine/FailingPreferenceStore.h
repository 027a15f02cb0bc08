#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/PlayerPrefs.h"

namespace engine::test {

// A store in front of another whose writes fail on demand, the way a full
// disk fails them: the chosen write does not reach the store behind, and a
// transaction it belongs to is dropped at its commit. Reads pass through.
class FailingPreferenceStore final : public PreferenceStore {
public:
    explicit FailingPreferenceStore(std::unique_ptr<PreferenceStore> inner)
        : inner_(std::move(inner)) {}

    // The write `n` writes from now (0: the next one) fails, and only that
    // one; nothing fails without a call.
    void FailWrite(int n) { failAt_ = writes_ + n; }
    // Writes seen so far, failed ones included.
    int writes() const { return writes_; }
    PreferenceStore& inner() { return *inner_; }

    std::optional<PrefValue> Get(std::string_view key) const override { return inner_->Get(key); }
    void Set(std::string_view key, const PrefValue& value) override {
        if (Passes()) {
            inner_->Set(key, value);
        }
    }
    bool HasKey(std::string_view key) const override { return inner_->HasKey(key); }
    void DeleteKey(std::string_view key) override {
        if (Passes()) {
            inner_->DeleteKey(key);
        }
    }
    void DeleteAll() override {
        if (Passes()) {
            inner_->DeleteAll();
        }
    }
    std::vector<std::pair<std::string, PrefValue>> All() const override { return inner_->All(); }

protected:
    void BeginOutermost() override {
        failedInTransaction_ = false;
        inner_->Begin();
    }
    bool CommitOutermost() override {
        if (failedInTransaction_) {
            failedInTransaction_ = false;
            inner_->Rollback();
            return false;
        }
        return inner_->Commit();
    }
    void RollbackOutermost() override {
        failedInTransaction_ = false;
        inner_->Rollback();
    }

private:
    bool Passes() {
        const bool fails = writes_ == failAt_;
        ++writes_;
        failedInTransaction_ = failedInTransaction_ || fails;
        return !fails;
    }

    std::unique_ptr<PreferenceStore> inner_;
    int writes_ = 0;
    int failAt_ = -1;
    bool failedInTransaction_ = false;
};

}  // namespace engine::test
