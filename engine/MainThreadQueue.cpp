/*
 * Collects tasks under a mutex and runs them in batches on the draining thread.
 */
#include "engine/MainThreadQueue.h"

#include <utility>

namespace engine {

void MainThreadQueue::Post(Task task) {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
}

std::size_t MainThreadQueue::Drain() {
    {
        std::lock_guard lock(mutex_);
        if (tasks_.empty()) {
            return 0;
        }
        // Swapping lets the tasks run unlocked, so they can call Post without deadlock; what they
        // post lands in the other vector.
        running_.swap(tasks_);
    }
    const std::size_t n = running_.size();
    for (Task& task : running_) {
        if (task) {
            task();
        }
    }
    running_.clear();
    return n;
}

std::size_t MainThreadQueue::pending() const {
    std::lock_guard lock(mutex_);
    return tasks_.size();
}

}  // namespace engine
