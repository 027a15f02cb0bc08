#pragma once

#include <cstddef>
#include <deque>
#include <utility>

namespace platform {

// The latest entries of an append-only stream, at most `capacity` of them:
// appending past the capacity drops the oldest. The outside-service
// stand-ins keep their calls this way, so a long session's memory stays flat
// while tests still read the recent calls (the files keep every call).
template <class T>
class RecentList {
public:
    static constexpr std::size_t kDefaultCapacity = 512;

    explicit RecentList(std::size_t capacity = kDefaultCapacity)
        : capacity_(capacity == 0 ? 1 : capacity) {}

    void push_back(T entry) {
        if (items_.size() == capacity_) {
            items_.pop_front();
        }
        items_.push_back(std::move(entry));
    }

    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    std::size_t capacity() const { return capacity_; }
    const T& operator[](std::size_t i) const { return items_[i]; }
    const T& front() const { return items_.front(); }
    const T& back() const { return items_.back(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::deque<T> items_;
    std::size_t capacity_;
};

}  // namespace platform
