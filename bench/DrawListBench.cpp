/*
 * Measures how long Graphics::BuildDrawList takes on a fixed, crowded scene. The scene is built
 * once and ticked once before the timed loop. The loop then refills one DrawList from the
 * unchanged scene, so neither object creation nor a game frame is in the figure. The number of
 * items is reported beside the time, to tell a slower build from a longer list.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "content/PlaceholderLooks.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/DrawList.h"
#include "engine/Graphics.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/WorldText.h"

namespace {

// One frame's draw list of a busy game screen: 2,000 sprites on screen
// (rows of 40 under 50 row parents, as the grid keeps its units), 200 world
// texts with outlines, and 100 UI elements (panels, buttons, labels) on an
// overlay canvas.
void BM_DrawListBuild(benchmark::State& state) {
    engine::Runtime rt({});
    // The layers named further down, "OnUI" and "UI", come from this list, so a renamed layer has
    // to change in both places.
    rt.SetLayerNames(
        {"Default", "UnderUI", "UnderUI2", "UI", "OnUI", "TutorialPanel", "OnTutorialPanel"});
    engine::Graphics& graphics = engine::Graphics::Of(rt);
    dw::AddPlaceholderLooks(graphics.looks());

    engine::GameObject& camObject = rt.CreateObject("Main Camera");
    camObject.tag = "MainCamera";
    camObject.transform().SetPosition({0, 0, -10});
    camObject.AddComponent<engine::Camera>().orthographicSize = 11;

    const char* looks[] = {"Soil", "RubyOre", "Stone", "Box", "Mummy", "Gold", "Water", "Skull"};
    for (int row = 0; row < 50; ++row) {
        engine::GameObject& parent = rt.CreateObject("Row");
        // Rows run from y 10.5 down to 10.5 - 49 * 0.42 = -10.08, and their units from x -6 to
        // 5.7.
        parent.transform().SetPosition({-6, 10.5f - static_cast<float>(row) * 0.42f, 0});
        for (int col = 0; col < 40; ++col) {
            engine::GameObject& o = rt.CreateObject("Unit", &parent.transform());
            o.transform().SetLocalPosition({static_cast<float>(col) * 0.3f, 0, 0});
            o.transform().SetLocalScale({0.3f, 0.3f, 1});
            auto& sr = o.AddComponent<engine::SpriteRenderer>();
            // 40 is a multiple of 8, so the look depends on the column alone. The order repeats
            // every 3 columns instead, so one look gets different orders: Soil has 0 in column 0
            // and 2 in column 8.
            sr.SetSprite(looks[(row * 40 + col) % 8]);
            sr.sortingOrder = col % 3;
        }
    }
    for (int i = 0; i < 200; ++i) {
        engine::GameObject& o = rt.CreateObject("Damage");
        // Ten lines of 20 texts: the first stands at (-6, -9), the last at (5.4, 9).
        o.transform().SetPosition(
            {static_cast<float>(i % 20) * 0.6f - 6, static_cast<float>(i / 20) * 2 - 9, 0});
        auto& t = o.AddComponent<engine::WorldText>();
        t.SetText(std::to_string(100 + i));
        t.outlineWidth = 2;
        t.SetSortingLayerName("OnUI");
    }
    engine::GameObject& canvasObject = rt.CreateObject("Canvas");
    canvasObject.AddComponent<engine::Canvas>().SetSortingLayerName("UI");
    for (int i = 0; i < 50; ++i) {
        engine::GameObject& panel = rt.CreateObject("Panel", &canvasObject.transform());
        auto& r = engine::RectTransform::Of(panel);
        r.sizeDelta = {200, 80};
        r.SetAnchoredPosition(
            {static_cast<float>(i % 5) * 220 - 440, static_cast<float>(i / 5) * 200 - 900});
        // Odd panels become buttons, 25 of the 50.
        panel.AddComponent<engine::Image>().SetSprite(i % 2 ? "Button" : "Panel");
        if (i % 2) {
            panel.AddComponent<engine::Button>();
        }
        engine::GameObject& label = rt.CreateObject("Label", &panel.transform());
        engine::RectTransform::Of(label).sizeDelta = {180, 60};
        label.AddComponent<engine::Text>().SetText("Item " + std::to_string(i));
    }
    // Keeps the new objects' first frame out of the measurement.
    rt.Tick(1.0 / 60);

    engine::DrawList list;
    for (auto _ : state) {
        graphics.BuildDrawList(list);
        // Stops the compiler from discarding a result that nothing else in the loop reads.
        benchmark::DoNotOptimize(list.items().data());
    }
    state.counters["items"] = static_cast<double>(list.items().size());
}
BENCHMARK(BM_DrawListBuild)->Unit(benchmark::kMicrosecond);

}  // namespace
