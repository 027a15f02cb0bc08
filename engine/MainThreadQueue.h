#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// The one hand-off from worker threads (network transfers, the stand-ins'
// own work) to the main thread: any thread posts a task, the runtime runs
// every task posted so far once per frame, in posting order. Tasks posted
// while a drain runs wait for the next frame, so a task that posts again
// cannot hold the frame.
class MainThreadQueue {
public:
    using Task = std::function<void()>;

    // Thread-safe.
    void Post(Task task);
    // Main thread only: runs the tasks posted before the call. Returns how
    // many ran.
    std::size_t Drain();
    // Thread-safe: how many tasks wait.
    std::size_t pending() const;

private:
    mutable std::mutex mutex_;
    std::vector<Task> tasks_;
    std::vector<Task> running_;  // reused by Drain so a frame allocates nothing
};

}  // namespace engine
