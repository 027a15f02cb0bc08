#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace dw::Quellan {

// An event with one bool argument; its subscribers run in the order they
// were added. The store products use one as their purchase completion call.
class BoolEvent {
public:
    using Listener = std::function<void(bool)>;

    void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t listenerCount() const { return listeners_.size(); }
    // Runs every subscriber added before the call.
    void Invoke(bool value) const {
        const auto copy = listeners_;
        for (const auto& listener : copy) {
            if (listener) {
                listener(value);
            }
        }
    }

private:
    std::vector<Listener> listeners_;
};

}  // namespace dw::Quellan
