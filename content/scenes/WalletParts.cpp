#include "content/scenes/WalletParts.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/LayerMask.h"
#include "engine/Log.h"
#include "engine/ParticleRenderer.h"
#include "engine/ParticleSystem.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/SpriteRenderer.h"
#include "engine/Template.h"
#include "engine/WorldText.h"
#include "game/progression/AcquireEffectManager.h"
#include "game/progression/Inventory.h"
#include "game/progression/NoGoldKeyEffect.h"
#include "game/progression/RelicStat.h"
#include "game/progression/UsingGoldKeyEffect.h"
#include "game/progression/effects/AmethystAcquireEffect.h"
#include "game/progression/effects/AmethystOreAcquireEffect.h"
#include "game/progression/effects/BigGoldAcquireEffect.h"
#include "game/progression/effects/BoxAcquireEffect.h"
#include "game/progression/effects/DiamondAcquireEffect.h"
#include "game/progression/effects/EmeraldAcquireEffect.h"
#include "game/progression/effects/EmeraldOreAcquireEffect.h"
#include "game/progression/effects/GoldAcquireEffect.h"
#include "game/progression/effects/GoldBoxAcquireEffect.h"
#include "game/progression/effects/GoldKeyAcquireEffect.h"
#include "game/progression/effects/MapPaperAcquireEffect.h"
#include "game/progression/effects/OpalAcquireEffect.h"
#include "game/progression/effects/OpalOreAcquireEffect.h"
#include "game/progression/effects/RewardBoxAcquireEffect.h"
#include "game/progression/effects/RubyAcquireEffect.h"
#include "game/progression/effects/RubyOreAcquireEffect.h"
#include "game/progression/effects/SapphireAcquireEffect.h"
#include "game/progression/effects/SapphireOreAcquireEffect.h"
#include "game/progression/effects/StonePlateAcquireEffect.h"

namespace dw::scenes {

namespace {

// The pick-ups fly in a space of their own, drawn by a camera that does not
// follow the hero: its origin (where a pick-up appears) sits at the screen
// centre, on the hero, and the end point every image flies to, (5, 8.5),
// falls on the bag button of the game scene's shell (anchored top-right at
// (-220, -480) on the 1242 x 2208 screen). With a half-height of 15 units a
// unit is 73.6 pixels, so the bag's centre is 5.45 units right and 8.48 up
// of the screen centre; shifting the camera 0.45 units left puts (5, 8.5)
// on it and keeps the origin within a few pixels of the centre.
constexpr float kEffectCameraSize = 15.0f;
constexpr float kEffectCameraX = -0.45f;
constexpr const char* kEffectLayer = "OnUI";
// The bag icon's rectangle is drawn at the rest scale of the pulse (100),
// so its size here is a hundredth of its screen size: 130 pixels square.
constexpr float kBagIconSide = 1.3f;
// The fly effects scale their images to 0.5 and 1 (a stone plate 1.5 and
// 3); the art under each image is drawn twice its look's size so that a
// coin peaks at about 60 pixels.
constexpr float kArtScale = 2.0f;
constexpr int kFlyingOrder = 20;

// One fly template: the member effect on the root, one image per sprite.
template <class Effect>
engine::Template FlyTemplate(std::string name, std::vector<std::string> sprites) {
    return engine::Template{
        name, false, [name, sprites = std::move(sprites)](engine::GameObject& root) {
            engine::Runtime& rt = root.runtime();
            const int layer = std::max(rt.NameToLayer(kEffectLayer), 0);
            root.layer = layer;
            auto& effect = root.AddComponent<Effect>();
            int i = 0;
            for (const std::string& sprite : sprites) {
                engine::GameObject& image =
                    rt.CreateObject(name + "Image" + std::to_string(i), &root.transform());
                image.layer = layer;
                engine::GameObject& art = rt.CreateObject(sprite, &image.transform());
                art.layer = layer;
                art.transform().SetLocalScale({kArtScale, kArtScale, 1});
                auto& sr = art.AddComponent<engine::SpriteRenderer>();
                sr.SetSprite(sprite);
                sr.sortingOrder = kFlyingOrder + i;
                effect.images.push_back(image.ref());
                ++i;
            }
        }};
}

std::vector<std::string> Repeat(const std::string& sprite, int count) {
    return std::vector<std::string>(static_cast<std::size_t>(count), sprite);
}

void AddFlyTemplates(AcquireEffectManager& m) {
    // Kinds that start at the origin fly as one image (copies would cover
    // each other exactly); kinds with a spread start fly as a handful.
    m.goldEffectPrefab = FlyTemplate<GoldAcquireEffect>("GoldAcquireEffect", {"Gold"});
    m.diamondEffectPrefab = FlyTemplate<DiamondAcquireEffect>("DiamondAcquireEffect", {"Diamond"});
    m.mapPaperEffectPrefab =
        FlyTemplate<MapPaperAcquireEffect>("MapPaperAcquireEffect", {"MapPaper"});
    m.bigGoldAcquireEffectPrefab =
        FlyTemplate<BigGoldAcquireEffect>("BigGoldAcquireEffect", Repeat("BigGold", 5));
    m.rewardBoxEffectPrefab =
        FlyTemplate<RewardBoxAcquireEffect>("RewardBoxAcquireEffect", {"RewardBox"});
    m.boxEffectPrefab = FlyTemplate<BoxAcquireEffect>(
        "BoxAcquireEffect", {"Gold", "Gold", "Diamond", "Ruby", "Emerald"});
    m.stonePlatePrefab =
        FlyTemplate<StonePlateAcquireEffect>("StonePlateAcquireEffect", {"StonePlate"});
    m.rubyAcquireEffectPrefab = FlyTemplate<RubyAcquireEffect>("RubyAcquireEffect", {"Ruby"});
    m.emeraldAcquireEffectPrefab =
        FlyTemplate<EmeraldAcquireEffect>("EmeraldAcquireEffect", {"Emerald"});
    m.sapphireAcquireEffectPrefab =
        FlyTemplate<SapphireAcquireEffect>("SapphireAcquireEffect", {"Sapphire"});
    m.amethystAcquireEffectPrefab =
        FlyTemplate<AmethystAcquireEffect>("AmethystAcquireEffect", {"Amethyst"});
    m.opalAcquireEffectPrefab = FlyTemplate<OpalAcquireEffect>("OpalAcquireEffect", {"Opal"});
    m.goldKeyAcquireEffectPrefab =
        FlyTemplate<GoldKeyAcquireEffect>("GoldKeyAcquireEffect", {"GoldKey"});
    m.goldBoxAcquireEffectPrefab = FlyTemplate<GoldBoxAcquireEffect>(
        "GoldBoxAcquireEffect",
        {"BigGold", "BigGold", "Gold", "Gold", "Diamond", "Diamond", "Sapphire", "Opal"});
    m.rubyOreAcquireEffectPrefab =
        FlyTemplate<RubyOreAcquireEffect>("RubyOreAcquireEffect", Repeat("Ruby", 5));
    m.emeraldOreAcquireEffectPrefab =
        FlyTemplate<EmeraldOreAcquireEffect>("EmeraldOreAcquireEffect", Repeat("Emerald", 5));
    m.sapphireOreAcquireEffectPrefab =
        FlyTemplate<SapphireOreAcquireEffect>("SapphireOreAcquireEffect", Repeat("Sapphire", 5));
    m.amethystOreAcquireEffectPrefab =
        FlyTemplate<AmethystOreAcquireEffect>("AmethystOreAcquireEffect", Repeat("Amethyst", 5));
    m.opalOreAcquireEffectPrefab =
        FlyTemplate<OpalOreAcquireEffect>("OpalOreAcquireEffect", Repeat("Opal", 5));
}

void AddEffectCamera(engine::Runtime& rt, int layer) {
    const std::uint32_t bit = 1u << static_cast<unsigned>(layer);
    // The main camera follows the hero and must not draw the fly space too.
    // It is looked up by its tag: inside the scene's build no camera has
    // registered yet.
    for (engine::GameObject* o : rt.AllObjects()) {
        if (auto* camera = o->GetComponent<engine::Camera>();
            camera && o->CompareTag("MainCamera")) {
            camera->cullingMask &= ~bit;
        }
    }
    engine::GameObject& object = rt.CreateObject("AcquireEffectCamera");
    object.transform().SetPosition({kEffectCameraX, 0, -10});
    auto& camera = object.AddComponent<engine::Camera>();
    camera.orthographicSize = kEffectCameraSize;
    camera.depth = 1;
    camera.clearFlags = engine::CameraClearFlags::Nothing;
    camera.cullingMask = bit;
    camera.eventMask = 0;
}

// A short blue burst over the hero; it plays each time it is switched on.
engine::GameObject& AddWaterSplash(engine::Runtime& rt, int layer) {
    engine::GameObject& object = rt.CreateObject("WaterAcquireEffect");
    object.layer = layer;
    auto& splash = object.AddComponent<engine::ParticleSystem>();
    splash.playOnAwake = true;
    splash.duration = 0.6f;
    splash.burstCount = 16;
    splash.startLifetime = 0.6f;
    splash.startSpeed = 3.5f;
    splash.startSize = 0.35f;
    splash.startColor = {0.45f, 0.78f, 1.0f, 1.0f};
    splash.gravityModifier = 0.6f;
    splash.sortingOrder = kFlyingOrder - 1;
    object.AddComponent<engine::ParticleRenderer>();
    object.SetActive(false);
    return object;
}

// The key that rises from the hero; drawn in the world, above the grid.
engine::GameObject& AddUsingGoldKeyEffect(engine::Runtime& rt) {
    engine::GameObject& object = rt.CreateObject("UsingGoldKeyEffect");
    auto& sr = object.AddComponent<engine::SpriteRenderer>();
    sr.SetSprite("GoldKey");
    sr.sortingOrder = 50;
    object.transform().SetLocalScale({1.4f, 1.4f, 1});
    auto& effect = object.AddComponent<UsingGoldKeyEffect>();
    effect.sr = sr.RefTo(&sr);
    for (engine::GameObject* o : rt.AllObjects()) {
        if (o->CompareTag("Player")) {
            effect.playerTr = o->ref();
            break;
        }
    }
    object.SetActive(false);
    return object;
}

// Over the shell's bag button, on a canvas of its own drawn after it, so the
// images vanish into the bag. It takes no touches: the button beneath does.
engine::GameObject& AddBagIcon(engine::Runtime& rt) {
    engine::GameObject& canvasObject = rt.CreateObject("BagIconCanvas");
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas.renderMode = engine::CanvasRenderMode::ScreenSpaceOverlay;
    canvas.sortingOrder = 1;
    engine::RectTransform::Of(canvasObject);
    engine::GameObject& icon = rt.CreateObject("BagIcon", &canvasObject.transform());
    auto& rect = engine::RectTransform::Of(icon);
    rect.anchorMin = {1, 1};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {kBagIconSide, kBagIconSide};
    rect.SetAnchoredPosition({-220, -480});
    icon.transform().SetLocalScale({AcquireEffectManager::kBagRestScale,
                                    AcquireEffectManager::kBagRestScale,
                                    AcquireEffectManager::kBagRestScale});
    auto& image = icon.AddComponent<engine::Image>();
    image.SetSprite("Bag");
    image.raycastTarget = false;
    return icon;
}

}  // namespace

void AddWallet(engine::Runtime& runtime) {
    runtime.CreateObject("Inventory").AddComponent<Inventory>();
    runtime.CreateObject("RelicStat").AddComponent<RelicStat>();
}

AcquireEffectManager& AddAcquireEffects(engine::Runtime& runtime) {
    // Its own build scope (nested in the scene's, when there is one), so the
    // manager's set-up finds the templates and references already wired.
    runtime.BeginBuild();
    int layer = runtime.NameToLayer(kEffectLayer);
    if (layer >= 0) {
        AddEffectCamera(runtime, layer);
    } else {
        engine::Log::Warning("effects", "no layer \"OnUI\": pick-ups fly in the world view");
        layer = 0;
    }
    engine::GameObject& water = AddWaterSplash(runtime, layer);
    engine::GameObject& key = AddUsingGoldKeyEffect(runtime);
    engine::GameObject& bag = AddBagIcon(runtime);

    engine::GameObject& object = runtime.CreateObject("AcquireEffectManager");
    auto& manager = object.AddComponent<AcquireEffectManager>();
    AddFlyTemplates(manager);
    manager.waterEffect = water.ref();
    manager.usingGoldKeyEffect = key.ref();
    manager.bagTr = bag.ref();
    runtime.EndBuild();
    return manager;
}

engine::GameObject& AddNoGoldKeyHint(engine::Runtime& runtime, engine::Transform& goldBox) {
    engine::GameObject& hint = runtime.CreateObject("NoGoldKeyEffect", &goldBox);
    hint.transform().SetLocalPosition({0, 1.2f, 0});
    engine::GameObject& info = runtime.CreateObject("NoGoldKeyInfo", &hint.transform());
    auto& label = info.AddComponent<engine::WorldText>();
    label.fontSize = 28;
    label.outlineWidth = 3;
    label.sortingOrder = 60;
    auto& effect = info.AddComponent<NoGoldKeyEffect>();
    effect.infoText = label.RefTo(&label);
    hint.SetActive(false);
    return hint;
}

}  // namespace dw::scenes
