#include "content/scenes/GameSceneHero.h"

#include <array>
#include <string>
#include <vector>

#include "content/HeroClips.h"
#include "content/scenes/SceneParts.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CircleCollider2D.h"
#include "engine/EventTrigger.h"
#include "engine/Image.h"
#include "engine/ParticleSystem.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/WorldText.h"
#include "game/hero/AttackText.h"
#include "game/hero/BluePotionEffect.h"
#include "game/hero/CamMover.h"
#include "game/hero/CameraShaker.h"
#include "game/hero/GravityController.h"
#include "game/hero/HealPet.h"
#include "game/hero/HitEffect.h"
#include "game/hero/HitText.h"
#include "game/hero/JoyStick.h"
#include "game/hero/PlayerAnimController.h"
#include "game/hero/PlayerBlackOut.h"
#include "game/hero/PlayerControl.h"
#include "game/hero/PlayerDecoManager.h"
#include "game/hero/PlayerHeath.h"
#include "game/hero/PlayerHeathUI.h"
#include "game/hero/PlayerMatchless.h"
#include "game/hero/PlayerMatchlessUI.h"
#include "game/hero/PlayerMover.h"
#include "game/hero/PlayerPower.h"
#include "game/hero/PlayerStat.h"
#include "game/hero/PlayerStrength.h"
#include "game/hero/PopUpTextMover.h"
#include "game/hero/Shovels.h"
#include "game/hero/WarningEffect.h"
#include "game/hero/Weapon.h"
#include "game/shell/ButtonInteractionUIManager.h"
#include "game/world/GameTag.h"

namespace dw::scenes {
namespace {

// Sorting orders of the world layer: the map's units draw at 0.
constexpr int kHeroOrder = 20;
constexpr int kAuraOrder = 15;
constexpr int kShadeOrder = 40;
constexpr int kTextOrder = 60;

// The joystick lives in a corner of the world no map reaches, drawn by a
// camera of its own that never moves, so a held finger stays put on screen
// while the map camera follows the hero.
constexpr engine::Vec2 kJoyStickWorld{10000, 0};
// The view of both cameras: 11 units up and down from the centre, so the
// activity window's edges (8 rows up, 9 down, 5 columns aside) stay off
// screen.
constexpr float kViewSize = 11;

template <class T>
engine::Ref<T> RefOf(T& c) {
    return c.RefTo(&c);
}

engine::SpriteRenderer& AddSprite(engine::Runtime& rt, const std::string& name,
                                  engine::Transform& parent, engine::Vec3 at,
                                  const std::string& sprite, int order) {
    engine::GameObject& object = rt.CreateObject(name, &parent);
    object.transform().SetLocalPosition(at);
    auto& sr = object.AddComponent<engine::SpriteRenderer>();
    sr.SetSprite(sprite);
    sr.sortingOrder = order;
    return sr;
}

std::vector<std::string> Tiered(const char* stem, int count) {
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i) {
        out.push_back(stem + std::to_string(i));
    }
    return out;
}

engine::Image& AddFilledBar(engine::Runtime& rt, const std::string& name, engine::Transform& root,
                            engine::Vec2 position, engine::Vec2 size, engine::Color fill) {
    auto& frame = AddRect(rt, name, root, {0, 1}, position, size);
    auto& back = frame.gameObject().AddComponent<engine::Image>();
    back.SetSprite("Bar");
    back.raycastTarget = false;
    auto& inner = AddRect(rt, name + "Fill", frame.transform(), {0.5f, 0.5f}, {0, 0},
                          {size.x - 12, size.y - 12});
    auto& bar = inner.gameObject().AddComponent<engine::Image>();
    bar.SetColor(fill);
    bar.type = engine::ImageType::Filled;
    bar.fillMethod = engine::FillMethod::Horizontal;
    bar.raycastTarget = false;
    return bar;
}

// The HUD: the warning flash under everything, then the health gauge with
// its label and the invincibility bar under it, top left, clear of the
// shell's buttons on the right and the map name in the middle.
void AddHud(engine::Runtime& rt) {
    engine::Canvas& canvas = AddScreenCanvas(rt, "HeroCanvas", 1);
    engine::Transform& root = canvas.transform();

    auto& flash = AddStretchedRect(rt, "WarningFlash", root).gameObject();
    auto& overlay = flash.AddComponent<engine::Image>();
    overlay.raycastTarget = false;
    auto& warning = flash.AddComponent<WarningEffect>();
    warning.sr = RefOf(overlay);
    warning.startColor = {0.8f, 0, 0, 0};
    warning.endColor = {0.8f, 0, 0, 0.35f};
    overlay.SetColor(warning.startColor);

    engine::Image& gauge =
        AddFilledBar(rt, "HpGauge", root, {360, -300}, {600, 70}, {0.83f, 0.18f, 0.18f, 1});
    engine::Text& label =
        AddLabel(rt, "HpText", gauge.transform(), {0.5f, 0.5f}, {0, 0}, {580, 60}, "0/0", 40);
    label.outlineWidth = 3;
    auto& healthUi = canvas.gameObject().AddComponent<PlayerHeathUI>();
    healthUi.guage = RefOf(gauge);
    healthUi.hpText = RefOf(label);

    engine::Image& matchless =
        AddFilledBar(rt, "MatchlessBar", root, {360, -370}, {600, 34}, {0.3f, 0.6f, 1, 1});
    auto& matchlessUi = canvas.gameObject().AddComponent<PlayerMatchlessUI>();
    matchlessUi.matchlessBar = RefOf(matchless);
}

void AddHitFeedback(engine::Runtime& rt, engine::GameObject& shaken) {
    engine::GameObject& object = rt.CreateObject("HitFeedback");
    object.AddComponent<AttackText>().attackTextEffectPrefab =
        FloatingTextTemplate("AttackTextEffect");
    object.AddComponent<HitText>().hitTextEffectPrefab = FloatingTextTemplate("HitTextEffect");
    auto& flash = object.AddComponent<HitEffect>();
    flash.hitColor = {1, 0.35f, 0.35f, 1};
    flash.defaultColor = engine::Color::white();
    object.AddComponent<CameraShaker>().tr = shaken.ref();
}

// The base, the knob and the four arrows, kept for the whole run of the app
// (a later scene's copy gives way), and this scene's camera that draws them.
engine::Camera& AddJoyStick(engine::Runtime& rt) {
    engine::GameObject& camObject = rt.CreateObject("JoyStickCamera");
    camObject.transform().SetPosition({kJoyStickWorld.x, kJoyStickWorld.y, -10});
    auto& cam = camObject.AddComponent<engine::Camera>();
    cam.orthographicSize = kViewSize;
    cam.depth = 1;
    cam.clearFlags = engine::CameraClearFlags::Nothing;

    engine::GameObject& root = rt.CreateObject("JoyStick");
    auto& stick = root.AddComponent<JoyStick>();
    engine::GameObject& base = rt.CreateObject("JoyStickBase", &root.transform());
    base.transform().SetPosition({kJoyStickWorld.x, kJoyStickWorld.y - 6, 0});
    auto& baseSr = base.AddComponent<engine::SpriteRenderer>();
    baseSr.SetSprite("JoyStick");
    baseSr.SetColor({1, 1, 1, 0.35f});
    base.transform().SetLocalScale({1.5f, 1.5f, 1});
    // Arrows sit on the rim, pointing out (the arrow look points right).
    struct Arrow {
        GameTag::Direction dir;
        engine::Vec3 at;
        float angle;
    };
    const Arrow arrows[] = {{GameTag::Direction::Left, {-1.25f, 0, 0}, 180},
                            {GameTag::Direction::Right, {1.25f, 0, 0}, 0},
                            {GameTag::Direction::Up, {0, 1.25f, 0}, 90},
                            {GameTag::Direction::Down, {0, -1.25f, 0}, -90}};
    for (const Arrow& a : arrows) {
        auto& sr = AddSprite(rt, std::string("Arrow") + std::string(GameTag::Name(a.dir)),
                             base.transform(), a.at, "DirectionArrow", 1);
        sr.transform().SetLocalEulerAngles({0, 0, a.angle});
        sr.transform().SetLocalScale({0.6f, 0.6f, 1});
        stick.directionImages[static_cast<std::size_t>(a.dir)] = RefOf(sr);
    }
    // Under the base, so hiding the joystick hides the knob with it.
    engine::GameObject& knob = rt.CreateObject("JoyStickHandle", &base.transform());
    auto& knobSr = knob.AddComponent<engine::SpriteRenderer>();
    knobSr.SetSprite("JoyStickHandle");
    knobSr.sortingOrder = 2;
    stick.joyStick = base.ref();
    stick.handle = knob.ref();
    return cam;
}

// The touch area under every button: the whole screen takes the joystick.
void AddJoyStickArea(engine::Runtime& rt, PlayerControl& control) {
    engine::Canvas& canvas = AddScreenCanvas(rt, "JoyStickCanvas", -10);
    auto& area = AddStretchedRect(rt, "JoyStickArea", canvas.transform()).gameObject();
    auto& image = area.AddComponent<engine::Image>();
    image.SetColor(engine::Color::clear());
    auto& trigger = area.AddComponent<engine::EventTrigger>();
    trigger.pointerDown.AddBinding(control, "PlayerControl::ClickJoyStick");
    trigger.pointerUp.AddBinding(control, "PlayerControl::StopJoyStick");
    control.joyStickArea = RefOf(trigger);
    if (engine::GameObject* locks = rt.Find("ButtonInteractionManager")) {
        if (auto* ui = locks->GetComponent<ButtonInteractionUIManager>()) {
            ui->screenJoyStickButton = RefOf(trigger);
        }
    }
}

// The dust thrown by a dig, one per direction at the edge toward the cell.
void AddDigEffects(engine::Runtime& rt, engine::GameObject& hero, Shovels& shovels) {
    constexpr float e = 0.84f;  // half a cell
    const std::array<engine::Vec3, 8> offsets = {{{-e, 0, 0},
                                                  {e, 0, 0},
                                                  {0, e, 0},
                                                  {0, -e, 0},
                                                  {-e, -e, 0},
                                                  {e, -e, 0},
                                                  {-e, e, 0},
                                                  {e, e, 0}}};
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        const auto dir = static_cast<GameTag::Direction>(i);
        engine::GameObject& object =
            rt.CreateObject("DigEffect" + std::string(GameTag::Name(dir)), &hero.transform());
        object.transform().SetLocalPosition(offsets[i]);
        auto& dust = object.AddComponent<engine::ParticleSystem>();
        dust.playOnAwake = false;
        dust.loop = false;
        dust.duration = 0.3f;
        dust.burstCount = 10;
        dust.startLifetime = 0.35f;
        dust.startSpeed = 2.5f;
        dust.startSize = 0.12f;
        dust.startColor = {0.62f, 0.45f, 0.28f, 1};
        dust.gravityModifier = 0.4f;
        dust.sortingOrder = kHeroOrder + 5;
        shovels.digEffects[i] = RefOf(dust);
    }
}

// The hero's art: eight parts in GameTag::Body order, facing left (the
// mirror turns them right), drawn over the map.
std::array<engine::Ref<engine::SpriteRenderer>, 8> AddParts(engine::Runtime& rt,
                                                            engine::Transform& art) {
    struct Part {
        const char* name;
        engine::Vec3 at;
        float angle;
        int order;
    };
    const Part parts[] = {
        {"Head", {0, 0.38f, 0}, 0, 3},          {"Body", {0, 0, 0}, 0, 2},
        {"RightLeg", {0.12f, -0.38f, 0}, 0, 1}, {"LeftLeg", {-0.12f, -0.38f, 0}, 0, 1},
        {"Shovel", {-0.42f, -0.05f, 0}, 20, 4}, {"BackShovel", {0.3f, 0.2f, 0}, -30, 0},
        {"Weapon", {-0.38f, 0.12f, 0}, 35, 5},  {"BackWeapon", {0.22f, 0.28f, 0}, -40, 0},
    };
    std::array<engine::Ref<engine::SpriteRenderer>, 8> out;
    for (std::size_t i = 0; i < out.size(); ++i) {
        auto& sr = AddSprite(rt, parts[i].name, art, parts[i].at, "", kHeroOrder + parts[i].order);
        sr.transform().SetLocalEulerAngles({0, 0, parts[i].angle});
        out[i] = RefOf(sr);
    }
    // The back pieces hang on the hero's back: dimmer, behind the body.
    out[static_cast<std::size_t>(GameTag::Body::BackShovel)]->SetColor({0.75f, 0.75f, 0.75f, 1});
    out[static_cast<std::size_t>(GameTag::Body::BackWeapon)]->SetColor({0.75f, 0.75f, 0.75f, 1});
    return out;
}

// The dark frame around the hero: an inner ring half dark, then full dark
// far beyond the screen, around a clear window of 5 by 8 cells; the
// LargeSight relic's third level opens the whole screen.
void AddSightPanel(engine::Runtime& rt, engine::GameObject& hero) {
    engine::GameObject& panel = rt.CreateObject("BlackOutPanel", &hero.transform());
    constexpr float halfW = 4.2f;   // 2.5 cells
    constexpr float halfH = 6.72f;  // 4 cells
    constexpr float ring = 1.2f;
    constexpr float far = 60;
    auto frame = [&](const char* name, float w, float h, float thick, float alpha) {
        struct Side {
            engine::Vec3 at;
            engine::Vec2 size;
        };
        const Side sides[] = {
            {{0, h + thick / 2, 0}, {2 * (w + thick), thick}},
            {{0, -h - thick / 2, 0}, {2 * (w + thick), thick}},
            {{-w - thick / 2, 0, 0}, {thick, 2 * h}},
            {{w + thick / 2, 0, 0}, {thick, 2 * h}},
        };
        int i = 0;
        for (const Side& s : sides) {
            auto& sr = AddSprite(rt, std::string(name) + std::to_string(i++), panel.transform(),
                                 s.at, "SightShade", kShadeOrder);
            sr.transform().SetLocalScale({s.size.x, s.size.y, 1});
            sr.SetColor({0, 0, 0, alpha});
        }
    };
    frame("SightRing", halfW, halfH, ring, 0.45f);
    frame("SightShade", halfW + ring, halfH + ring, far, 0.88f);
    hero.AddComponent<PlayerBlackOut>().blackOutPanel = panel.ref();
}

}  // namespace

engine::Template FloatingTextTemplate(const char* name) {
    return {name, false, [](engine::GameObject& copy) {
                auto& label = copy.AddComponent<engine::WorldText>();
                // A font size of 6 reads about a third of a cell high.
                label.characterSize = 8;
                label.outlineWidth = 2;  // readable over the sky and the soil alike
                label.sortingOrder = kTextOrder;
                copy.AddComponent<PopUpTextMover>().textMesh = RefOf(label);
            }};
}

void AddDecoManager(engine::Runtime& rt) {
    auto& deco = rt.CreateObject("PlayerDecoManager").AddComponent<PlayerDecoManager>();
    deco.heads = Tiered("HeroHead", 10);
    deco.bodys = Tiered("HeroBody", 10);
    deco.rightLegs = Tiered("HeroRightLeg", 10);
    deco.leftLegs = Tiered("HeroLeftLeg", 10);
    deco.shovels = Tiered("HeroShovel", 10);
    deco.weapons = Tiered("HeroWeapon", 10);
    deco.attackPetHeads = Tiered("AttackPetHead", 6);
    deco.attackPetBodys = Tiered("AttackPetBody", 6);
    deco.attackPetTails = Tiered("AttackPetTail", 6);
    deco.attackPetRightWings = Tiered("AttackPetRightWing", 6);
    deco.attackPetLeftWings = Tiered("AttackPetLeftWing", 6);
}

void AddGameSceneHero(engine::Runtime& rt) {
    AddDecoManager(rt);
    rt.CreateObject("PlayerStat").AddComponent<PlayerStat>();
    AddHud(rt);

    // The camera follow moves the rig; shakes move the camera inside it.
    engine::GameObject* mainCamera = rt.Find("Main Camera");
    engine::GameObject& rig = rt.CreateObject("CameraRig");
    rig.transform().SetPosition({0, 0, -10});
    if (mainCamera) {
        mainCamera->transform().SetParent(&rig.transform(), false);
        mainCamera->transform().SetLocalPosition({0, 0, 0});
        AddHitFeedback(rt, *mainCamera);
    } else {
        AddHitFeedback(rt, rig);
    }
    engine::Camera& stickCamera = AddJoyStick(rt);

    // The hero starts at the world origin, the centre of the entry cell.
    engine::GameObject& hero = rt.CreateObject("Player");
    hero.tag = "Player";
    hero.AddComponent<engine::CircleCollider2D>().radius = 0.6f;
    hero.AddComponent<PlayerMover>();
    auto& control = hero.AddComponent<PlayerControl>();
    control.mainCam = RefOf(stickCamera);
    hero.AddComponent<Weapon>();
    auto& shovels = hero.AddComponent<Shovels>();
    hero.AddComponent<PlayerPower>();
    hero.AddComponent<PlayerStrength>();
    AddDigEffects(rt, hero, shovels);

    engine::GameObject& art = rt.CreateObject("PlayerArt", &hero.transform());
    // The figure inside the mirrored root, a little larger than the parts'
    // own size so the hero stands out from the one-cell units around him.
    engine::GameObject& figure = rt.CreateObject("Figure", &art.transform());
    figure.transform().SetLocalScale({1.3f, 1.3f, 1});
    const auto parts = AddParts(rt, figure.transform());
    auto& animator = art.AddComponent<engine::Animator>(std::string(kHeroController));
    auto& anim = art.AddComponent<PlayerAnimController>();
    anim.animator = RefOf(animator);
    anim.playerTr = art.ref();
    anim.playerImages = parts;
    auto& health = art.AddComponent<PlayerHeath>();
    health.hitTextEffectPrefab = FloatingTextTemplate("HitTextEffect");

    engine::GameObject& aura = rt.CreateObject("BluePotionEffect");
    auto& auraSr = aura.AddComponent<engine::SpriteRenderer>();
    auraSr.SetSprite("MatchlessAura");
    auraSr.SetColor({1, 0.92f, 0.02f, 0.35f});
    auraSr.sortingOrder = kAuraOrder;
    aura.AddComponent<BluePotionEffect>().playerTr = hero.ref();
    aura.SetActive(false);

    // After the mover, the control and the animation: the Boost skill starts
    // invincibility the moment it is created.
    auto& matchless = rt.CreateObject("PlayerMatchless").AddComponent<PlayerMatchless>();
    matchless.playerSr.assign(parts.begin(), parts.end());
    matchless.effect = aura.ref();

    engine::GameObject& pet = rt.CreateObject("HealPetArt", &hero.transform());
    pet.transform().SetLocalPosition({0.75f, 0.7f, 0});
    pet.AddComponent<engine::SpriteRenderer>().SetSprite("HealPet");
    pet.GetComponent<engine::SpriteRenderer>()->sortingOrder = kHeroOrder + 6;
    hero.AddComponent<HealPet>().healPet = pet.ref();

    AddSightPanel(rt, hero);
    rt.CreateObject("GravityController").AddComponent<GravityController>();
    rig.AddComponent<CamMover>().playerTr = hero.ref();
    AddJoyStickArea(rt, control);
}

}  // namespace dw::scenes
