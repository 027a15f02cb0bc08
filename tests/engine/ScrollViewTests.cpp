/*
 * Checks scrolling by drag and by scrollbar, and how a scroll view shares touches with a button
 * inside it. ScrollScene builds a masked viewport, a taller content with one button row, and a
 * scrollbar, then runs one frame before a test begins. The content's anchored y is the distance
 * scrolled, from 0 at the top to 1000 - 400 = 600 at the bottom. The normalized position runs the
 * other way, from 1 to 0, and the scrollbar's value matches it.
 */
#include <gtest/gtest.h>

#include "engine/Button.h"
#include "engine/RectMask.h"
#include "engine/ScrollView.h"
#include "engine/Scrollbar.h"
#include "tests/engine/UiTestScene.h"

namespace {

using engine::RectTransform;
using engine::Vec2;
using uitest::UiScene;

// A 400 x 400 viewport at the centre of the screen over a 400 x 1000
// content, its top on the viewport's top, with a vertical scrollbar.
struct ScrollScene : UiScene {
    engine::ScrollView* view = nullptr;
    RectTransform* content = nullptr;
    engine::Scrollbar* bar = nullptr;
    RectTransform* handle = nullptr;
    engine::Button* item = nullptr;

    ScrollScene() {
        auto& canvas = AddCanvas("Canvas", "UI");
        auto& viewport = AddImage(canvas.transform(), "Viewport", {0, 0}, {400, 400});
        viewport.gameObject().AddComponent<engine::RectMask>();
        view = &viewport.gameObject().AddComponent<engine::ScrollView>();
        engine::GameObject& c = rt.CreateObject("Content", &viewport.transform());
        content = &RectTransform::Of(c);
        // With anchors and pivot all at the top centre, an anchored y of 0 puts the content's top
        // on the viewport's top, and a positive y moves the content up.
        content->anchorMin = content->anchorMax = content->pivot = {0.5f, 1};
        content->sizeDelta = {400, 1000};
        content->SetAnchoredPosition({0, 0});
        auto& row = AddImage(c.transform(), "Row", {0, 0}, {380, 150});
        auto& rowRect = RectTransform::Of(row.gameObject());
        rowRect.anchorMin = rowRect.anchorMax = {0.5f, 1};
        rowRect.SetAnchoredPosition({0, -100});  // 100 below the content's top
        item = &row.gameObject().AddComponent<engine::Button>();
        auto& track = AddImage(canvas.transform(), "Scrollbar", {220, 0}, {20, 400});
        bar = &track.gameObject().AddComponent<engine::Scrollbar>();
        // The handle has no size of its own, so the anchors set by the scrollbar alone decide how
        // much of the track it fills.
        auto& knob = AddImage(track.transform(), "Handle", {0, 0}, {0, 0});
        handle = &RectTransform::Of(knob.gameObject());
        bar->handleRect = handle->RefTo(handle);
        view->content = content->RefTo(content);
        view->verticalScrollbar = bar->RefTo(bar);
        rt.Tick(1.0 / 60);
    }

    // Sends a whole gesture with a stop halfway, then runs one frame so that the view and the
    // scrollbar have caught up before the checks.
    void Drag(Vec2 from, Vec2 to) {
        events.PointerDown(from);
        events.PointerMove(from + (to - from) * 0.5f);
        events.PointerMove(to);
        events.PointerUp(to);
        rt.Tick(1.0 / 60);
    }
};

TEST(ScrollView, StartsAtTheTopWithAHandleForTheShownShare) {
    ScrollScene s;
    EXPECT_FLOAT_EQ(s.view->verticalNormalizedPosition(), 1);
    EXPECT_FLOAT_EQ(s.bar->value(), 1);
    EXPECT_FLOAT_EQ(s.bar->size(), 0.4f);
    // The handle covers 400 / 1000 of the track, and at value 1 it sits at the upper end, from 0.6
    // to 1.
    EXPECT_FLOAT_EQ(s.handle->anchorMin.y, 0.6f);
    EXPECT_FLOAT_EQ(s.handle->anchorMax.y, 1);
}

TEST(ScrollView, DraggingMovesTheContentWithinItsEdges) {
    ScrollScene s;
    const Vec2 c = UiScene::kCenter;
    s.Drag(c, c + Vec2{50, 300});  // up: shows what lies below
    // The whole 300 counts, with nothing taken off for the distance needed to start a drag. That
    // is half of the 600 available, hence 0.5 below.
    EXPECT_FLOAT_EQ(s.content->anchoredPosition().y, 300);
    EXPECT_FLOAT_EQ(s.content->anchoredPosition().x, 0);  // not horizontal
    EXPECT_NEAR(s.view->verticalNormalizedPosition(), 0.5f, 1e-5);
    EXPECT_NEAR(s.bar->value(), 0.5f, 1e-5);
    s.Drag(c, c + Vec2{0, 900});  // past the bottom edge
    // 300 + 900 would be 1200, so the content is held at its limit of 600.
    EXPECT_FLOAT_EQ(s.content->anchoredPosition().y, 600);
    EXPECT_FLOAT_EQ(s.view->verticalNormalizedPosition(), 0);
    s.Drag(c, c - Vec2{0, 2000});
    EXPECT_FLOAT_EQ(s.content->anchoredPosition().y, 0);
}

TEST(ScrollView, TheScrollbarMovesTheContent) {
    ScrollScene s;
    s.bar->SetValue(0.25f);
    // A value of 0.25 leaves (1 - 0.25) x 600 = 450 scrolled. Setting the position on the view
    // below drives the bar in return, so the link works both ways.
    EXPECT_NEAR(s.content->anchoredPosition().y, 450, 1e-3);
    s.view->SetVerticalNormalizedPosition(1);
    EXPECT_NEAR(s.content->anchoredPosition().y, 0, 1e-3);
    EXPECT_FLOAT_EQ(s.bar->value(), 1);
}

TEST(ScrollView, ADragCancelsTheClickOfTheButtonItStartedOn) {
    ScrollScene s;
    int clicks = 0;
    int ups = 0;
    s.item->onClick.AddListener([&clicks] { ++clicks; });
    s.item->onPointerUp.AddListener([&ups] { ++ups; });
    // The viewport's top is 200 above the centre and the row is 100 below that, so this point lies
    // on the row.
    const Vec2 row = UiScene::kCenter + Vec2{0, 100};
    s.Tap(row);
    EXPECT_EQ(clicks, 1);
    s.events.PointerDown(row);
    s.events.PointerMove(row + Vec2{0, 30});
    s.rt.Tick(1.0 / 60);
    // One release came from the tap and the second from the takeover. The real release further
    // down must add neither a release nor a click.
    EXPECT_EQ(ups, 2);  // the scroll view took the pointer over
    EXPECT_FALSE(s.item->isPressed());
    s.events.PointerUp(row + Vec2{0, 30});
    s.rt.Tick(1.0 / 60);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ups, 2);
    // A small wobble under the threshold still clicks.
    s.events.PointerDown(row);
    s.events.PointerMove(row + Vec2{0, 5});
    s.events.PointerUp(row + Vec2{0, 5});
    s.rt.Tick(1.0 / 60);
    EXPECT_EQ(clicks, 2);
}

TEST(ScrollView, TheMaskedOutPartOfTheContentTakesNoTouches) {
    ScrollScene s;
    int clicks = 0;
    s.item->onClick.AddListener([&clicks] { ++clicks; });
    s.Drag(UiScene::kCenter, UiScene::kCenter + Vec2{0, 300});  // the row is now above the view
    // The drag carried the row from 100 to 400 above the centre, past the viewport's edge at 200,
    // so the tap lands where the button is but the mask cuts it off.
    s.Tap(UiScene::kCenter + Vec2{0, 400});
    EXPECT_EQ(clicks, 0);
}

}  // namespace
