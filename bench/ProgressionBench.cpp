// The lobby's idle reward catching up a clock set 100 years ahead, paid
// into the SQLite file store as one transaction, and the bag's minimap of a
// 100 x 100 map with every quarter found.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "content/maps/BuiltInMaps.h"
#include "engine/Runtime.h"
#include "game/progression/BagManager.h"
#include "game/progression/RelicStat.h"
#include "game/progression/TimeRewardManager.h"
#include "game/world/BalanceManager.h"
#include "game/world/GameTag.h"
#include "game/world/Matrix.h"
#include "game/world/StageManager.h"
#include "platform/SqlitePreferenceStore.h"

namespace {

void CatchUpHundredYears(benchmark::State& state, std::unique_ptr<engine::PreferenceStore> store) {
    engine::Runtime runtime({.prefs = std::move(store)});
    dw::RelicStat::Get(dw::GameTag::RelicType::TimeReward).currentLevel = 3;
    auto& manager = runtime.CreateObject("reward").AddComponent<dw::TimeRewardManager>();
    const dw::SavedDate now = dw::SavedDate::Now();
    const dw::SavedDate away(now.utcTicks() - dw::TimeSpan(std::chrono::days{36'525}).count());
    for (auto _ : state) {
        manager.now = now;
        manager.preNow = away;
        manager.rewardGold = 0;
        manager.rewardJewelry = {};
        engine::PlayerPrefs::Transaction transaction;
        manager.CalculateSleepReward();
        transaction.Commit();
        benchmark::DoNotOptimize(manager.rewardJewelry);
    }
}

// Durable: the one commit's sync is most of the time.
void BM_IdleCatchUpHundredYears(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "dw_idle_reward_bench";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    CatchUpHundredYears(state, platform::SqlitePreferenceStore::Open(dir / "prefs.sqlite"));
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_IdleCatchUpHundredYears)->Unit(benchmark::kMicrosecond);

// The same against the store in memory: the catch-up's own work.
void BM_IdleCatchUpHundredYearsInMemory(benchmark::State& state) {
    CatchUpHundredYears(state, std::make_unique<engine::MemoryPreferenceStore>());
}
BENCHMARK(BM_IdleCatchUpHundredYearsInMemory)->Unit(benchmark::kMicrosecond);

void BM_MinimapOfAHundredByAHundredMap(benchmark::State& state) {
    engine::Runtime runtime({});
    runtime.CreateObject("balance").AddComponent<dw::BalanceManager>();
    auto& stages =
        runtime.CreateObject("stages").AddComponent<dw::StageManager>(dw::BuiltInMaps::Make());
    stages.SetMapPaperBools({1, 1, 1, 1});
    auto& bag = runtime.CreateObject("bag").AddComponent<dw::BagManager>();
    dw::Matrix::SetMapHeight(100);
    dw::Matrix::SetMapWidth(100);
    dw::Matrix::unitStateList = dw::Grid2D<int>(100, 100, 0);
    for (int r = 0; r < 100; ++r) {
        for (int c = 0; c < 100; ++c) {
            // Every cell code of a map in bands, the hero's once only.
            const int code = (r * 100 + c) % 43;
            dw::Matrix::unitStateList[r][c] =
                code == static_cast<int>(dw::GameTag::UnitType::Player) ? code + 1 : code;
        }
    }
    dw::Matrix::unitStateList[50][50] = static_cast<int>(dw::GameTag::UnitType::Player);
    for (auto _ : state) {
        bag.StopAllRoutines();
        bag.ShowMap(50, 50);
        benchmark::DoNotOptimize(bag.texture()->pixels().data());
    }
}
BENCHMARK(BM_MinimapOfAHundredByAHundredMap)->Unit(benchmark::kMicrosecond);

}  // namespace
