/*
 * Builds the lobby's stage selection: the service objects, the popup with its picture, lock,
 * arrows and start button, and the tap on the pyramid that opens it. Two components share one
 * object: the UI component receives references to the widgets, and the manager is the target the
 * buttons, the back key and the pyramid call by name. The plate groups are made per stage ahead of
 * time, so changing the stage means showing another group instead of building one. The pyramid
 * must already be in the scene, since it is looked up by name.
 */
#include "content/scenes/LobbyStagePanel.h"
#include "content/Captions.h"

#include <string>

#include "content/maps/BuiltInMaps.h"
#include "content/scenes/SceneParts.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/EventTrigger.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "game/services/Appsflyer.h"
#include "game/services/GAManager.h"
#include "game/shell/LocalizationString.h"
#include "game/shell/PopUpPanelEffect.h"
#include "game/world/InfinityPedometer.h"
#include "game/world/InfinityStat.h"
#include "game/world/MapData.h"
#include "game/world/MapSelectionManager.h"
#include "game/world/MapSelectionUIManager.h"
#include "game/world/StageManager.h"

namespace dw::scenes {
namespace {

// Panel layout, in pixels of the logical portrait screen.
constexpr engine::Vec2 kWindowSize{1000, 1400};
constexpr float kPlateSize = 110;
constexpr float kPlateGap = 24;

void AddWorldServices(engine::Runtime& rt) {
    rt.CreateObject("InfinityPedometer").AddComponent<InfinityPedometer>();
    rt.CreateObject("InfinityStat").AddComponent<InfinityStat>();
    rt.CreateObject("GAManager").AddComponent<GAManager>();
    rt.CreateObject("Appsflyer").AddComponent<Appsflyer>();
}

// A picture button whose press switches its look off and its release back
// on, the way the panel's buttons show being held.
engine::Button& AddPanelButton(engine::Runtime& rt, std::string name, engine::Transform& parent,
                               engine::Vec2 position, engine::Vec2 size, std::string sprite,
                               std::string caption, MapSelectionManager& manager,
                               const std::string& click, const std::string& look) {
    // The caption's size follows the button's height at 45 percent with the fraction cut off, so a
    // 150 pixel high arrow gets size 67.
    engine::Button& button =
        AddPictureButton(rt, std::move(name), parent, position, size, std::move(sprite),
                         std::move(caption), static_cast<int>(size.y * 0.45f));
    // Callers pass the bare method name and the class is put in front here, so a name that already
    // has its class would not match.
    button.onClick.AddBinding(manager, "MapSelectionManager::" + click);
    if (!look.empty()) {
        AddHoldLook(button, manager, "MapSelectionManager::" + look, false);
    }
    return button;
}

// One group per stage, its children that stage's plate icons; the group's
// own tray shows the empty slots.
void AddPlateGroups(engine::Runtime& rt, engine::Transform& window, MapSelectionUIManager& ui) {
    // The stage manager registers only once the lobby's hooks run, so the
    // plate counts come from the maps themselves.
    const std::vector<std::unique_ptr<MapData>> maps = BuiltInMaps::Make();
    // The list is filled in stage order from empty, so index and stage number agree: entry 2 is
    // the group of stage 2.
    ui.stonePlates.clear();
    for (std::size_t stage = 0; stage < maps.size(); ++stage) {
        const int count = maps[stage]->stonePlateCount();
        // Every plate takes 134 pixels with its gap, plus one more gap for the far edge. Five
        // plates give 5 * 134 + 24 = 694; the first centre is at -347 + 24 + 55 = -268 and the
        // last at 268, so the row is centred. The groups share one place in the window, so two
        // shown together would overlap.
        const float width = static_cast<float>(count) * (kPlateSize + kPlateGap) + kPlateGap;
        engine::RectTransform& group = AddRect(rt, "StonePlates" + std::to_string(stage), window,
                                               {0.5f, 0.5f}, {0, -150}, {width, kPlateSize + 40});
        auto& tray = group.gameObject().AddComponent<engine::Image>();
        tray.SetColor({0, 0, 0, 0.35f});
        for (int i = 0; i < count; ++i) {
            const float x = -width / 2 + kPlateGap + kPlateSize / 2 +
                            static_cast<float>(i) * (kPlateSize + kPlateGap);
            AddCentredPicture(rt, "StonePlate" + std::to_string(i), group.transform(), {x, 0},
                              {kPlateSize, kPlateSize}, "StonePlate");
        }
        // The reference is to the group, so switching it takes the tray and its plates along.
        ui.stonePlates.push_back(group.gameObject().ref());
    }
}

void AddPanel(engine::Runtime& rt, MapSelectionManager& manager, MapSelectionUIManager& ui) {
    const ShadedWindow popUp = AddShadedWindow(
        rt, {"MapSelectionCanvas", "MapSelectionPanel", "MapSelectionWindow"}, 20, kWindowSize);
    engine::RectTransform& panel = *popUp.shade;
    engine::Transform& root = popUp.window->transform();
    PopUpPanelEffect& effect = AddPopUpEffect(popUp);
    manager.popUpPanelEffect = effect.RefTo(&effect);

    engine::Text& name =
        AddLabel(rt, "StageName", root, {0.5f, 0.5f}, {0, 540}, {860, 140}, "", 72);
    name.outlineWidth = 3;
    engine::Image& picture =
        AddCentredPicture(rt, "StagePicture", root, {0, 200}, {400, 560}, "StagePyramid");
    // The picture doesn't take taps; it is there to be looked at.
    picture.raycastTarget = false;
    // The look's triangle points along x; the pyramid stands upright.
    picture.transform().SetLocalEulerAngles({0, 0, 90});
    // Made after the picture and at the same centre, so the lock is drawn on top of it.
    engine::Image& lock = AddCentredPicture(rt, "Lock", root, {0, 200}, {260, 260}, "Lock");
    lock.raycastTarget = false;
    AddPlateGroups(rt, root, ui);

    // The normal look comes first and the Off look second in these three pairs. The shop's pairs
    // run the other way round, so they can't be copied between the two panels.
    ui.arrowButtonSprites = {"StageArrow", "StageArrowOff"};
    ui.startButtonSprites = {"StageStart", "StageStartOff"};
    ui.quitButtonSprites = {"StageQuit", "StageQuitOff"};
    // The picture is turned a quarter, so its 400 by 560 box covers 560 across, from -280 to 280.
    // The arrows begin at 315 on both sides, which leaves 35 pixels between.
    engine::Button& pre =
        AddPanelButton(rt, "PreButton", root, {-390, 200}, {150, 150}, "StageArrow", "<", manager,
                       "OnClickPreButton", "ChangePreButton");
    engine::Button& next =
        AddPanelButton(rt, "NextButton", root, {390, 200}, {150, 150}, "StageArrow", ">", manager,
                       "OnClickNextButton", "ChangeNextButton");
    engine::Button& start =
        AddPanelButton(rt, "StartButton", root, {0, -430}, {520, 180}, "StageStart",
                       Captions::Of(rt, "Start"), manager, "OnClickPlayButton", "ChangePlayButton");
    engine::Button& quit = AddPanelButton(rt, "QuitButton", root, {410, 610}, {130, 130},
                                          "StageQuit", Captions::Of(rt, "CloseMark"), manager,
                                          "CloseMapSelectionPanel", "ChangeQuitButton");

    AddBackKey(panel.gameObject(), &manager, "MapSelectionManager::CloseMapSelectionPanel");
    // The panel is still active when this function ends; the reference is what lets the UI
    // component hide it.
    ui.mapSelectionPanel = panel.gameObject().ref();
    ui.stageName = name.RefTo(&name);
    ui.lockImage = lock.RefTo(&lock);
    // The image is used unchecked, so it must sit on the button's own object.
    auto imageOf = [](engine::Button& b) {
        auto* image = b.gameObject().GetComponent<engine::Image>();
        return image->RefTo(image);
    };
    ui.preButtonImage = imageOf(pre);
    ui.nextButtonImage = imageOf(next);
    ui.startButtonImage = imageOf(start);
    ui.quitButtonImage = imageOf(quit);
    ui.startButton = start.RefTo(&start);
}

// The lobby's pyramid opens the panel, with the prompt under it.
void MakePyramidTappable(engine::Runtime& rt, MapSelectionManager& manager) {
    // Without a pyramid there is nothing to tap, so the prompt is left out as well.
    engine::GameObject* pyramid = rt.Find("Pyramid");
    if (pyramid == nullptr) {
        return;
    }
    auto& trigger = pyramid->AddComponent<engine::EventTrigger>();
    trigger.pointerClick.AddBinding(manager, "MapSelectionManager::OpenMapSelectionPanel");
    // The prompt's text is read once, here. If the texts don't exist yet, the prompt is made with
    // an empty string.
    const LocalizationString* texts = LocalizationString::instance.Get();
    engine::Canvas& canvas = AddScreenCanvas(rt, "PyramidHintCanvas", 1);
    engine::Text& hint =
        AddLabel(rt, "PyramidClickAction", canvas.transform(), {0.5f, 0}, {0, 1130}, {1000, 100},
                 texts != nullptr ? texts->pyramidClickActionText : std::string(), 44);
    hint.outlineWidth = 2;
}

}  // namespace

void AddLobbyStagePanel(engine::Runtime& rt) {
    AddWorldServices(rt);
    engine::GameObject& managers = rt.CreateObject("MapSelectionManager");
    // The widget manager first: it hides the panel when the lobby starts.
    auto& ui = managers.AddComponent<MapSelectionUIManager>();
    auto& manager = managers.AddComponent<MapSelectionManager>();
    AddPanel(rt, manager, ui);
    MakePyramidTappable(rt, manager);
}

}  // namespace dw::scenes
