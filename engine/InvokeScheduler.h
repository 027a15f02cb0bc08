#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class FrameClock;

// Timed calls by name on scaled game time. A call keeps its schedule while
// its object is inactive; it ends when cancelled or its object is destroyed.
class InvokeScheduler {
public:
    explicit InvokeScheduler(const FrameClock& clock) : clock_(clock) {}

    void Add(const Component& owner, std::string name, double delay, double rate,
             std::function<void()> call);
    void Cancel(const Component& owner, std::string_view name);
    void CancelAll(const Component& owner);
    bool IsInvoking(const Component& owner, std::string_view name) const;
    // Runs every due call; a repeating call runs at most once per frame.
    void RunDue();

private:
    struct Entry {
        const Component* owner;
        std::string name;
        double dueAt;
        double rate;  // <= 0: once
        std::function<void()> call;
        bool cancelled = false;
    };
    const FrameClock& clock_;
    std::vector<Entry> entries_;
    bool running_ = false;
};

}  // namespace engine
