// Durable preference writes with 10,000 keys already stored: the SQLite store
// (a set is in its log when it returns, safe against the game being killed;
// the log is synced off the game's thread) beside the obvious alternative,
// one whole file rewritten per set: written beside and renamed over without
// a sync (the same safety against a kill: the old or the new file, never a
// torn one), and, for reference, synced as well in two forms, truncated and
// rewritten in place, or written beside, synced and renamed over. Each naive
// benchmark reports "sqlite_speedup" (its time per set divided by SQLite's)
// when the SQLite benchmark ran first in the same process.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <system_error>

#include "platform/SqlitePreferenceStore.h"

namespace {

namespace fs = std::filesystem;

constexpr int kStoredKeys = 10000;

// Cell-style keys, like the staged map's saved cells.
std::string KeyOf(int i) {
    return "1_" + std::to_string(i / 100) + "_" + std::to_string(i % 100);
}

// A scratch directory for the whole run, removed at exit. TMPDIR chooses the
// file system measured (the sync cost decides the ratio).
const fs::path& BenchDir() {
    struct Dir {
        fs::path path = fs::temp_directory_path() / ("dw-prefs-bench-" + std::to_string(getpid()));
        Dir() { fs::create_directories(path); }
        ~Dir() {
            std::error_code ec;
            fs::remove_all(path, ec);
        }
    };
    static Dir dir;
    return dir.path;
}

// The store that rewrites everything on every set: a line per key in one
// file, synced before Set returns.
class NaiveFileStore {
public:
    enum class Mode { InPlace, ReplaceAtomically, ReplaceWithoutSync };

    NaiveFileStore(fs::path path, Mode mode) : path_(std::move(path)), mode_(mode) {}

    void Set(const std::string& key, int value) {
        values_[key] = value;
        Flush();
    }
    void Fill(int count) {
        for (int i = 0; i < count; ++i) {
            values_[KeyOf(i)] = i;
        }
        Flush();
    }

private:
    void Flush() {
        buffer_.clear();
        for (const auto& [key, value] : values_) {
            buffer_ += key;
            buffer_ += '\t';
            buffer_ += std::to_string(value);
            buffer_ += '\n';
        }
        if (mode_ == Mode::InPlace) {
            WriteSynced(path_);
            return;
        }
        fs::path temp = path_;
        temp += ".tmp";
        WriteSynced(temp, mode_ != Mode::ReplaceWithoutSync);
        if (std::rename(temp.c_str(), path_.c_str()) != 0) {
            std::perror("naive store rename");
        }
        if (mode_ == Mode::ReplaceWithoutSync) {
            return;
        }
        // The rename itself is only durable once the directory is synced.
        int dir = ::open(path_.parent_path().c_str(), O_RDONLY | O_DIRECTORY);
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
    }

    void WriteSynced(const fs::path& path, bool sync = true) {
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0) {
            std::perror("naive store");
            return;
        }
        std::size_t done = 0;
        while (done < buffer_.size()) {
            ssize_t n = ::write(fd, buffer_.data() + done, buffer_.size() - done);
            if (n <= 0) {
                break;
            }
            done += static_cast<std::size_t>(n);
        }
        if (sync) {
            ::fsync(fd);
        }
        ::close(fd);
    }

    fs::path path_;
    Mode mode_;
    std::map<std::string, int> values_;
    std::string buffer_;
};

// Seconds per set of the last SQLite run, for the ratio.
double gSqliteSetSeconds = 0;

template <class Fn>
double SecondsPerIteration(benchmark::State& state, Fn&& body) {
    const auto start = std::chrono::steady_clock::now();
    int i = 0;
    for (auto _ : state) {
        body(i);
        ++i;
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return state.iterations() > 0 ? elapsed.count() / static_cast<double>(state.iterations()) : 0;
}

// Made once per process, filled through the store's own API, so every run
// starts from the same 10,000 keys.
std::unique_ptr<engine::PreferenceStore>& FilledSqliteStore() {
    static std::unique_ptr<engine::PreferenceStore> store = [] {
        const fs::path path = BenchDir() / "prefs.sqlite";
        auto s = platform::SqlitePreferenceStore::Open(path);
        for (int i = 0; i < kStoredKeys; ++i) {
            s->Set(KeyOf(i), i);
        }
        return s;
    }();
    return store;
}

void BM_SqliteDurableSet(benchmark::State& state) {
    auto& store = *FilledSqliteStore();
    gSqliteSetSeconds =
        SecondsPerIteration(state, [&](int i) { store.Set(KeyOf(i % kStoredKeys), i); });
    state.counters["keys"] = kStoredKeys;
}
BENCHMARK(BM_SqliteDurableSet)->Unit(benchmark::kMicrosecond);

void NaiveDurableSet(benchmark::State& state, NaiveFileStore::Mode mode) {
    NaiveFileStore store(BenchDir() / "prefs.txt", mode);
    store.Fill(kStoredKeys);
    const double seconds =
        SecondsPerIteration(state, [&](int i) { store.Set(KeyOf(i % kStoredKeys), i); });
    state.counters["keys"] = kStoredKeys;
    if (gSqliteSetSeconds > 0) {
        state.counters["sqlite_speedup"] = seconds / gSqliteSetSeconds;
    }
}

void BM_NaiveFileDurableSet(benchmark::State& state) {
    NaiveDurableSet(state, NaiveFileStore::Mode::InPlace);
}
BENCHMARK(BM_NaiveFileDurableSet)->Unit(benchmark::kMicrosecond);

void BM_NaiveAtomicFileDurableSet(benchmark::State& state) {
    NaiveDurableSet(state, NaiveFileStore::Mode::ReplaceAtomically);
}
BENCHMARK(BM_NaiveAtomicFileDurableSet)->Unit(benchmark::kMicrosecond);

void BM_NaiveReplacedFileSet(benchmark::State& state) {
    NaiveDurableSet(state, NaiveFileStore::Mode::ReplaceWithoutSync);
}
BENCHMARK(BM_NaiveReplacedFileSet)->Unit(benchmark::kMicrosecond);

// Reads stay off the disk's sync path; the game reads every saved cell when
// a stage is built.
void BM_SqliteGet(benchmark::State& state) {
    auto& store = *FilledSqliteStore();
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.Get(KeyOf(i % kStoredKeys)));
        ++i;
    }
    state.counters["keys"] = kStoredKeys;
}
BENCHMARK(BM_SqliteGet)->Unit(benchmark::kMicrosecond);

}  // namespace
