/*
 * Puts the title screen over the finished lobby and builds the guided steps that lead through the
 * pyramid, the stage panel and both shops. It works on objects made earlier: it finds them by
 * name, gathers the lobby's canvases under one root, and gives each step references to the widgets
 * it concerns. The steps go into the tutorial manager's list in playing order. Last, the title's
 * widgets are handed to its managers together with the controls root and the tutorial root. The
 * tutorial manager has to be created beforehand, and the lobby's other parts must exist before the
 * steps are built.
 */
#include "content/scenes/LobbyTutorial.h"

#include <string>
#include <vector>

#include "content/Captions.h"
#include "content/scenes/SceneParts.h"
#include "content/scenes/TutorialParts.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "game/progression/RelicShopTutorialActions.h"
#include "game/progression/RelicShopTutorialDescriptions.h"
#include "game/progression/StatShopTutorialActions.h"
#include "game/progression/StatShopTutorialDescriptions.h"
#include "game/shell/LobyTutorialManager.h"
#include "game/shell/PyramidClickAction.h"
#include "game/shell/PyramidClickDescription.h"
#include "game/shell/TapToStart.h"
#include "game/shell/TitleLight.h"
#include "game/shell/TitleManager.h"
#include "game/shell/TitleUIManager.h"
#include "game/world/MapSelectionAction.h"
#include "game/world/MapSelectionManager.h"

namespace dw::scenes {
namespace {

// The lobby's buttons sort below the overlay, its panels above it.
constexpr int kOverlayOrder = 10;
// The logical screen's height in pixels.
constexpr float kScreenHeight = 2208;
// Bubbles above every panel, under the fade.
constexpr int kBubbleOrder = 29000;
// The title's button and name above the whole lobby.
constexpr int kTitleOrder = 28000;

// The lobby's art is composed around the camera at y = 4; the title art
// hangs above it.
constexpr engine::Vec3 kCamStart{0, 15, -10};
constexpr engine::Vec3 kCamEnd{0, 4, -10};

// Where the bubbles stand: in the screen's upper middle, clear of the
// bottom bar, the stage panel's play button and the shops' buttons.
constexpr engine::Vec2 kBubbleAt{0, 420};
constexpr engine::Vec2 kBubbleBase{150, 100};
constexpr engine::Vec2 kBubbleShown{900, 300};

// The canvases that make up the lobby's controls, hidden under the title.
constexpr const char* kControls[] = {
    "LobbyCanvas",        "StatShopButtonCanvas",   "RelicShopButtonCanvas",
    "TopPanelCanvas",     "TimeRewardButtonCanvas", "InfinityLobbyCanvas",
    "InfinitySlotCanvas", "PyramidHintCanvas",      "CashShopButtonCanvas",
};

// Turns a raw component pointer into a reference, with null giving an empty one. A widget absent
// from the scene thus leaves its field empty and does not stop the build.
template <class T>
engine::Ref<T> RefOf(T* component) {
    return component != nullptr ? component->RefTo(component) : engine::Ref<T>();
}

// Covers both ways a lookup can come up short, no object or an object without the component.
// Either yields an empty reference, so a name lookup can be passed in unchecked.
template <class T>
engine::Ref<T> ComponentOf(engine::GameObject* object) {
    return object != nullptr ? RefOf(object->GetComponent<T>()) : engine::Ref<T>();
}

// The same null handling for whole objects, which hand out their reference themselves.
engine::Ref<engine::GameObject> ObjectRef(engine::GameObject* object) {
    return object != nullptr ? object->ref() : engine::Ref<engine::GameObject>();
}

// Moves whichever of the listed canvases exist under one new object, so they can be handled
// together. A name that is not found is skipped, and a canvas created after this call stays
// outside the group. AddSteps looks up some of these canvases by name after they have moved here,
// so the names must stay as they are.
engine::GameObject& AddControlsRoot(engine::Runtime& rt) {
    engine::GameObject& controls = rt.CreateObject("LobbyControls");
    for (const char* name : kControls) {
        if (engine::GameObject* canvas = rt.Find(name)) {
            canvas->transform().SetParent(&controls.transform(), false);
        }
    }
    return controls;
}

// Raw pointers into the objects AddTitle has just made. They serve only while the title manager's
// fields are being filled, and those fields keep references instead.
struct Title {
    engine::GameObject* art;
    engine::GameObject* button;
    engine::GameObject* name;
    engine::Text* label;
};

// Builds the world-space art and the screen canvas of the title as one tree. The prompt's label
// starts with an empty caption, and the component on the button's object is given a reference to
// it.
Title AddTitle(engine::Runtime& rt) {
    engine::GameObject& art = rt.CreateObject("TitleArt");
    // Takes x and y from the pan's starting point but z 0, which puts the art ten units from the
    // camera's z of -10 and centred in its first view.
    art.transform().SetPosition({kCamStart.x, kCamStart.y, 0});
    engine::GameObject& light = rt.CreateObject("TitleLight", &art.transform());
    light.transform().SetLocalScale({9, 9, 1});
    auto& sr = light.AddComponent<engine::SpriteRenderer>();
    sr.SetSprite("PyramidEnterance");
    sr.sortingOrder = -5;
    light.AddComponent<TitleLight>().sr = sr.RefTo(&sr);

    engine::Canvas& canvas = AddScreenCanvas(rt, "TitleCanvas", kTitleOrder);
    // Hanging the canvas under the art makes one tree of the title, so the single reference to the
    // art also covers the button and the name.
    canvas.transform().SetParent(&art.transform(), false);
    engine::Text& name = AddLabel(rt, "GameTitle", canvas.transform(), {0.5f, 0.5f}, {0, 380},
                                  {1100, 200}, Captions::Of(rt, "GameTitle"), 120);
    name.outlineWidth = 4;
    name.raycastTarget = false;
    // The button stretches over the whole canvas, so a tap anywhere counts. Its image has alpha 0:
    // it is there to receive touches and draws nothing. Both title labels give up their raycast
    // target so that they do not take the tap from it.
    engine::RectTransform& area = AddStretchedRect(rt, "TapToStartButton", canvas.transform());
    area.gameObject().AddComponent<engine::Image>().SetColor({0, 0, 0, 0});
    area.gameObject().AddComponent<engine::Button>();
    engine::Text& label =
        AddLabel(rt, "TapToStart", area.transform(), {0.5f, 0.5f}, {0, -500}, {1100, 110}, "", 56);
    label.outlineWidth = 3;
    label.raycastTarget = false;
    area.gameObject().AddComponent<TapToStart>().text = label.RefTo(&label);
    return {&art, &area.gameObject(), &name.gameObject(), &label};
}

// A transparent button over the pyramid, on the pyramid step's own canvas:
// the world pyramid cannot be touched through the overlay, and the button
// goes with the step once the pyramid was tapped.
engine::GameObject& AddPyramidTouch(engine::Runtime& rt, engine::GameObject& step,
                                    const engine::Camera& camera) {
    // Placed where the pyramid shows once the pan has ended.
    constexpr engine::Vec2 kPyramidAt{0, 0.5f};
    // An orthographic camera shows twice its orthographicSize in world units over the screen's
    // height. With a size of 12, for example, 2208 / 24 gives 92 pixels per unit, and the pyramid
    // at y 0.5 seen from the camera's end at y 4 lies 3.5 units below centre, or 322 pixels down.
    // The end of the pan is used because the camera still stands at the title when this runs.
    const float pixelsPerUnit = kScreenHeight / (2 * camera.orthographicSize);
    engine::RectTransform& area = AddRect(
        rt, "PyramidTouch", step.transform(), {0.5f, 0.5f},
        {(kPyramidAt.x - kCamEnd.x) * pixelsPerUnit, (kPyramidAt.y - kCamEnd.y) * pixelsPerUnit},
        {520, 480});
    area.gameObject().AddComponent<engine::Image>().SetColor({0, 0, 0, 0});
    auto& button = area.gameObject().AddComponent<engine::Button>();
    // The button opens the stage panel through the existing manager. If that object or its
    // component is absent, the button is still made and still carries the tutorial trigger, but it
    // opens nothing.
    if (engine::GameObject* managers = rt.Find("MapSelectionManager")) {
        if (auto* manager = managers->GetComponent<MapSelectionManager>()) {
            button.onClick.AddBinding(*manager, "MapSelectionManager::OpenMapSelectionPanel");
        }
    }
    AddTutorialTrigger(&area.gameObject());
    return area.gameObject();
}

// Builds one speech bubble for a step, with the place and sizes shared by all of them. The
// template argument is the component that goes on the bubble, and it must have an infoText field
// that takes a text reference.
template <class Bubble>
Bubble& AddBubble(engine::Runtime& rt, engine::GameObject& step) {
    const BubbleParts parts = AddBubbleParts(rt, step, kBubbleAt, kBubbleBase, kBubbleShown);
    auto& bubble = parts.bubble->AddComponent<Bubble>();
    bubble.infoText = ComponentOf<engine::Text>(parts.label);
    return bubble;
}

// The shop widgets that several steps share, looked up once. Buttons are kept as references ready
// to copy into the steps' fields, while objects and canvases stay raw pointers until they are
// converted. Entries may be null or empty when the scene lacks the widget, so test before
// dereferencing.
struct Shops {
    engine::GameObject* relicShop;
    engine::Canvas* relicCanvas;
    engine::Ref<engine::Button> relicOpen;
    engine::Ref<engine::Button> relicQuit;
    engine::GameObject* statShop;
    engine::Canvas* statCanvas;
    engine::Ref<engine::Button> statQuit;
    engine::Ref<engine::Button> strength;
    engine::Ref<engine::Button> hp;
    engine::Ref<engine::Button> power;
    engine::Ref<engine::Button> attackPet;
    engine::Ref<engine::Button> redPotion;
    engine::Ref<engine::Button> matchless;
};

Shops FindShops(engine::Runtime& rt) {
    // Value-initialised, so pointers start null and references start empty.
    Shops shops{};
    // The shops' buttons are what the steps raise; their panels already sort
    // above the overlay, and the box opening above the relic panel.
    engine::GameObject* relicBar = rt.Find("RelicShopButtonCanvas");
    shops.relicShop = FindInside(relicBar, "RelicShopButton");
    shops.relicCanvas = relicBar ? relicBar->GetComponent<engine::Canvas>() : nullptr;
    shops.relicOpen =
        ComponentOf<engine::Button>(FindInside(rt, "RelicShopCanvas", "RelicOpenButton"));
    shops.relicQuit =
        ComponentOf<engine::Button>(FindInside(rt, "RelicShopCanvas", "RelicShopQuitButton"));
    engine::GameObject* statBar = rt.Find("StatShopButtonCanvas");
    shops.statShop = FindInside(statBar, "StatShopButton");
    shops.statCanvas = statBar ? statBar->GetComponent<engine::Canvas>() : nullptr;
    // Everything in the stat shop's panel is looked up inside its own canvas, so a button of the
    // same name elsewhere in the scene is not picked up.
    auto statButton = [&rt](const char* name) {
        return ComponentOf<engine::Button>(FindInside(rt, "StatShopCanvas", name));
    };
    shops.statQuit = statButton("StatShopQuitButton");
    shops.strength = statButton("StrengthUpgradeButton");
    shops.hp = statButton("HpUpgradeButton");
    shops.power = statButton("PowerUpgradeButton");
    shops.attackPet = statButton("AttackPetUpgradeButton");
    shops.redPotion = statButton("RedPotionUpgradeButton");
    shops.matchless = statButton("MatchlessUpgradeButton");
    return shops;
}

// Creates the twelve steps in playing order, each in its own block. Eight of them attach a trigger
// to the button the player has to press. The other four, two in each shop, only explain and have a
// bubble instead. The pyramid step has both.
void AddSteps(engine::Runtime& rt, const TutorialFrame& frame, const engine::Camera& camera,
              LobyTutorialManager& manager) {
    // A reference to the manager's own list, not a copy, so each push is seen by the manager
    // directly.
    std::vector<engine::Ref<engine::GameObject>>& steps = manager.Actions;
    // Creates a step and appends it at once, so the order of the blocks below is the order of the
    // list. Moving or inserting a block shifts the index of every later step.
    auto step = [&](const char* name) -> engine::GameObject& {
        engine::GameObject& object = AddStepObject(rt, frame, name, kBubbleOrder);
        steps.push_back(object.ref());
        return object;
    };

    // The pyramid: its tap (on the raised touch area) opens the stage panel.
    {
        engine::GameObject& object = step("PyramidClickAction");
        auto& action = object.AddComponent<PyramidClickAction>();
        // The pyramid and its glow are fetched as the general renderer type, and each lookup is
        // guarded, so the step is still added when the scene has neither.
        if (engine::GameObject* pyramid = rt.Find("Pyramid")) {
            action.pyramid = ComponentOf<engine::Renderer>(pyramid);
        }
        if (engine::GameObject* glow = rt.Find("PyramidEnterance")) {
            action.pyramidEffect = ComponentOf<engine::Renderer>(glow);
        }
        // The hint under the pyramid, readable above the overlay.
        action.mapSelectionCavas = ComponentOf<engine::Canvas>(rt.Find("PyramidHintCanvas"));
        AddBubble<PyramidClickDescription>(rt, object);
        AddPyramidTouch(rt, object, camera);
    }
    // The stage panel: only the play button works; its press leaves for the
    // tutorial map with the counter on the next step.
    {
        engine::GameObject& object = step("MapSelectionAction");
        auto& action = object.AddComponent<MapSelectionAction>();
        // Quit, next and previous are handed to the step, while the start button gets the trigger
        // instead. That keeps the one button that moves the tutorial on apart from those the step
        // has to control.
        action.mapSelectionPanelQuitButton =
            ComponentOf<engine::Button>(FindInside(rt, "MapSelectionCanvas", "QuitButton"));
        action.mapSelectionPanelNextButton =
            ComponentOf<engine::Button>(FindInside(rt, "MapSelectionCanvas", "NextButton"));
        action.mapSelectionPanelPreButton =
            ComponentOf<engine::Button>(FindInside(rt, "MapSelectionCanvas", "PreButton"));
        AddTutorialTrigger(FindInside(rt, "MapSelectionCanvas", "StartButton"));
    }

    // Looked up once for the ten shop steps that follow. The copies all refer to the same buttons,
    // so what one step changes on a button is what the next step finds.
    const Shops shops = FindShops(rt);
    {
        engine::GameObject& object = step("RelicShopClickAction");
        auto& action = object.AddComponent<RelicShopClickAction>();
        action.relicShop = ObjectRef(shops.relicShop);
        action.relicShopCanvas = RefOf(shops.relicCanvas);
        AddTutorialTrigger(shops.relicShop);
    }
    {
        engine::GameObject& object = step("RelicShopTypeDescriptionAction");
        // This step explains and waits for no shop button: it has a bubble but no trigger, and
        // knows the open button only through its field.
        object.AddComponent<RelicShopTypeDescriptionAction>().openButton = shops.relicOpen;
        AddBubble<RelicBoxTypeDescription>(rt, object);
    }
    {
        engine::GameObject& object = step("RelicShopOpenDescriptionAction");
        auto& action = object.AddComponent<RelicShopOpenDescriptionAction>();
        action.quitButton = shops.relicQuit;
        action.openButton = shops.relicOpen;
        AddBubble<RelicBoxOpenDescription>(rt, object);
    }
    {
        engine::GameObject& object = step("RelicBoxOpenAction");
        object.AddComponent<RelicBoxOpenAction>().openButton = shops.relicOpen;
        // The reference is resolved first because the button may be absent. In that case the
        // trigger is left out but the step stays in the list, so later steps keep their positions.
        if (engine::Button* open = shops.relicOpen.Get()) {
            AddTutorialTrigger(&open->gameObject());
        }
    }
    {
        engine::GameObject& object = step("RelicShopCloseAction");
        auto& action = object.AddComponent<RelicShopCloseAction>();
        // The closing step gets the same shop object and canvas as the click step, because it
        // deals with the button that step raised, and it also needs the panel's own two buttons.
        action.relicShop = ObjectRef(shops.relicShop);
        action.relicShopCanvas = RefOf(shops.relicCanvas);
        action.relicShopPanelQuitButton = shops.relicQuit;
        // The relic panel's open button fills the field named for upgrading, the same button the
        // three steps before this one use.
        action.relicShopPanelUpgradeButton = shops.relicOpen;
        // The lobby draws its buttons and panels on the first layer.
        action.shopLayer = action.childLayer = action.canvasLayer = "Default";
        if (engine::Button* quit = shops.relicQuit.Get()) {
            AddTutorialTrigger(&quit->gameObject());
        }
    }
    {
        engine::GameObject& object = step("StatShopClickAction");
        auto& action = object.AddComponent<StatShopClickAction>();
        action.statShop = ObjectRef(shops.statShop);
        action.statShopCanvas = RefOf(shops.statCanvas);
        AddTutorialTrigger(shops.statShop);
    }
    {
        // From here the stat shop repeats the relic shop's course: press the shop's button, two
        // explanations, one press inside the panel, then close.
        engine::GameObject& object = step("StatUpgradeTypeDescriptionAction");
        object.AddComponent<StatUpgradeTypeDescriptionAction>().strengthUpgradeButton =
            shops.strength;
        AddBubble<StatTypeDescription>(rt, object);
    }
    {
        engine::GameObject& object = step("StatUpgradeDescriptionAction");
        auto& action = object.AddComponent<StatUpgradeDescriptionAction>();
        // This explanation takes the quit button and all six upgrade buttons, while the step
        // before it names only the strength button.
        action.statShopPanelQuitButton = shops.statQuit;
        action.strengthUpgradeButton = shops.strength;
        action.powerUpgradeButton = shops.power;
        action.hpUpgradeButton = shops.hp;
        action.matchlessUpgradeButton = shops.matchless;
        action.redPotionUpgradeButton = shops.redPotion;
        action.attackPetUpgradeButton = shops.attackPet;
        AddBubble<StatUpgradeDescription>(rt, object);
    }
    {
        engine::GameObject& object = step("StatUpgradeAction");
        // Strength is the upgrade the player has to buy, so it alone among the six upgrade buttons
        // gets a trigger.
        object.AddComponent<StatUpgradeAction>().strengthUpgradeButton = shops.strength;
        if (engine::Button* strength = shops.strength.Get()) {
            AddTutorialTrigger(&strength->gameObject());
        }
    }
    {
        engine::GameObject& object = step("StatShopCloseAction");
        auto& action = object.AddComponent<StatShopCloseAction>();
        action.statShop = ObjectRef(shops.statShop);
        action.statShopCanvas = RefOf(shops.statCanvas);
        action.statShopPanelQuitButton = shops.statQuit;
        action.upgradePowerButton = shops.power;
        action.upgradeStrengthButton = shops.strength;
        action.upgradeHpButton = shops.hp;
        action.upgradeRedPotionButton = shops.redPotion;
        action.upgradeMatchlessButton = shops.matchless;
        action.upgradeAttackPetButton = shops.attackPet;
        // The same single layer as in the relic shop's closing step, for the same reason.
        action.shopLayer = action.childLayer = action.canvasLayer = "Default";
        if (engine::Button* quit = shops.statQuit.Get()) {
            AddTutorialTrigger(&quit->gameObject());
        }
    }
}

}  // namespace

// Makes the manager with its step list and overlay still unset. AddLobbyTitleAndTutorial fills
// both in later, so nothing may rely on them between the two calls.
LobyTutorialManager& AddLobbyTutorialManager(engine::Runtime& runtime) {
    return runtime.CreateObject("LobyTutorialManager").AddComponent<LobyTutorialManager>();
}

void AddLobbyTitleAndTutorial(engine::Runtime& rt, engine::Camera& camera,
                              LobyTutorialManager& manager) {
    BindTutorialMethods(rt);
    // Done before the tutorial and title canvases are created. Neither is in the list of names, so
    // both stay outside the group and can remain visible while the controls are hidden.
    engine::GameObject& controls = AddControlsRoot(rt);

    engine::GameObject& tutorial = rt.CreateObject("LobbyTutorial");
    const TutorialFrame frame =
        AddTutorialFrame(rt, "LobbyTutorialSteps", &tutorial.transform(), kOverlayOrder);
    // Set from the frame that also holds the steps, so the manager's overlay and its list belong
    // to the same tutorial.
    manager.tutorialCanvas = frame.overlay->ref();
    AddSteps(rt, frame, camera, manager);

    const Title title = AddTitle(rt);
    // The widgets register before the manager that reads them.
    engine::GameObject& managers = rt.CreateObject("TitleManager");
    auto& ui = managers.AddComponent<TitleUIManager>();
    // The controls and the tutorial are passed as two separate roots, which lets the title treat
    // them independently.
    ui.uiParnet = controls.ref();
    ui.tutorialParent = tutorial.ref();
    ui.title = title.art->ref();
    ui.tapToStartButton = title.button->ref();
    ui.gameTitle = title.name->ref();
    ui.tapToStartText = title.label->RefTo(title.label);
    auto& titleManager = managers.AddComponent<TitleManager>();
    titleManager.cam = camera.gameObject().ref();
    // Both ends of the pan share x 0 and z -10, so the camera only moves down, from y 15 to y 4.
    // AddTitle and AddPyramidTouch place their objects from these same two points, so changing
    // either point moves the title art or the touch area with it.
    titleManager.camStartPoint = kCamStart;
    titleManager.camEndPoint = kCamEnd;
    if (auto* button = title.button->GetComponent<engine::Button>()) {
        button->onClick.AddBinding(titleManager, "TitleManager::TapToStart");
    }
}

}  // namespace dw::scenes
