#include <benchmark/benchmark.h>

#include <vector>

#include "engine/Runtime.h"
#include "engine/TweenManager.h"

namespace {

// 1,000 endless tweens of the usual kinds on 1,000 objects: moves, scales,
// rotations and colour fades through accessors.
void StartTweens(engine::Runtime& rt, std::vector<engine::Color>& colours) {
    auto& tw = engine::TweenManager::Of(rt);
    colours.assign(250, engine::Color::white());
    for (int i = 0; i < 1000; ++i) {
        engine::GameObject& o = rt.CreateObject("tweened");
        engine::Transform& t = o.transform();
        const float f = static_cast<float>(i);
        engine::Tween* tween = nullptr;
        switch (i % 4) {
            case 0:
                tween = &tw.Move(t, {f, 1.68f, 0}, 0.2f);
                break;
            case 1:
                tween = &tw.Scale(t, {1.3f, 1.3f, 1}, 0.3f);
                break;
            case 2:
                tween = &tw.LocalRotate(t, {0, 360, 0}, 0.1f, engine::RotateMode::Beyond360);
                break;
            default: {
                engine::Color* c = &colours[static_cast<std::size_t>(i / 4)];
                tween = &tw.FadeAlpha(
                    engine::TweenTarget::Of(o), [c] { return *c; },
                    [c](engine::Color v) { *c = v; }, 0, 0.7f);
                break;
            }
        }
        tween->SetLoops(-1, engine::LoopType::Yoyo);
    }
    rt.Tick(1.0 / 60);  // they join the running list
}

// The tween phase alone: one frame's step of 1,000 running tweens.
void BM_Step1000Tweens(benchmark::State& state) {
    engine::Runtime rt({});
    std::vector<engine::Color> colours;
    StartTweens(rt, colours);
    auto& tw = engine::TweenManager::Of(rt);
    for (auto _ : state) {
        tw.TweenPhase();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Step1000Tweens)->Unit(benchmark::kMicrosecond);

// A whole frame of a scene whose only work is those tweens.
void BM_FrameWith1000Tweens(benchmark::State& state) {
    engine::Runtime rt({});
    std::vector<engine::Color> colours;
    StartTweens(rt, colours);
    for (auto _ : state) {
        rt.Tick(1.0 / 60);
    }
}
BENCHMARK(BM_FrameWith1000Tweens)->Unit(benchmark::kMicrosecond);

}  // namespace
