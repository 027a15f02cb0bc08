/*
 * Builds small scenes and checks the draw list that the graphics make of them: what is drawn, in
 * what order, and with what position, size, clip and style. Tests of order compare DrawnNames,
 * while tests of geometry fill a DrawList and pick out one item with ItemOf. A list is a snapshot,
 * so it has to be built again after the scene changes. Many expected sizes rest on a 2208 pixel
 * high screen showing 2 * 11 units, about 100.36 pixels per unit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/LayerMask.h"
#include "engine/Log.h"
#include "engine/ParticleRenderer.h"
#include "engine/ParticleSystem.h"
#include "engine/RectMask.h"
#include "engine/Text.h"
#include "engine/WorldText.h"
#include "tests/engine/UiTestScene.h"

namespace {

using engine::DrawItem;
using engine::DrawList;
using engine::Vec2;
using engine::Vec3;
using uitest::UiScene;

using Names = std::vector<std::string>;

// Gives the first item drawn for the named object, or null when it draws nothing. Clear items are
// skipped because their source is the camera's object, which is not a drawn element. The pointer
// leads into the list, so look the item up again after each rebuild.
const DrawItem* ItemOf(const DrawList& list, const std::string& name) {
    for (const DrawItem& item : list.items()) {
        if (item.source && item.source->name == name && item.kind != DrawItem::Kind::Clear) {
            return &item;
        }
    }
    return nullptr;
}

// Each key decides only when those before it tie. "top" is last despite its order of -100 because
// its layer comes last, and "order2" follows "near" although it lies farther away. "far" at z = 5
// is drawn before "near" at z = -1, and "near" and "twin1" tie on everything but age, so the one
// made first goes first.
TEST(DrawList, SpritesSortByLayerThenOrderThenDistanceThenAge) {
    struct Sprite {
        const char* name;
        const char* layer;
        int order;
        float z;
    };
    // Made in this order; drawn in the order of the expectation below.
    const Sprite sprites[] = {
        {"ui", "UI", 0, 0},
        {"far", "Default", 0, 5},
        {"near", "Default", 0, -1},
        {"twin1", "Default", 0, -1},
        {"order2", "Default", 2, 9},
        {"under", "UnderUI", -5, 0},
        {"top", "OnTutorialPanel", -100, 0},
    };
    UiScene s;
    s.AddCamera();
    for (const Sprite& sp : sprites) {
        s.AddSprite(sp.name, {0, 0, sp.z}, "Box", sp.layer, sp.order);
    }
    EXPECT_EQ(s.DrawnNames(), (Names{"far", "near", "twin1", "order2", "under", "ui", "top"}));
}

TEST(DrawList, ChangingTheSortingLayerReordersAtOnce) {
    UiScene s;
    s.AddCamera();
    auto& bag = s.AddSprite("bag", {0, 0, 0}, "Box", "UI");
    s.AddSprite("overlay", {0, 0, 0}, "Box", "TutorialPanel");
    EXPECT_EQ(s.DrawnNames(), (Names{"bag", "overlay"}));
    // Order and depth are equal, so the layer alone decides: TutorialPanel lies between UI and
    // OnTutorialPanel, and the bag moves from below the overlay to above it.
    bag.SetSortingLayerName("OnTutorialPanel");
    EXPECT_EQ(s.DrawnNames(), (Names{"overlay", "bag"}));
}

TEST(DrawList, UnknownSortingLayerSortsFirstAndIsLoggedOnce) {
    UiScene s;
    s.AddCamera();
    // The capture has to exist before the sprites are added, or a warning raised while adding them
    // would be missed.
    engine::LogCapture log;
    s.AddSprite("a", {0, 0, 0}, "Box", "Default", 1);
    // The doubled "n" is deliberate: it makes a name that is no layer.
    s.AddSprite("typo", {0, 0, 0}, "Box", "OnTutorialPannel", 0);
    s.AddSprite("typo2", {0, 0, 0}, "Box", "OnTutorialPannel", 2);
    // An unknown layer shares the first layer's rank instead of lying below it, so the order
    // within the layer still counts: 0, then 1 for "a" on Default, then 2.
    EXPECT_EQ(s.DrawnNames(), (Names{"typo", "a", "typo2"}));
    int warnings = 0;
    for (const auto& line : log.lines()) {
        warnings += line.channel == "graphics" ? 1 : 0;
    }
    EXPECT_EQ(warnings, 1);
}

// A renderer keeps the layer it found until the layer names change; then
// its next enabling finds it again.
TEST(DrawList, ASortingLayerIsFoundAgainOnceTheLayerNamesChange) {
    UiScene s;
    s.AddCamera();
    auto& late = s.AddSprite("late", {0, 0, 0}, "Box", "Default", 0);
    auto& early = s.AddSprite("early", {0, 0, 0}, "Box", "Default", 1);
    late.SetSortingLayerName("Late");  // not a layer yet: sorts first
    EXPECT_EQ(late.sortingLayerID(), 0);
    EXPECT_EQ(s.DrawnNames(), (Names{"late", "early"}));
    late.gameObject().SetActive(false);
    late.gameObject().SetActive(true);
    EXPECT_EQ(late.sortingLayerID(), 0) << "the names did not change";
    // Late now has index 2, above Default at 0, so after being enabled again the sprite is drawn
    // after "early" in spite of its lower order.
    s.rt.SetLayerNames({"Default", "UI", "Late"});
    late.gameObject().SetActive(false);
    late.gameObject().SetActive(true);
    EXPECT_EQ(late.sortingLayerID(), 2);
    EXPECT_EQ(s.DrawnNames(), (Names{"early", "late"}));
    EXPECT_EQ(early.sortingLayerID(), 0) << "still enabled under the old names";
}

TEST(DrawList, CamerasDrawByDepthEachClearingItsViewportAndSkippingCulledLayers) {
    UiScene s;
    auto& main = s.AddCamera("Main");
    main.rect = {0, 0.1f, 1, 0.8f};
    main.cullingMask = engine::LayerMask::kEverything & ~engine::LayerMask::Of(3);
    // Made later at run time, as the aspect keeper makes its black backdrop.
    engine::GameObject& bg = s.rt.CreateObject("BackgroundCam");
    auto& back = bg.AddComponent<engine::Camera>();
    // A depth this low puts the backdrop first although its camera was made last, so its
    // full-screen clear lies under the main camera's picture and shows in the bars.
    back.depth = -2147483648.0f;
    back.backgroundColor = engine::Color::black();
    // An empty mask shows no layer, so this camera adds its clear and nothing else.
    back.cullingMask = 0;
    s.AddSprite("seen", {0, 0, 0});
    s.AddSprite("culled", {1, 0, 0}).gameObject().layer = 3;

    DrawList list;
    s.graphics.BuildDrawList(list);
    // Two clears and the one sprite that is not culled.
    ASSERT_EQ(list.items().size(), 3u);
    const auto items = list.items();
    EXPECT_EQ(items[0].kind, DrawItem::Kind::Clear);
    EXPECT_EQ(items[0].source, &bg);
    EXPECT_EQ(items[0].clip, (engine::Rect{0, 0, 1242, 2208}));
    EXPECT_EQ(items[1].kind, DrawItem::Kind::Clear);
    EXPECT_EQ(items[1].source, &main.gameObject());
    // The viewport in pixels: 0.1 * 2208 = 220.8 for the lower edge and 0.8 * 2208 = 1766.4 for
    // the height. The sprite below carries the same rectangle as its clip, which keeps it out of
    // the bars.
    EXPECT_FLOAT_EQ(items[1].clip.y, 220.8f);
    EXPECT_FLOAT_EQ(items[1].clip.height, 1766.4f);
    EXPECT_EQ(items[2].source->name, "seen");
    EXPECT_EQ(items[2].clip, items[1].clip);
}

TEST(DrawList, OverlayCanvasesComeAfterEveryCameraAndCameraCanvasesSortWithSprites) {
    UiScene s;
    auto& cam = s.AddCamera();
    s.AddSprite("onUI", {0, 0, 0}, "Box", "OnUI");
    s.AddSprite("default", {0, 0, 0});
    // Default is the lowest layer used here, yet the overlay image must come last: the sorting
    // layer does not bring an overlay canvas below what a camera draws.
    auto& overlay = s.AddCanvas("OverlayCanvas", "Default");
    s.AddImage(overlay.transform(), "overlayImage", {0, 0}, {10, 10});
    auto& camCanvas = s.AddCanvas("CameraCanvas", "UI");
    // Once tied to the camera, the canvas takes its place among the sprites by layer, here between
    // Default and OnUI.
    camCanvas.renderMode = engine::CanvasRenderMode::ScreenSpaceCamera;
    camCanvas.worldCamera = cam.RefTo(&cam);
    s.AddImage(camCanvas.transform(), "cameraImage", {0, 0}, {10, 10});
    EXPECT_EQ(s.DrawnNames(), (Names{"default", "cameraImage", "onUI", "overlayImage"}));
}

TEST(DrawList, CanvasDrawsItsTreeInHierarchyOrderAndNestedOverridesSortAlone) {
    UiScene s;
    auto& canvas = s.AddCanvas("Canvas", "UI");
    auto& panel = s.AddImage(canvas.transform(), "panel", {0, 0}, {500, 500});
    s.AddImage(panel.transform(), "panelChild", {0, 0}, {100, 100});
    auto& nested = s.AddCanvas("BagCanvas", "UI", 0, &canvas.transform());
    s.AddImage(nested.transform(), "bag", {0, 0}, {100, 100});
    s.AddImage(canvas.transform(), "last", {0, 0}, {100, 100});
    auto& under = s.AddCanvas("Under", "UnderUI2");
    s.AddImage(under.transform(), "under", {0, 0}, {100, 100});
    // Without its own sorting the nested canvas is part of its parent.
    EXPECT_EQ(s.DrawnNames(), (Names{"under", "panel", "panelChild", "bag", "last"}));
    // From here the nested canvas leaves its parent's tree order and sorts by its own layer.
    // UnderUI lies below UnderUI2, so "bag" moves ahead of "under" as well as of its parent's
    // images.
    nested.overrideSorting = true;
    nested.SetSortingLayerName("UnderUI");
    EXPECT_EQ(s.DrawnNames(), (Names{"bag", "under", "panel", "panelChild", "last"}));
}

TEST(DrawList, SpriteSitsWhereTheCameraShowsItMirroredByNegativeScale) {
    UiScene s;
    s.AddCamera("Main", {0, 0, -10}, 11);  // 2208 / 22 pixels per unit
    auto& sr = s.AddSprite("hero", {1, 2, 0});
    sr.transform().SetLocalScale({-1, 1, 1});
    sr.SetColor({1, 0, 0, 0.5f});
    DrawList list;
    s.graphics.BuildDrawList(list);
    const DrawItem* item = ItemOf(list, "hero");
    ASSERT_NE(item, nullptr);
    const float ppu = 2208.0f / 22;
    // The sprite stands at (1, 2) with the camera over the origin, so it lies one unit right of
    // and two units above the screen centre (621, 1104), at about (721.4, 1304.7). A negative
    // width means mirrored, while the centre stays put.
    EXPECT_NEAR(item->center.x, 621 + ppu, 1e-3);
    EXPECT_NEAR(item->center.y, 1104 + 2 * ppu, 1e-3);
    EXPECT_NEAR(item->size.x, -ppu, 1e-3);
    EXPECT_NEAR(item->size.y, ppu, 1e-3);
    // The fallback look (no table in this test) tinted by the renderer.
    EXPECT_FLOAT_EQ(item->color.a, 0.5f);

    // The flip and the negative scale cancel out, so the width is positive again.
    sr.flipX = true;
    s.graphics.BuildDrawList(list);
    EXPECT_NEAR(ItemOf(list, "hero")->size.x, ppu, 1e-3);

    // A card flip about the vertical axis narrows it, then shows it mirrored.
    sr.flipX = false;
    sr.transform().SetLocalScale({1, 1, 1});
    sr.transform().SetLocalEulerAngles({0, 60, 0});
    s.graphics.BuildDrawList(list);
    // The width scales with the cosine of the turn: 0.5 at 60 degrees and -1 at 180, which is the
    // mirrored back.
    EXPECT_NEAR(ItemOf(list, "hero")->size.x, ppu * 0.5f, 1e-3);
    sr.transform().SetLocalEulerAngles({0, 180, 0});
    s.graphics.BuildDrawList(list);
    EXPECT_NEAR(ItemOf(list, "hero")->size.x, -ppu, 1e-3);
}

TEST(DrawList, TiledSpritesDrawTheirSetSize) {
    UiScene s;
    s.AddCamera("Main", {0, 0, -10}, 11);
    auto& bg = s.AddSprite("background", {0, 0, 0});
    bg.drawMode = engine::SpriteDrawMode::Tiled;
    bg.size = {12, 22};
    DrawList list;
    s.graphics.BuildDrawList(list);
    const DrawItem* item = ItemOf(list, "background");
    ASSERT_NE(item, nullptr);
    // The drawn width comes from the 12 units set on the renderer, about 1204 pixels, while one
    // tile keeps the sprite's own single unit, about 100 pixels.
    EXPECT_NEAR(item->size.x, 12 * 2208.0f / 22, 1e-2);
    EXPECT_NEAR(item->tileSize, 2208.0f / 22, 1e-3);
}

TEST(DrawList, InactiveDisabledAndOffscreenRenderersDrawNothing) {
    UiScene s;
    s.AddCamera();
    s.AddSprite("shown", {0, 0, 0});
    s.AddSprite("inactive", {0, 0, 0}).gameObject().SetActive(false);
    s.AddSprite("disabled", {0, 0, 0}).SetEnabled(false);
    // Active and enabled, but 100 units to the side and so outside the camera's view.
    s.AddSprite("offscreen", {100, 0, 0});
    s.AddSprite("noSprite", {0, 0, 0}, "");
    EXPECT_EQ(s.DrawnNames(), (Names{"shown"}));
}

struct FillCase {
    engine::FillMethod method;
    int origin;
    float amount;
    Vec2 center;  // offset from the full image's centre
    Vec2 size;
};

class ImageFill : public ::testing::TestWithParam<FillCase> {};

TEST_P(ImageFill, ShrinksTowardsItsOrigin) {
    const FillCase& c = GetParam();
    UiScene s;
    auto& canvas = s.AddCanvas("Canvas", "UI");
    auto& bar = s.AddImage(canvas.transform(), "bar", {0, 0}, {200, 40});
    bar.type = engine::ImageType::Filled;
    bar.fillMethod = c.method;
    bar.fillOrigin = c.origin;
    bar.fillAmount = c.amount;
    DrawList list;
    s.graphics.BuildDrawList(list);
    const DrawItem* item = ItemOf(list, "bar");
    // A zero width in the table marks the case where no item at all is expected, rather than an
    // item of no size.
    if (c.size.x == 0) {
        EXPECT_EQ(item, nullptr);
        return;
    }
    ASSERT_NE(item, nullptr);
    EXPECT_NEAR(item->center.x, UiScene::kCenter.x + c.center.x, 1e-3);
    EXPECT_NEAR(item->center.y, UiScene::kCenter.y + c.center.y, 1e-3);
    EXPECT_NEAR(item->size.x, c.size.x, 1e-3);
    EXPECT_NEAR(item->size.y, c.size.y, 1e-3);
}

// The filled part keeps its origin's edge in place, so the centre moves. A quarter of 200 is 50
// wide; held at the left edge (origin 0) its centre is -100 + 25 = -75, and at the right edge
// (origin 1) it is +75. Half of 40, held at the bottom, is centred at -20 + 10 = -10. An amount of
// 1.5 is limited to the full image.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImageFill,
    ::testing::Values(FillCase{engine::FillMethod::Horizontal, 0, 0.25f, {-75, 0}, {50, 40}},
                      FillCase{engine::FillMethod::Horizontal, 1, 0.25f, {75, 0}, {50, 40}},
                      FillCase{engine::FillMethod::Vertical, 0, 0.5f, {0, -10}, {200, 20}},
                      FillCase{engine::FillMethod::Horizontal, 0, 1.5f, {0, 0}, {200, 40}},
                      FillCase{engine::FillMethod::Horizontal, 0, 0, {0, 0}, {0, 0}}));

TEST(DrawList, MasksClipTheElementsBeneathThem) {
    UiScene s;
    auto& canvas = s.AddCanvas("Canvas", "UI");
    auto& view = s.AddImage(canvas.transform(), "viewport", {0, 0}, {400, 200});
    view.gameObject().AddComponent<engine::RectMask>();
    s.AddImage(view.transform(), "item", {0, 150}, {100, 100});
    DrawList list;
    s.graphics.BuildDrawList(list);
    const DrawItem* item = ItemOf(list, "item");
    ASSERT_NE(item, nullptr);
    // The clip is the viewport's own rectangle: 400 by 200 around (621, 1104) starts at (421,
    // 1004).
    EXPECT_EQ(item->clip, (engine::Rect{421, 1004, 400, 200}));
}

TEST(DrawList, TextsCarryTheirStyleAndRichTextRuns) {
    UiScene s;
    s.AddCamera("Main", {0, 0, -10}, 11);
    auto& canvas = s.AddCanvas("Canvas", "UI");
    engine::GameObject& holder = s.rt.CreateObject("label", &canvas.transform());
    engine::RectTransform::Of(holder).sizeDelta = {300, 80};
    auto& label = holder.AddComponent<engine::Text>();
    label.SetText("Gold <color=#FFD700>x2</color>");
    label.fontSize = 30;
    label.alignment = engine::TextAnchor::MiddleCenter;
    engine::GameObject& dmg = s.rt.CreateObject("damage");
    auto& world = dmg.AddComponent<engine::WorldText>();
    world.SetText("125");
    world.fontSize = 50;
    world.outlineWidth = 2;
    world.SetColor({1, 0, 0, 1});

    DrawList list;
    s.graphics.BuildDrawList(list);
    const DrawItem* ui = ItemOf(list, "label");
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->kind, DrawItem::Kind::Text);
    EXPECT_EQ(list.TextOf(*ui), "Gold x2");
    ASSERT_EQ(list.RunsOf(*ui).size(), 2u);
    // The tags are left out of the text, and the second run starts after the five characters of
    // "Gold ". Its green is the hex D7, which is 215.
    EXPECT_EQ(list.RunsOf(*ui)[1].offset, 5u);
    EXPECT_FLOAT_EQ(list.RunsOf(*ui)[1].color.g, 215.0f / 255);
    EXPECT_FLOAT_EQ(ui->fontSize, 30);
    const DrawItem* w = ItemOf(list, "damage");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(list.TextOf(*w), "125");
    // World text is sized in hundredths of a unit, so 50 is half a unit, about 50.2 pixels here;
    // the canvas label above keeps its 30, and the outline width passes through unscaled.
    EXPECT_NEAR(w->fontSize, 0.5f * 2208 / 22, 1e-3);
    EXPECT_FLOAT_EQ(w->outlineWidth, 2);
    EXPECT_EQ(w->color, (engine::Color{1, 0, 0, 1}));
}

TEST(DrawList, ParticlesDrawOnTheirSystemsSortingLayer) {
    UiScene s;
    s.AddCamera();
    s.AddSprite("overlay", {0, 0, 0}, "Box", "TutorialPanel");
    engine::GameObject& fx = s.rt.CreateObject("effect");
    auto& ps = fx.AddComponent<engine::ParticleSystem>();
    fx.AddComponent<engine::ParticleRenderer>();
    // Stopped while the burst is set up, then played, so that the tick below emits with these
    // settings.
    ps.Stop(true);
    ps.burstCount = 3;
    ps.Play();
    s.rt.Tick(1.0 / 60);
    Names names = s.DrawnNames();
    // There is one item for each of the three particles, all with the effect's object as source,
    // hence the repeated name.
    EXPECT_EQ(names, (Names{"effect", "effect", "effect", "overlay"}));
    // No tick follows: the layer name is taken up when the list is next built, and particles
    // already alive move with it.
    ps.sortingLayerName = "OnTutorialPanel";
    EXPECT_EQ(s.DrawnNames(), (Names{"overlay", "effect", "effect", "effect"}));
}

}  // namespace
