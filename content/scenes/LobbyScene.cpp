/*
 * Builds the lobby in one pass: managers and wallet, camera and scenery, sounds, debug controls,
 * then one panel after another. The order is part of the design, because later builders use what
 * earlier ones made, either through a returned reference or through objects already in the scene.
 * The scenery is layered by sorting order alone, since its sprites share one depth.
 */
#include <string>
#include <vector>
#include "content/Captions.h"

#include "content/scenes/LobbyCashShopPanel.h"
#include "content/scenes/LobbyGoldKeyAdPanel.h"
#include "content/scenes/LobbyInfinityPanel.h"
#include "content/scenes/LobbyRelicShopPanel.h"
#include "content/scenes/LobbySettingPanel.h"
#include "content/scenes/LobbyStagePanel.h"
#include "content/scenes/LobbyStatShopPanel.h"
#include "content/scenes/LobbyTimeRewardPanel.h"
#include "content/scenes/LobbyTopMoneyPanel.h"
#include "content/scenes/LobbyTutorial.h"
#include "content/scenes/QuellanPanels.h"
#include "content/scenes/SceneParts.h"
#include "content/scenes/SceneTable.h"
#include "content/scenes/WalletParts.h"
#include "content/scenes/WorldManagers.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "game/shell/AspectUtility.h"
#include "game/shell/Camel.h"
#include "game/shell/Cloud.h"
#include "game/shell/DebugSceneSwitcher.h"
#include "game/shell/EsmPlayer.h"
#include "game/shell/LocalizationString.h"
#include "game/shell/PyramidEnteranceEffect.h"

namespace dw {

namespace {

// The parent may be null, which leaves the object at the top level. Name and sprite are taken by
// value and moved on, so callers can pass temporaries.
engine::SpriteRenderer& AddSprite(engine::Runtime& rt, std::string name, std::string sprite,
                                  engine::Vec2 position, engine::Vec2 scale, int order,
                                  engine::Transform* parent = nullptr) {
    engine::GameObject& object = rt.CreateObject(std::move(name), parent);
    object.transform().SetPosition({position.x, position.y, 0});
    object.transform().SetLocalScale({scale.x, scale.y, 1});
    auto& sr = object.AddComponent<engine::SpriteRenderer>();
    sr.SetSprite(std::move(sprite));
    sr.sortingOrder = order;
    return sr;
}

void AddScenery(engine::Runtime& rt) {
    // From back to front the orders are sky -20, clouds -15, desert -10, pyramid 0, its glow 1 and
    // camel 2. A drifting cloud therefore passes behind the desert and the pyramid but in front of
    // the sky.
    AddSprite(rt, "Sky", "Sky", {0, 8}, {14, 18}, -20);
    AddSprite(rt, "Desert", "Desert", {0, -3.5f}, {1, 1}, -10);
    // The triangle look points along +x; turned a quarter, it stands up.
    auto& pyramid = AddSprite(rt, "Pyramid", "LobbyPyramid", {0, 0.5f}, {1, 1}, 0);
    pyramid.transform().SetLocalEulerAngles({0, 0, 90});
    auto& glow = AddSprite(rt, "PyramidEnterance", "PyramidEnterance", {0, -0.6f}, {1, 1}, 1);
    // The component gets a handle to the renderer on its own object, so the glow must exist before
    // it is wired.
    glow.gameObject().AddComponent<PyramidEnteranceEffect>().sr = glow.RefTo(&glow);

    auto& camel = AddSprite(rt, "Camel", "Camel", {3.5f, -2.5f}, {1, 1}, 2);
    auto& animator = camel.gameObject().AddComponent<engine::Animator>("Camel");
    camel.gameObject().AddComponent<Camel>().aniamtor = animator.RefTo(&animator);

    engine::GameObject& sky = rt.CreateObject("Clouds");
    auto& clouds = sky.AddComponent<Cloud>();
    clouds.cloudSprites = {"Cloud1", "Cloud2", "Cloud3", "Cloud4", "Cloud5", "Cloud6", "Cloud7"};
    // The count matches the seven sprite names above. The clouds all start with the first sprite
    // at the same spawn point, and the Cloud component gets both the sprite list and a handle to
    // each renderer.
    for (int i = 0; i < 7; ++i) {
        auto& cloud =
            AddSprite(rt, "Cloud" + std::to_string(i + 1), "Cloud1",
                      {Cloud::spawnXPos, Cloud::minSpawnYPos}, {1, 1}, -15, &sky.transform());
        clouds.cloudSrs.push_back(cloud.RefTo(&cloud));
    }
}

// Has to run before the relic shop is built, which expects the sound player to be in the scene.
void AddSounds(engine::Runtime& rt) {
    auto& sounds = rt.CreateObject("EsmPlayer").AddComponent<EsmPlayer>();
    sounds.buttonClickSound = "ButtonClick";
    sounds.LockedButtonClickSound = "LockedButtonClick";
    sounds.upgradeSuccessButtonClickSound = "UpgradeSuccess";
    sounds.upgradeFailButtonClickSound = "UpgradeFail";
    sounds.GotchaResultSound = "GotchaResult";
    sounds.gotchaBoxShakeSound = "GotchaBoxShake";
    sounds.swagFlyingSound = "SwagFlying";
    sounds.popUpSound = "PopUp";
    sounds.popUpXSound = "PopUpX";
}

// Placeholder title and debug controls, in the device language.
void AddDebugUi(engine::Runtime& rt, DebugSceneSwitcher& switcher) {
    // Order 0 puts this canvas below the relic shop's button at 3 and its panel at 30, so an open
    // shop covers the title and the demo button.
    engine::Canvas& canvas = scenes::AddScreenCanvas(rt, "LobbyCanvas", 0);
    engine::Transform& root = canvas.transform();
    // White over the sky: outlined, so a drifting cloud never hides them.
    scenes::AddLabel(rt, "Title", root, {0.5f, 1}, {0, -200}, {1100, 160},
                     Captions::Of(rt, "GameTitle"), 96)
        .outlineWidth = 4;
    // Small, in the top right corner beside the title: out of the bottom
    // bar's way and clear of the cash shop's window, which is drawn under
    // this canvas.
    engine::Button& demo =
        scenes::AddButton(rt, "DemoButton", root, {1, 1}, {-95, -215}, Captions::Of(rt, "Demo"),
                          &switcher, "DebugSceneSwitcher::GoToDemoScene");
    // The button and its caption's rectangle.
    demo.gameObject().GetComponent<engine::RectTransform>()->SetSize({160, 90});
    // Relies on AddButton making the caption the first child. The caption has its own rectangle,
    // so resizing only the button would leave the text laid out for the old size.
    demo.transform().GetChild(0).gameObject().GetComponent<engine::RectTransform>()->SetSize(
        {160, 90});
}

}  // namespace

void BuildLobbyScene(engine::Runtime& rt) {
    // First: whether a tutorial runs is known before the stage manager is made.
    LobyTutorialManager& tutorial = scenes::AddLobbyTutorialManager(rt);
    AddWorldManagers(rt);
    // The relic shop further down needs the relic table that this sets up.
    scenes::AddWallet(rt);
    // The relic shop works out the height of its box opening from these numbers, y 4 and half
    // height 11. If either changes, kWorldZeroBelowMiddle there has to follow.
    auto& camera = scenes::AddMainCamera(rt, {0, 4}, 11);
    auto& aspect = camera.gameObject().AddComponent<AspectUtility>();
    aspect.cam = camera.RefTo(&camera);
    AddScenery(rt);
    AddSounds(rt);
    AddDebugUi(rt, scenes::AddDebugSceneSwitcher(rt));
    // The gold text made here is passed to the stat shop, so the two can't be swapped.
    engine::Text& goldTotal = scenes::AddLobbyTopMoneyPanel(rt);
    // Before the endless panel, whose start button calls the stage panel's manager.
    scenes::AddLobbyStagePanel(rt);
    // Returns the place inside the stat shop where the endless mode then puts its skill slots;
    // without it they would get a canvas of their own.
    engine::Transform& skillSlots = scenes::AddLobbyStatShopPanel(rt, goldTotal);
    scenes::AddLobbyInfinityPanel(rt, &skillSlots);
    scenes::AddLobbyRelicShopPanel(rt);
    scenes::AddLobbyCashShopPanel(rt);
    scenes::AddLobbyTimeRewardPanel(rt);
    scenes::AddLobbyGoldKeyAdPanel(rt);
    scenes::AddQuellanBadge(rt);
    scenes::AddLobbySettingPanel(rt);
    scenes::AddLobbyRateUsPanel(rt);
    // Takes the tutorial manager made at the very start and the camera, and runs last, when the
    // panels are all in place.
    scenes::AddLobbyTitleAndTutorial(rt, camera, tutorial);
}

}  // namespace dw
