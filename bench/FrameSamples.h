// What the frame benchmarks share: the time of every timed frame kept so
// the worst and the 99.9th percentile can be reported beside the mean, and
// the two stores each runs against (the store in memory, and the game's
// SQLite file in a fresh folder under the temporary directory, which on
// this machine is the normal disk).
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "engine/PlayerPrefs.h"
#include "platform/SqlitePreferenceStore.h"

namespace bench {

// The seconds each timed frame took, and the figures made from them.
class FrameSamples {
public:
    explicit FrameSamples(std::size_t expected = 1 << 16) { seconds_.reserve(expected); }

    // Times fn as one frame; the benchmark's own clock gets it too (run with
    // UseManualTime).
    template <class Fn>
    void Time(benchmark::State& state, Fn&& fn) {
        const auto start = std::chrono::steady_clock::now();
        fn();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        seconds_.push_back(took.count());
    }

    // mean_us, worst_us, p999_us and how many frames took over `limitUs`.
    void Report(benchmark::State& state, double limitUs) {
        if (seconds_.empty()) {
            return;
        }
        double sum = 0;
        int over = 0;
        for (const double s : seconds_) {
            sum += s;
            over += s * 1e6 > limitUs ? 1 : 0;
        }
        std::vector<double> sorted = seconds_;
        std::sort(sorted.begin(), sorted.end());
        const std::size_t rank =
            std::min(sorted.size() - 1, static_cast<std::size_t>(sorted.size() * 0.999));
        state.counters["mean_us"] = sum / static_cast<double>(seconds_.size()) * 1e6;
        state.counters["worst_us"] = sorted.back() * 1e6;
        state.counters["p999_us"] = sorted[rank] * 1e6;
        state.counters["frames"] = static_cast<double>(seconds_.size());
        state.counters["over_" + std::to_string(static_cast<int>(limitUs)) + "us"] = over;
    }

private:
    std::vector<double> seconds_;
};

// Which store a benchmark runs against: argument 0 the store in memory, 1
// the game's SQLite file on disk.
enum class StoreKind { Memory = 0, Disk = 1 };

inline const char* StoreLabel(StoreKind kind) {
    return kind == StoreKind::Disk ? "sqlite on disk" : "store in memory";
}

// The store for one run; the disk store's folder goes with it.
class BenchStore {
public:
    BenchStore(StoreKind kind, const std::string& name) {
        if (kind == StoreKind::Disk) {
            dir_ = std::filesystem::temp_directory_path() / ("dw_bench_" + name);
            std::error_code ignored;
            std::filesystem::remove_all(dir_, ignored);
            std::filesystem::create_directories(dir_);
        }
    }
    ~BenchStore() {
        if (!dir_.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(dir_, ignored);
        }
    }
    BenchStore(const BenchStore&) = delete;
    BenchStore& operator=(const BenchStore&) = delete;

    std::unique_ptr<engine::PreferenceStore> Open() const {
        if (dir_.empty()) {
            return std::make_unique<engine::MemoryPreferenceStore>();
        }
        return platform::SqlitePreferenceStore::Open(dir_ / "prefs.sqlite");
    }

private:
    std::filesystem::path dir_;
};

}  // namespace bench
