/*
 * Taps points on a test screen and checks which interface element or world object receives the
 * press, the release and the click. A test builds its canvases, images and handlers in a UiScene,
 * hooks a Tally to a handler through Listen, sends taps or single pointer events, and compares the
 * counts. Where elements overlap, what lies on top is decided by sorting layer and then by order
 * of creation, so the order of the Add calls is part of the setup.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/EventTrigger.h"
#include "engine/LayerMask.h"
#include "engine/Log.h"
#include "tests/engine/UiTestScene.h"

namespace {

using engine::Button;
using engine::Canvas;
using engine::CanvasRenderMode;
using engine::EventTrigger;
using engine::Image;
using engine::Vec2;
using uitest::UiScene;

// A scene-bound target: "Counter::Hit" is what buttons call.
class Counter : public engine::Component {
public:
    // Bound by name in the tests, so it is reached through the string "Counter::Hit" and not by a
    // direct call.
    void Hit() { ++hits; }
    int hits = 0;
};

struct Tally {
    int down = 0;
    int up = 0;
    int click = 0;
};

// The listeners keep a reference to the tally, so it must stay alive as long as events can still
// reach the button. Counts add up over several taps, as nothing resets them.
void Listen(Button& b, Tally& t) {
    b.onPointerDown.AddListener([&t] { ++t.down; });
    b.onPointerUp.AddListener([&t] { ++t.up; });
    b.onClick.AddListener([&t] { ++t.click; });
}

void Listen(EventTrigger& e, Tally& t) {
    e.pointerDown.AddListener([&t] { ++t.down; });
    e.pointerUp.AddListener([&t] { ++t.up; });
    e.pointerClick.AddListener([&t] { ++t.click; });
}

TEST(UiHit, ButtonCallsItsBoundMethodsAndListenersOnClick) {
    UiScene s;
    // Links the name to the method. AddBinding below stores only a target and this string, so the
    // two spellings must match.
    s.rt.bindings().Bind<Counter>("Counter::Hit", &Counter::Hit);
    Canvas& canvas = s.AddCanvas("Canvas", "UI");
    Image& img = s.AddImage(canvas.transform(), "Play", {0, 0}, {200, 100});
    auto& button = img.gameObject().AddComponent<Button>();
    auto& counter = s.rt.CreateObject("Manager").AddComponent<Counter>();
    button.onClick.AddBinding(counter, "Counter::Hit");
    Tally t;
    Listen(button, t);

    // The button is 200 by 100 around the centre, so it reaches 100 sideways and 50 upwards: (90,
    // 40) lies inside, while (110, 0) misses by 10.
    s.Tap(UiScene::kCenter + Vec2{90, 40});
    EXPECT_EQ(counter.hits, 1);
    EXPECT_EQ(t.down, 1);
    EXPECT_EQ(t.up, 1);
    EXPECT_EQ(t.click, 1);

    s.Tap(UiScene::kCenter + Vec2{110, 0});  // just outside
    EXPECT_EQ(counter.hits, 1);
}

TEST(UiHit, AnUnboundNameIsSkippedAndLoggedOnce) {
    UiScene s;
    Canvas& canvas = s.AddCanvas("Canvas", "UI");
    Image& img = s.AddImage(canvas.transform(), "Play", {0, 0}, {200, 100});
    auto& button = img.gameObject().AddComponent<Button>();
    auto& counter = s.rt.CreateObject("Manager").AddComponent<Counter>();
    button.onClick.AddBinding(counter, "Counter::Missing");
    int listened = 0;
    button.onClick.AddListener([&listened] { ++listened; });
    // Created after AddBinding, so the one warning it counts comes from the taps. The second tap
    // must stay quiet, while the plain listener runs both times.
    engine::LogCapture log;
    s.Tap(UiScene::kCenter);
    s.Tap(UiScene::kCenter);
    EXPECT_EQ(listened, 2);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("Counter::Missing"));
}

struct OverlayCase {
    const char* name;
    bool overlayActive;
    bool overlayTakesTouches;
    const char* buttonCanvasLayer;  // the button's own canvas, nested with its own sorting
    int expectedClicks;
};

class OverlayHit : public ::testing::TestWithParam<OverlayCase> {};

// The tutorial's overlay (a full-screen image on "TutorialPanel") swallows
// touches unless the target was raised above it.
TEST_P(OverlayHit, TopmostTouchTakerGetsThePress) {
    const OverlayCase& c = GetParam();
    UiScene s;
    Canvas& ui = s.AddCanvas("Canvas", "UI");
    Canvas& nested = s.AddCanvas("ButtonCanvas", c.buttonCanvasLayer, 0, &ui.transform());
    // Makes the nested canvas sort by its own layer. Without it the button would be ordered with
    // its parent canvas, and raising the layer would have no effect.
    nested.overrideSorting = true;
    Image& img = s.AddImage(nested.transform(), "Bag", {0, 0}, {200, 100});
    Tally t;
    Listen(img.gameObject().AddComponent<Button>(), t);
    // Added after the button's canvas on purpose: on equal layers the later canvas lies on top,
    // which SameLayerLaterCanvasWins depends on.
    Canvas& tutorial = s.AddCanvas("TutorialCanvas", "TutorialPanel");
    Image& overlay = s.AddImage(tutorial.transform(), "Overlay", {0, 0}, {1242, 2208});
    overlay.SetColor({0, 0, 0, 0.6f});
    // Decides whether the image takes part in hit tests at all. It stays visible either way, so
    // drawing something on top is not enough to block a touch.
    overlay.raycastTarget = c.overlayTakesTouches;
    tutorial.gameObject().SetActive(c.overlayActive);

    s.Tap(UiScene::kCenter);
    EXPECT_EQ(t.click, c.expectedClicks);
    // The press must be missing as well as the click: a covered button must not even begin to
    // react.
    EXPECT_EQ(t.down, c.expectedClicks);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OverlayHit,
    ::testing::Values(OverlayCase{"NoOverlay", false, true, "UI", 1},
                      OverlayCase{"OverlaySwallows", true, true, "UI", 0},
                      OverlayCase{"OverlayNotATarget", true, false, "UI", 1},
                      OverlayCase{"RaisedAboveOverlay", true, true, "OnTutorialPanel", 1},
                      OverlayCase{"SameLayerLaterCanvasWins", true, true, "TutorialPanel", 0}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

struct WorldCase {
    const char* name;
    // Sets the drawing order against the overlay, while objectLayer below is what the camera's
    // event mask is compared with. The two are independent, and a touch needs both to fit.
    const char* sortingLayer;
    const char* objectLayer;
    int expectedDowns;
};

class WorldTargetHit : public ::testing::TestWithParam<WorldCase> {};

// A world sprite (the lobby's pyramid) under a camera-space overlay: it takes
// the touch only when raised above the overlay and put on the object layer
// the camera sends touches to.
TEST_P(WorldTargetHit, RaisedWorldObjectsTakeTouches) {
    const WorldCase& c = GetParam();
    UiScene s;
    auto& cam = s.AddCamera();
    // Only objects on the UI layer get touches through this camera, so a sprite on Default is
    // passed over even when it is drawn on top.
    cam.eventMask = engine::LayerMask::Of(s.rt.NameToLayer("UI"));
    auto& pyramid = s.AddSprite("Pyramid", {0, 0, 0}, "Pyramid", c.sortingLayer);
    pyramid.gameObject().SetLayerByName(c.objectLayer);
    Tally t;
    Listen(pyramid.gameObject().AddComponent<EventTrigger>(), t);
    Canvas& tutorial = s.AddCanvas("TutorialCanvas", "TutorialPanel");
    // Drawn through the same camera as the sprite, so the overlay and the sprite are sorted
    // against each other by layer.
    tutorial.renderMode = CanvasRenderMode::ScreenSpaceCamera;
    tutorial.worldCamera = cam.RefTo(&cam);
    s.AddImage(tutorial.transform(), "Overlay", {0, 0}, {1242, 2208});

    s.Tap(UiScene::kCenter);
    EXPECT_EQ(t.down, c.expectedDowns);
    EXPECT_EQ(t.up, c.expectedDowns);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WorldTargetHit,
    ::testing::Values(WorldCase{"UnderOverlay", "Default", "UI", 0},
                      WorldCase{"RaisedButNotOnTheTouchLayer", "OnTutorialPanel", "Default", 0},
                      WorldCase{"RaisedAndOnTheTouchLayer", "OnTutorialPanel", "UI", 1}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(UiHit, ANonInteractableButtonFiresNothingAndStillBlocks) {
    UiScene s;
    Canvas& canvas = s.AddCanvas("Canvas", "UI");
    Image& back = s.AddImage(canvas.transform(), "Behind", {0, 0}, {400, 400});
    Tally behind;
    Listen(back.gameObject().AddComponent<EventTrigger>(), behind);
    // Added after the image behind it and therefore on top, covering its centre.
    Image& img = s.AddImage(canvas.transform(), "Option", {0, 0}, {200, 100});
    auto& button = img.gameObject().AddComponent<Button>();
    Tally t;
    Listen(button, t);
    button.SetInteractable(false);

    s.Tap(UiScene::kCenter);
    EXPECT_EQ(t.down + t.up + t.click, 0);
    // The disabled button still uses up the touch; it must not fall through to the trigger behind
    // it.
    EXPECT_EQ(behind.down, 0);
    EXPECT_EQ(img.stateTint(), button.disabledTint);

    button.SetInteractable(true);
    s.Tap(UiScene::kCenter);
    // The first tap left all counts at zero, so this one click comes from the second tap alone.
    EXPECT_EQ(t.click, 1);
    EXPECT_EQ(img.stateTint(), engine::Color::white());
}

TEST(UiHit, DisabledEventTriggerPassesEventsToItsParent) {
    UiScene s;
    Canvas& canvas = s.AddCanvas("Canvas", "UI");
    Image& area = s.AddImage(canvas.transform(), "JoyStickArea", {0, 0}, {600, 600});
    Tally parent;
    Listen(area.gameObject().AddComponent<EventTrigger>(), parent);
    // A child of the area, not a sibling: events climb from the image that was hit to its parents
    // until an enabled handler is found.
    Image& pad = s.AddImage(area.transform(), "Pad", {0, 0}, {200, 200});
    auto& trigger = pad.gameObject().AddComponent<EventTrigger>();
    Tally child;
    Listen(trigger, child);

    s.Tap(UiScene::kCenter);
    EXPECT_EQ(child.down, 1);
    EXPECT_EQ(child.up, 1);
    EXPECT_EQ(parent.down, 0);

    // Only the handler is switched off. The pad's image is still hit, and the search for a handler
    // moves on to the area.
    trigger.SetEnabled(false);
    s.Tap(UiScene::kCenter);
    // Still the count from the first tap. There the child kept the event to itself, so the
    // parent's single press comes from this second tap.
    EXPECT_EQ(child.down, 1);
    EXPECT_EQ(parent.down, 1);
    EXPECT_EQ(parent.up, 1);
}

TEST(UiHit, UpGoesToThePressedObjectAndClickNeedsTheReleaseOverIt) {
    UiScene s;
    Canvas& canvas = s.AddCanvas("Canvas", "UI");
    Image& img = s.AddImage(canvas.transform(), "Retry", {0, 0}, {200, 100});
    Tally t;
    Listen(img.gameObject().AddComponent<Button>(), t);

    s.events.PointerDown(UiScene::kCenter);
    s.rt.Tick(1.0 / 60);
    EXPECT_EQ(s.events.pressedObject(), &img.gameObject());
    // Moves 300 to the side, well past the half width of 100, so the release happens outside the
    // button. The up event still goes to the object that was pressed, but no click follows.
    s.events.PointerMove(UiScene::kCenter + Vec2{300, 0});
    s.events.PointerUp(UiScene::kCenter + Vec2{300, 0});
    s.rt.Tick(1.0 / 60);
    EXPECT_EQ(t.down, 1);
    EXPECT_EQ(t.up, 1);
    EXPECT_EQ(t.click, 0);
    // The press is forgotten on release, even though it did not end as a click.
    EXPECT_EQ(s.events.pressedObject(), nullptr);
}

TEST(UiHit, HiddenAndDisabledGraphicsTakeNoTouches) {
    UiScene s;
    Canvas& canvas = s.AddCanvas("Canvas", "UI");
    Image& back = s.AddImage(canvas.transform(), "Back", {0, 0}, {400, 400});
    Tally t;
    Listen(back.gameObject().AddComponent<Button>(), t);
    // The same size as the button and added later, so whenever it takes touches it hides the
    // button completely.
    Image& cover = s.AddImage(canvas.transform(), "Cover", {0, 0}, {400, 400});

    cover.SetEnabled(false);
    s.Tap(UiScene::kCenter);
    EXPECT_EQ(t.click, 1);
    cover.SetEnabled(true);
    // The component is enabled again first, so this tap tests the inactive object alone.
    cover.gameObject().SetActive(false);
    s.Tap(UiScene::kCenter);
    EXPECT_EQ(t.click, 2);
    cover.gameObject().SetActive(true);
    s.Tap(UiScene::kCenter);
    // With component and object both on, the cover takes the tap and the count stays at 2.
    EXPECT_EQ(t.click, 2);
}

TEST(UiHit, ScaledAndTurnedElementsAreHitWhereTheyAreDrawn) {
    UiScene s;
    Canvas& canvas = s.AddCanvas("Canvas", "UI");
    Image& img = s.AddImage(canvas.transform(), "Bubble", {0, 0}, {200, 20});
    img.transform().SetLocalEulerAngles({0, 0, 90});
    // The 200 by 20 image becomes 400 by 20 and, turned by 90 degrees, stands 20 wide and 400
    // high. The point 190 above the centre is inside only if both scale and turn are applied, as
    // the unscaled half length is 100. The point 190 to the side is far outside the half width of
    // 10.
    img.transform().SetLocalScale({2, 1, 1});
    Tally t;
    Listen(img.gameObject().AddComponent<Button>(), t);
    s.Tap(UiScene::kCenter + Vec2{0, 190});  // along the turned long side
    s.Tap(UiScene::kCenter + Vec2{190, 0});  // where it would be unturned
    EXPECT_EQ(t.click, 1);
}

}  // namespace
