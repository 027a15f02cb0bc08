// A known scene for the desktop window: placeholder sprites, world texts,
// particles and screen UI that react to the mouse and the keys. Run it to
// look at the drawing by hand; the screenshot test runs it under Xvfb with
// --screenshot and --check, which taps the button by itself and then checks
// that the picture is not blank.
#include <cmath>
#include <cstdio>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "content/PlaceholderLooks.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/EventSystem.h"
#include "engine/EventTrigger.h"
#include "engine/Graphics.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/ParticleRenderer.h"
#include "engine/ParticleSystem.h"
#include "engine/RectMask.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/ScrollView.h"
#include "engine/Scrollbar.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/WorldText.h"
#include "platform/PngImage.h"
#include "platform/Window.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// Walks with the arrow keys or WASD.
class StickWalker : public engine::Component {
public:
    void Update() override {
        const Vec2 stick = engine::Input::virtualStick();
        // Four units a second whatever the frame rate: a full push over a 0.02 s frame moves 0.08
        // units.
        const float step = 4 * engine::Time::deltaTime();
        transform().SetPosition(transform().position() + Vec3{stick.x * step, stick.y * step, 0});
        // A centred stick skips this, so the walker keeps the way it last faced.
        if (stick.x != 0) {
            // Facing by the sign of the horizontal scale, as the monsters do.
            const Vec3 s = transform().localScale();
            // The abs makes the result depend on the stick alone. Just negating s.x would flip the
            // sprite again on each frame the key is held.
            transform().SetLocalScale({stick.x < 0 ? -std::abs(s.x) : std::abs(s.x), s.y, s.z});
        }
    }
};

// Sits under the pointer, in the world.
class PointerMarker : public engine::Component {
public:
    void LateUpdate() override {
        if (engine::Camera* cam = engine::Camera::main()) {
            const Vec3 p = cam->ScreenToWorldPoint(engine::Input::pointerPosition());
            // The z from the camera is dropped, because the scene's camera stands at z -10 while
            // the sprites lie around z 0. With no main camera the marker stays where it was.
            transform().SetPosition({p.x, p.y, 0});
        }
    }
};

// Taps a graphic's centre at a given frame, standing in for a finger.
class AutoTap : public engine::Component {
public:
    AutoTap(engine::Ref<engine::Graphic> target, int frame)
        : target_(std::move(target)), frame_(frame) {}
    void Update() override {
        // Counts its own updates, so a frame of 5 taps on the fifth Update and the later ones
        // return here.
        if (++seen_ != frame_) {
            return;
        }
        if (engine::Graphic* g = target_.Get()) {
            engine::Canvas* canvas = g->canvas();
            // The centre is worked out from the canvas's view at the moment of the tap, so the tap
            // follows the button wherever the window's size has put it.
            const Vec2 at = g->ScreenQuad(canvas->View()).center;
            auto& events = engine::EventSystem::Of(runtime());
            events.PointerDown(at);
            // Press and release come at one point within one Update, so no movement lies between
            // them and they make a single click, which is the number main expects.
            events.PointerUp(at);
        }
    }

private:
    engine::Ref<engine::Graphic> target_;
    int frame_;
    int seen_ = 0;
};

// Kept outside the scene because the button's listener raises it while the window runs and main
// reads it after RunWindow has returned.
int gClicks = 0;

engine::Image& UiImage(engine::Runtime& rt, engine::Transform& parent, std::string name,
                       std::string sprite, Vec2 anchor, Vec2 at, Vec2 size) {
    GameObject& o = rt.CreateObject(std::move(name), &parent);
    auto& r = engine::RectTransform::Of(o);
    // Both anchors are one point of the parent, so size is the image's own size and does not
    // stretch with the parent.
    r.anchorMin = r.anchorMax = anchor;
    r.sizeDelta = size;
    r.SetAnchoredPosition(at);
    auto& img = o.AddComponent<engine::Image>();
    img.SetSprite(std::move(sprite));
    return img;
}

engine::Text& UiText(engine::Runtime& rt, engine::Transform& parent, std::string name,
                     std::string text, Vec2 at, Vec2 size, int fontSize,
                     engine::TextAnchor align = engine::TextAnchor::MiddleCenter) {
    GameObject& o = rt.CreateObject(std::move(name), &parent);
    auto& r = engine::RectTransform::Of(o);
    r.sizeDelta = size;
    r.SetAnchoredPosition(at);
    auto& t = o.AddComponent<engine::Text>();
    t.SetText(std::move(text));
    t.fontSize = fontSize;
    t.alignment = align;
    // Labels lie on top of the buttons they name. If they took pointer hits, a tap on the middle
    // of a button, such as AutoTap's, would land on the text.
    t.raycastTarget = false;
    return t;
}

// Fills the scene, world first and then the canvas. main registers it as the scene's builder, so
// it runs when the scene is loaded, and autoTap carries the --check flag.
void BuildShowcase(engine::Runtime& rt, bool autoTap) {
    GameObject& camObject = rt.CreateObject("Main Camera");
    camObject.tag = "MainCamera";
    camObject.transform().SetPosition({0, 0, -10});
    auto& cam = camObject.AddComponent<engine::Camera>();
    cam.orthographicSize = 11;
    cam.backgroundColor = {0.16f, 0.11f, 0.08f, 1};

    // Returns the renderer so that the caller can go on to set the draw mode, the size or, through
    // its transform, the scale.
    auto sprite = [&rt](std::string name, std::string look, Vec3 at,
                        int order = 0) -> engine::SpriteRenderer& {
        GameObject& o = rt.CreateObject(std::move(name));
        o.transform().SetPosition(at);
        auto& sr = o.AddComponent<engine::SpriteRenderer>();
        sr.SetSprite(std::move(look));
        sr.sortingOrder = order;
        return sr;
    };
    auto& sky = sprite("Sky", "Sky", {0, 7, 1}, -20);
    sky.drawMode = engine::SpriteDrawMode::Tiled;
    // Sky covers y 3 to 11 and the ground below covers -11 to 3. They meet at 3 and together fill
    // 22 units, twice the camera's orthographicSize.
    sky.size = {13, 8};
    auto& ground = sprite("Background", "Background", {0, -4, 1}, -10);
    ground.drawMode = engine::SpriteDrawMode::Tiled;
    ground.size = {13, 14};
    sprite("Pyramid", "Pyramid", {-2.5f, 5, 0});
    sprite("Title", "Title", {2.5f, 8.5f, 0}, 1);

    // A strip of dungeon: soil, ores, stone and things to pick up.
    const char* rows[4][11] = {
        {"Soil", "Soil", "RubyOre", "Soil", "Stone", "Soil", "Soil", "EmeraldOre", "Soil", "Soil",
         "Column"},
        {"Soil", "Box", "Soil", "SoilDark", "Soil", "SapphireOre", "Soil", "Soil", "GoldBox",
         "Soil", "Soil"},
        {"Stone", "Soil", "Soil", "AmethystOre", "Soil", "Soil", "Water", "Soil", "Soil", "OpalOre",
         "Soil"},
        {"Soil", "MapPaper", "Soil", "Soil", "Soil", "StonePlate", "Soil", "Soil", "Trap", "Soil",
         "Soil"},
    };
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 11; ++c) {
            // Eleven columns centred on x 0 run from -5 to 5, and the rows go down from y -4 to
            // -7. The GoldBox at r 1, c 8 lands at (3, -5).
            sprite("Cell", rows[r][c],
                   {static_cast<float>(c) - 5, -4.0f - static_cast<float>(r), 0});
        }
    }
    const char* pickups[] = {"Gold",     "BigGold",  "Diamond", "Ruby",   "Emerald",
                             "Sapphire", "Amethyst", "Opal",    "GoldKey"};
    // The bound is written out here and in the monster loop below, so it must change together with
    // its array; a larger one would read past the end.
    for (int i = 0; i < 9; ++i) {
        sprite("PickUp", pickups[i], {static_cast<float>(i) - 4, -8.6f, 0}, 2);
    }
    const char* monsters[] = {"Mummy", "Skeleton", "Zombie", "Skull", "Mimic"};
    for (int i = 0; i < 5; ++i) {
        auto& m = sprite("Monster", monsters[i], {static_cast<float>(i) * 1.6f - 5, -1.5f, 0});
        // Mirrors the odd ones, Skeleton and Skull, with the same negative x scale that
        // StickWalker uses for facing left.
        if (i % 2 == 1) {
            m.transform().SetLocalScale({-1, 1, 1});
        }
    }
    sprite("Golem", "Golem", {3.5f, 1.5f, 0});
    sprite("Unknown", "NoSuchSprite", {5, -1.5f, 0});

    // The hero: parts under one walking parent.
    GameObject& hero = rt.CreateObject("Hero");
    hero.transform().SetPosition({0, -2.5f, 0});
    hero.AddComponent<StickWalker>();
    // Positions are local to the hero, so the parts walk and turn with it: the shovel at x 0.4
    // swings over to -0.4 when StickWalker makes the parent's x scale negative. Orders 5 to 7 keep
    // them above the cells at 0 and the pickups at 2.
    auto part = [&rt, &hero](const char* name, const char* look, Vec3 at, int order) {
        GameObject& o = rt.CreateObject(name, &hero.transform());
        o.transform().SetLocalPosition(at);
        auto& sr = o.AddComponent<engine::SpriteRenderer>();
        sr.SetSprite(look);
        sr.sortingOrder = order;
    };
    part("Body", "HeroBody", {0, -0.1f, 0}, 5);
    part("Head", "HeroHead", {0, 0.35f, 0}, 6);
    part("Shovel", "Shovel", {0.4f, -0.1f, 0}, 7);

    auto label = [&rt](const char* name, std::string text, Vec3 at, Color color, int size,
                       float outline) {
        GameObject& o = rt.CreateObject(name);
        o.transform().SetPosition(at);
        auto& t = o.AddComponent<engine::WorldText>();
        t.SetText(std::move(text));
        t.SetColor(color);
        t.fontSize = size;
        t.outlineWidth = outline;
        t.sortingOrder = 20;
    };
    label("Damage", "-125", {-5, -0.6f, 0}, {1, 0.25f, 0.2f, 1}, 48, 3);
    label("HeadShot", "HEAD SHOT", {-1.8f, -0.6f, 0}, {1, 0.9f, 0.1f, 1}, 40, 3);
    label("Heal", "+30", {0, -1.6f, 0}, {0.3f, 1, 0.4f, 1}, 40, 2);
    label("Korean", "<color=#FFD700>보물</color>을 찾았다!", {1.5f, 3.2f, 0}, Color::white(), 56,
          2);

    GameObject& fx = rt.CreateObject("Sparkle");
    fx.transform().SetPosition({-4, 1.5f, 0});
    auto& ps = fx.AddComponent<engine::ParticleSystem>();
    ps.loop = true;
    ps.duration = 0.4f;
    ps.burstCount = 12;
    ps.startSize = 0.25f;
    ps.startColor = {1, 0.85f, 0.3f, 1};
    fx.AddComponent<engine::ParticleRenderer>();

    GameObject& marker = rt.CreateObject("PointerMarker");
    auto& markerSr = marker.AddComponent<engine::SpriteRenderer>();
    markerSr.SetSprite("JoyStickHandle");
    markerSr.SetColor({1, 1, 1, 0.5f});
    // OnUI comes after UI in the list main gives to SetLayerNames, so this world sprite is drawn
    // over the canvas.
    markerSr.SetSortingLayerName("OnUI");
    marker.AddComponent<PointerMarker>();

    // Screen UI on an overlay canvas.
    GameObject& canvasObject = rt.CreateObject("Canvas");
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas.SetSortingLayerName("UI");
    engine::Transform& root = canvasObject.transform();
    // Anchored to the top edge and moved down 110, half of its 220 height, so the bar's upper side
    // touches the top of the screen.
    auto& top = UiImage(rt, root, "TopBar", "Panel", {0.5f, 1}, {0, -110}, {1242, 220});
    top.SetColor({1, 1, 1, 0.9f});
    UiText(rt, top.transform(), "Heading", "Dunewarden", {0, 30}, {1200, 90}, 72);
    UiText(rt, top.transform(), "Subtitle", "사막 던전 · Stage 1", {0, -50}, {1200, 60}, 44);
    auto& hpBack = UiImage(rt, root, "HpBack", "Bar", {0, 1}, {330, -270}, {600, 44});
    auto& hp =
        UiImage(rt, hpBack.transform(), "HpFill", "BarFill", {0.5f, 0.5f}, {0, 0}, {600, 44});
    hp.type = engine::ImageType::Filled;
    // The text below says 70/100 on its own and is not worked out from this value, so the two must
    // be changed together.
    hp.fillAmount = 0.7f;
    UiText(rt, hpBack.transform(), "HpText", "HP 70/100", {0, 0}, {600, 44}, 32);

    auto& play = UiImage(rt, root, "PlayButton", "Button", {0.5f, 0.5f}, {-250, 150}, {420, 140});
    auto& playButton = play.gameObject().AddComponent<engine::Button>();
    auto& playLabel =
        UiText(rt, play.transform(), "PlayLabel", "Clicks: 0", {0, 0}, {400, 120}, 54);
    // The listener holds a plain reference to the label, so the label has to live as long as the
    // button. It is a child of the button's own object.
    playButton.onClick.AddListener([&playLabel] {
        ++gClicks;
        playLabel.SetText("Clicks: " + std::to_string(gClicks));
    });
    auto& locked =
        UiImage(rt, root, "LockedButton", "Button", {0.5f, 0.5f}, {250, 150}, {420, 140});
    locked.gameObject().AddComponent<engine::Button>().SetInteractable(false);
    UiText(rt, locked.transform(), "LockedLabel", "Locked", {0, 0}, {400, 120}, 54);

    // A scroll view of shop rows with a scrollbar.
    auto& viewport = UiImage(rt, root, "ShopView", "Panel", {0.5f, 0}, {-40, 420}, {900, 520});
    // Clips the rows to the viewport, since the content below is taller than it.
    viewport.gameObject().AddComponent<engine::RectMask>();
    auto& scroll = viewport.gameObject().AddComponent<engine::ScrollView>();
    GameObject& content = rt.CreateObject("Content", &viewport.transform());
    auto& cr = engine::RectTransform::Of(content);
    // Anchors and pivot all sit at the top middle, so position 0 lines the content's top up with
    // the viewport's and the extra height hangs below.
    cr.anchorMin = cr.anchorMax = cr.pivot = {0.5f, 1};
    // Six rows of 150 plus 20 make 920 against a viewport of 520, which leaves 400 to scroll.
    cr.sizeDelta = {900, 6 * 150.0f + 20};
    cr.SetAnchoredPosition({0, 0});
    const char* items[] = {"Starter Pack", "No Ads",   "보석 상자",
                           "Relic Box",    "Gold Key", "Diamonds"};
    const char* icons[] = {"GoldBox", "Icon", "Ruby", "Box", "GoldKey", "Diamond"};
    for (int i = 0; i < 6; ++i) {
        // Rows are 130 high on a step of 150, so 20 is left between them. The first spans -20 to
        // -150, and the last, centred on -835, ends at -900, which leaves 20 of the content's 920
        // below it.
        auto& row = UiImage(rt, content.transform(), "Row", i % 2 ? "Tab" : "TabSelected",
                            {0.5f, 1}, {0, -85 - 150.0f * static_cast<float>(i)}, {860, 130});
        UiImage(rt, row.transform(), "RowIcon", icons[i], {0, 0.5f}, {80, 0}, {100, 100});
        UiText(rt, row.transform(), "RowText", items[i], {60, 0}, {600, 100}, 48,
               engine::TextAnchor::MiddleLeft);
        row.gameObject().AddComponent<engine::Button>();
    }
    // Shares the viewport's anchor, height and y, so the two line up. The viewport's right side is
    // at 410 and the track starts at 425.
    auto& track = UiImage(rt, root, "ShopScrollbar", "Bar", {0.5f, 0}, {440, 420}, {30, 520});
    auto& bar = track.gameObject().AddComponent<engine::Scrollbar>();
    auto& handle =
        UiImage(rt, track.transform(), "Handle", "ScrollHandle", {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto& handleRect = engine::RectTransform::Of(handle.gameObject());
    // The bar is told only of its handle. The scroll view is the one that gets both the content
    // and the bar, and so ties them together.
    bar.handleRect = handleRect.RefTo(&handleRect);
    scroll.content = cr.RefTo(&cr);
    scroll.verticalScrollbar = bar.RefTo(&bar);

    // The joystick area: an event trigger that lights up while held.
    auto& pad = UiImage(rt, root, "JoyStickArea", "JoyStick", {0, 0}, {180, 920}, {260, 260});
    // The release listener below sets this same 0.35, so the pad goes back to its starting look;
    // change both together.
    pad.SetColor({1, 1, 1, 0.35f});
    auto& trigger = pad.gameObject().AddComponent<engine::EventTrigger>();
    // The listeners copy this Ref and ask it for the image on each call, so they do nothing once
    // the image is gone.
    auto padRef = pad.RefTo(&pad);
    trigger.pointerDown.AddListener([padRef] {
        if (auto* p = padRef.Get())
            p->SetAlpha(0.8f);
    });
    trigger.pointerUp.AddListener([padRef] {
        if (auto* p = padRef.Get())
            p->SetAlpha(0.35f);
    });

    // Only a --check run gets the tap. A run by hand starts at zero clicks and counts the user's
    // own.
    if (autoTap) {
        rt.CreateObject("AutoTap").AddComponent<AutoTap>(play.RefTo<engine::Graphic>(&play), 5);
    }
}

// Not blank: many colours, and most of the picture unlike its commonest one.
bool LooksDrawn(const std::string& path) {
    // A file that is missing or cannot be read as a PNG counts as not drawn.
    const auto image = platform::PngImage::Read(path);
    if (!image) {
        return false;
    }
    std::map<std::uint32_t, int> counts;
    const std::size_t pixels = image->rgba.size() / 4;
    for (std::size_t i = 0; i < pixels; ++i) {
        const std::uint8_t* p = &image->rgba[i * 4];
        // Keeps the top five bits of red, green and blue and ignores alpha, so shades that differ
        // only slightly count as one colour. For example, (255, 128, 7) becomes 31, 16 and 0,
        // packed as 32256.
        ++counts[(static_cast<std::uint32_t>(p[0] >> 3) << 10) |
                 (static_cast<std::uint32_t>(p[1] >> 3) << 5) |
                 static_cast<std::uint32_t>(p[2] >> 3)];
    }
    int commonest = 0;
    for (const auto& [colour, n] : counts) {
        commonest = std::max(commonest, n);
    }
    // An image without pixels would divide zero by zero here, but counts is then empty and the
    // colour test below already fails.
    const double share = static_cast<double>(commonest) / static_cast<double>(pixels);
    std::printf("%s: %dx%d, %zu colours, commonest colour covers %.0f%%\n", path.c_str(),
                image->width, image->height, counts.size(), share * 100);
    // Both tests are needed: a flat background with a little shaded text may have enough colours
    // yet fail on the share, while a few big flat areas may pass the share but lack the colours.
    return counts.size() >= 32 && share < 0.5;
}

}  // namespace

int main(int argc, char** argv) {
    const std::span<const char* const> args(argv, static_cast<std::size_t>(argc));
    platform::WindowOptions options;
    options.title = "Dunewarden showcase";
    bool check = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        std::string error;
        // Handled before Consume, which therefore does not get to see this program's own flag.
        if (std::string_view(args[i]) == "--check") {
            check = true;
        } else if (!options.Consume(args, i, error)) {
            // Consume returning false means the option is unknown, which prints the usage.
            // Returning true with an error means a known option with a bad value, which prints
            // that error. Both exit with 2 before a runtime is made.
            std::fprintf(stderr, "usage: %s %s [--check]\n", args[0],
                         platform::WindowOptions::Usage().data());
            return 2;
        } else if (!error.empty()) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 2;
        }
    }
    engine::Runtime::Options ro;
    // The scene is registered before the runtime exists, as the options are moved into it on the
    // next line. The lambda copies check and builds nothing until LoadScene names it.
    ro.scenes.Add(-1, "Showcase", [check](engine::Runtime& rt) { BuildShowcase(rt, check); });
    engine::Runtime rt(std::move(ro));
    // Layer names and looks go in before LoadScene, because the builder refers to both by name.
    rt.SetLayerNames(
        {"Default", "UnderUI", "UnderUI2", "UI", "OnUI", "TutorialPanel", "OnTutorialPanel"});
    dw::AddPlaceholderLooks(engine::Graphics::Of(rt).looks());
    rt.LoadScene("Showcase");
    const int code = platform::RunWindow(rt, options);
    // Without --check, or after a failed run, the window's own code is the exit code.
    if (code != 0 || !check) {
        return code;
    }
    // Zero means the tap missed the button or the run ended before AutoTap's fifth update, so
    // --frames must leave room for it. More than one means a single tap was counted again.
    if (gClicks != 1) {
        std::fprintf(stderr, "the tapped button counted %d clicks, not 1\n", gClicks);
        return 1;
    }
    // --check therefore needs --screenshot as well: with no path given, the run fails here with
    // the same message as a blank picture.
    if (options.screenshot.empty() || !LooksDrawn(options.screenshot)) {
        std::fprintf(stderr, "the screenshot looks blank\n");
        return 1;
    }
    return 0;
}
