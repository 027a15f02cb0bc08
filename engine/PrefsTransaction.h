#pragma once

#include "engine/PlayerPrefs.h"

namespace engine {

// A scope that makes the preference writes inside it one store transaction:
// Commit makes them durable together; leaving the scope without Commit (an
// early return, an exception) undoes them. Inside another transaction it
// joins that one and Commit and Rollback do nothing.
class PrefsTransaction {
public:
    explicit PrefsTransaction(PreferenceStore& store = PlayerPrefs::Store())
        : store_(store), open_(store.BeginTransaction()) {}
    ~PrefsTransaction() { Rollback(); }
    PrefsTransaction(const PrefsTransaction&) = delete;
    PrefsTransaction& operator=(const PrefsTransaction&) = delete;

    void Commit() {
        if (open_) {
            open_ = false;
            store_.CommitTransaction();
        }
    }
    void Rollback() {
        if (open_) {
            open_ = false;
            store_.RollbackTransaction();
        }
    }
    // Whether this scope opened the transaction and has not ended it.
    bool owns() const { return open_; }

private:
    PreferenceStore& store_;
    bool open_;
};

}  // namespace engine
