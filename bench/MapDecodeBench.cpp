// Decoding a built-in map's design codes into the grid's cell codes, as the
// staged spawner does at scene start. Goal: the 100 x 100 maps (Map3 to
// Map5) in at most 2 ms each.
#include <benchmark/benchmark.h>

#include "content/maps/BuiltInMaps.h"
#include "engine/Runtime.h"
#include "game/world/UnitCodeParser.h"

namespace {

void BM_DecodeMap(benchmark::State& state) {
    engine::Runtime runtime({});
    auto& parser = runtime.CreateObject("parser").AddComponent<dw::UnitCodeParser>();
    const auto maps = dw::BuiltInMaps::Make();
    const dw::MapData& map = *maps[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state) {
        dw::Grid2D<int> cells = parser.Decode(map);
        benchmark::DoNotOptimize(cells.cells().data());
    }
    state.SetLabel(map.name);
    state.SetItemsProcessed(state.iterations() * map.sizeX * map.sizeY);
}
BENCHMARK(BM_DecodeMap)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

}  // namespace
