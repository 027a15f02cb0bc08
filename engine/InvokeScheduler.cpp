/*
 * Keeps a flat list of timed calls and runs those whose time has come, in the order they were
 * added. Cancelling only marks an entry; RunDue removes marked entries after its loop, so indexes
 * stay valid while calls add or cancel others. Owners are compared by address alone.
 */
#include "engine/InvokeScheduler.h"

#include <algorithm>

#include "engine/FrameClock.h"

namespace engine {

void InvokeScheduler::Add(const Component& owner, std::string name, double delay, double rate,
                          std::function<void()> call) {
    // A negative delay counts as zero, making the call due at the next RunDue.
    entries_.push_back(
        {&owner, std::move(name), clock_.time() + std::max(0.0, delay), rate, std::move(call)});
}

void InvokeScheduler::Cancel(const Component& owner, std::string_view name) {
    for (auto& e : entries_) {
        if (e.owner == &owner && e.name == name) {
            e.cancelled = true;
        }
    }
}

void InvokeScheduler::CancelAll(const Component& owner) {
    for (auto& e : entries_) {
        if (e.owner == &owner) {
            e.cancelled = true;
        }
    }
}

bool InvokeScheduler::IsInvoking(const Component& owner, std::string_view name) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return e.owner == &owner && e.name == name && !e.cancelled;
    });
}

void InvokeScheduler::RunDue() {
    const double now = clock_.time();
    // The count is fixed up front, so entries added by a running call wait for the next RunDue.
    const std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (entries_[i].cancelled || entries_[i].dueAt > now) {
            continue;
        }
        // Copy the call: it may add entries and reallocate the vector.
        auto call = entries_[i].call;
        // Rescheduled or marked before the call runs, so a repeating call can cancel itself. With
        // rate 1, due 10 and now 13.5, the next time 11 has passed, so it becomes 14.5 and missed
        // runs are dropped.
        if (entries_[i].rate > 0) {
            entries_[i].dueAt += entries_[i].rate;
            if (entries_[i].dueAt <= now) {
                entries_[i].dueAt = now + entries_[i].rate;
            }
        } else {
            entries_[i].cancelled = true;
        }
        call();
    }
    std::erase_if(entries_, [](const Entry& e) { return e.cancelled; });
}

}  // namespace engine
