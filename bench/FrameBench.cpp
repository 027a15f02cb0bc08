/*
 * Times Runtime::Tick with a large inactive crowd beside a small busy one, so that any cost of
 * idle objects shows in the frame time.
 */
#include <benchmark/benchmark.h>

#include "engine/Runtime.h"

namespace {

class Ticker : public engine::Component {
public:
    int frames = 0;
    void Start() override { StartRoutine("Run", Run()); }
    void Update() override { ++frames; }
    engine::Routine Run() {
        // Never ends by itself; each co_await gives control back until the next frame.
        for (;;) {
            co_await engine::WaitForNextFrame{};
            ++frames;
        }
    }
};

// One frame of a scene with 10,000 inactive objects and 500 active
// components each running a routine.
void BM_FrameWithInactiveCrowd(benchmark::State& state) {
    engine::Runtime rt({});
    for (int i = 0; i < 10000; ++i) {
        rt.CreateObject("idle").SetActive(false);
    }
    for (int i = 0; i < 500; ++i) {
        rt.CreateObject("busy").AddComponent<Ticker>();
    }
    // Keeps the components' first frame out of the figure.
    rt.Tick(1.0 / 60);
    for (auto _ : state) {
        rt.Tick(1.0 / 60);
    }
}
BENCHMARK(BM_FrameWithInactiveCrowd)->Unit(benchmark::kMicrosecond);

}  // namespace
