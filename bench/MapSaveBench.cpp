// Saving 1,000 changed cells of a staged map, each under its own key, as a
// run does when the hero digs and the monsters walk: once against the store
// in memory and once against the SQLite file store, which is durable at
// every write.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Runtime.h"
#include "game/world/GameTag.h"
#include "game/world/MapSaver.h"
#include "platform/SqlitePreferenceStore.h"

namespace {

constexpr int kCells = 1000;

void SaveChangedCells(benchmark::State& state, std::unique_ptr<engine::PreferenceStore> store) {
    engine::Runtime runtime({.prefs = std::move(store)});
    auto& saver = runtime.CreateObject("saver").AddComponent<dw::MapSaver>();
    dw::Matrix::SetMapHeight(100);
    dw::Matrix::SetMapWidth(100);
    dw::Matrix::unitStateList =
        dw::Grid2D<int>(100, 100, static_cast<int>(dw::GameTag::UnitType::SoilEmpty));
    for (auto _ : state) {
        for (int i = 0; i < kCells; ++i) {
            saver.Save(i % 100, i / 100, 3);
        }
    }
    state.SetItemsProcessed(state.iterations() * kCells);
}

void BM_SaveCellsInMemory(benchmark::State& state) {
    SaveChangedCells(state, std::make_unique<engine::MemoryPreferenceStore>());
}
BENCHMARK(BM_SaveCellsInMemory)->Unit(benchmark::kMillisecond);

void BM_SaveCellsToSqliteFile(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "dw_map_save_bench";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    SaveChangedCells(state, platform::SqlitePreferenceStore::Open(dir / "prefs.sqlite"));
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveCellsToSqliteFile)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
