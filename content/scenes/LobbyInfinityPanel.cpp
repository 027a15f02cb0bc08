/*
 * Builds the endless mode's part of the lobby: the entry button, the tray of skill slots with its
 * lock cover and info bubbles, the start panel and the new-skill pop-up. AddLobbyInfinityPanel
 * installs the bindings, puts the widget manager and the logic on one object and passes both to
 * four builders. These aim clicks at the logic by binding name and store references to the widgets
 * in the widget manager. The start click goes to the scene's MapSelectionManager instead, which
 * must therefore exist before this builder runs. The pop-ups, bubbles and notice marks are left
 * switched off.
 */
#include "content/scenes/LobbyInfinityPanel.h"
#include "content/Captions.h"

#include <cstddef>
#include <string>

#include "content/scenes/SceneParts.h"
#include "engine/Bindings.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/EventTrigger.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "game/shell/LocalizationString.h"
#include "game/shell/PopUpPanelEffect.h"
#include "game/world/GameTag.h"
#include "game/world/InfinityManager.h"
#include "game/world/InfinityManagerUI.h"
#include "game/world/MapSelectionManager.h"

namespace dw::scenes {
namespace {

// Sorting orders: the button and the slots sit over the lobby's own
// canvases and under the stage panel (20); the endless panel and the
// new-skill pop-up cover everything of the lobby.
constexpr int kLobbyOrder = 2;
// Over the stage panel (20) and the slots (2), yet under the new-skill pop-up (24), which can thus
// appear on top of an open endless panel.
constexpr int kPanelOrder = 22;
constexpr int kNewItemOrder = 24;

// Slots in pixels of the portrait screen: two rows of four in a tray (on
// the desert above the bottom buttons when they have no place of their
// own).
constexpr engine::Vec2 kSlotTray{480, 240};
// Measured up from the bottom edge, and used when the tray has its own canvas. In a place given by
// the caller the tray sits at the centre instead.
constexpr float kSlotTrayY = 390;
constexpr float kSlotSize = 100;
// From centre to centre, which leaves 15 pixels between slots of 100. Four columns take 3 * 115 +
// 100 = 445 of the tray's 480 pixels, two rows 115 + 100 = 215 of its 240.
constexpr float kSlotPitch = 115;

// Makes a Ref of the argument's own type, so the result can be stored straight in the managers'
// typed fields.
template <class T>
engine::Ref<T> RefOf(T& c) {
    return c.RefTo(&c);
}

// The caller names the text by a pointer to its field. The fallback serves when there is no
// LocalizationString instance; a field that is present but empty is returned as it is. The result
// is a copy, so a label built from it does not follow a later change of the field.
std::string Localized(std::string LocalizationString::*field, std::string fallback) {
    const LocalizationString* texts = LocalizationString::instance.Get();
    return texts != nullptr ? texts->*field : std::move(fallback);
}

// A picture button with a black caption; its click calls `click` on the
// target and, when `look` is given, its press and release call `look` on
// the endless manager with true and false.
engine::Button& AddPanelButton(engine::Runtime& rt, std::string name, engine::Transform& parent,
                               engine::Vec2 position, engine::Vec2 size, std::string sprite,
                               std::string caption, engine::Component* target,
                               const std::string& click, InfinityManager& manager,
                               const std::string& look) {
    // The caption's size is 40 per cent of the button's height, cut to a whole number: a height of
    // 180 gives 72, one of 130 gives 52.
    engine::Button& button =
        AddPictureButton(rt, std::move(name), parent, position, size, std::move(sprite),
                         std::move(caption), static_cast<int>(size.y * 0.4f));
    // Without a target the button is still drawn and still changes its look when held, but a click
    // does nothing. AddPanel relies on this when the lobby has no stage selection.
    if (target != nullptr) {
        button.onClick.AddBinding(*target, click);
    }
    if (!look.empty()) {
        // The look comes without its class and gets the prefix here, while the click must be a
        // full binding name, since its target may be of another class.
        AddHoldLook(button, manager, "InfinityManager::" + look);
    }
    return button;
}

// The button must have an Image on its own object; the pointer is used unchecked.
engine::Ref<engine::Image> ImageOf(engine::Button& button) {
    auto* image = button.gameObject().GetComponent<engine::Image>();
    return image->RefTo(image);
}

// A full-screen shade that takes the touches meant for the lobby, holding
// a pop-up window whose animation closes the shade.
struct PopUp {
    ShadedWindow panel;
    // Points at the effect on the scene's window and owns nothing. The builders turn it into a Ref
    // before they keep it in the manager.
    PopUpPanelEffect* effect;
};

// One name yields three: "InfinityPanel" gives "InfinityPanelCanvas", "InfinityPanel" and
// "InfinityPanelWindow". The pop-up is still active on return; the caller fills it and then
// switches its shade off.
PopUp AddPopUp(engine::Runtime& rt, const std::string& name, int order, engine::Vec2 size) {
    const ShadedWindow panel =
        AddShadedWindow(rt, {name + "Canvas", name, name + "Window"}, order, size);
    return {panel, &AddPopUpEffect(panel)};
}

void AddEntryButton(engine::Runtime& rt, InfinityManager& manager, InfinityManagerUI& ui) {
    engine::Canvas& canvas = AddScreenCanvas(rt, "InfinityLobbyCanvas", kLobbyOrder);
    // Anchored to the top left corner, so the position means 230 pixels to the right and 560 down.
    // The gold-key button uses the same height from the right edge; move both together to keep
    // them level.
    auto& rect =
        AddRect(rt, "InfinityGameButton", canvas.transform(), {0, 1}, {230, -560}, {320, 150});
    rect.gameObject().AddComponent<engine::Image>().SetSprite("InfinityModeButton");
    auto& button = rect.gameObject().AddComponent<engine::Button>();
    button.onClick.AddBinding(manager, "InfinityManager::OpenInfinityPanel");
    engine::Text& caption = AddLabel(
        rt, "InfinityGameButtonLabel", rect.transform(), {0.5f, 0.5f}, {0, 0}, {300, 140},
        Localized(&LocalizationString::infinityModeMapText, Captions::Of(rt, "Endless")), 44);
    caption.outlineWidth = 2;
    engine::Image& mark = AddCentredPicture(rt, "InfinityUnLockNoticeMark", rect.transform(),
                                            {140, 60}, {64, 64}, "NoticeMark");
    // The mark overlaps the button's corner, so it is kept out of hit tests and leaves the touch
    // to the button.
    mark.raycastTarget = false;
    mark.gameObject().SetActive(false);
    ui.infinityGameButton = rect.gameObject().ref();
    ui.infinityUnLockNoticeMark = mark.gameObject().ref();
}

// With a null slotPlace the tray gets a canvas of its own; otherwise it becomes a child of the
// place given. The slots come first and the lock after them, because the cover has to lie over the
// slots to take their touches.
void AddSlots(engine::Runtime& rt, InfinityManager& manager, InfinityManagerUI& ui,
              engine::Transform* slotPlace) {
    const bool own = slotPlace == nullptr;
    if (own) {
        slotPlace = &AddScreenCanvas(rt, "InfinitySlotCanvas", kLobbyOrder).transform();
    }
    engine::RectTransform& tray = AddRect(rt, "InfinitySlots", *slotPlace,
                                          own ? engine::Vec2{0.5f, 0} : engine::Vec2{0.5f, 0.5f},
                                          {0, own ? kSlotTrayY : 0}, kSlotTray);
    tray.gameObject().AddComponent<engine::Image>().SetColor({0, 0, 0, 0.35f});
    engine::Transform& root = tray.transform();

    // The index ties everything of a slot together: its position, its ShowInfo binding, its skill
    // type and its entries in the widget manager's arrays. Changing the order of one means
    // changing the others.
    for (int i = 0; i < InfinityManagerUI::kSlotCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const int column = i % InfinityManagerUI::kSlotColumns;
        const int row = i / InfinityManagerUI::kSlotColumns;
        // The 1.5 and 0.5 centre four columns and two rows on the tray. With four columns slot 5
        // is column 1, row 1, so x = (1 - 1.5) * 115 = -57.5 and y = (0.5 - 1) * 115 = -57.5.
        // Other slot counts need other constants here and another tray size.
        const engine::Vec2 position{(static_cast<float>(column) - 1.5f) * kSlotPitch,
                                    (0.5f - static_cast<float>(row)) * kSlotPitch};
        engine::Image& slot = AddCentredPicture(rt, "InfinitySlot" + std::to_string(i), root,
                                                position, {kSlotSize, kSlotSize}, "InfinitySlot");
        auto& tap = slot.gameObject().AddComponent<engine::Button>();
        // The index travels inside the binding's name. InstallInfinityPanelBindings registers the
        // same text, such as "InfinityManager::ShowInfo(3)", so the two must be spelt alike to the
        // last character.
        tap.onClick.AddBinding(manager, "InfinityManager::ShowInfo(" + std::to_string(i) + ")");

        engine::Text& level = AddLabel(rt, "LevelText", slot.transform(), {0.5f, 0.5f}, {0, 0},
                                       {kSlotSize, kSlotSize}, "", 36);
        level.outlineWidth = 2;
        ui.levelTexts[at] = RefOf(level);
        // Slot i shows the skill whose enum value is i, and the sprite's name is made from the
        // enum's name. Reordering or renaming skill types therefore changes which picture a slot
        // asks for.
        const auto skill = static_cast<GameTag::InfSkillType>(i);
        engine::Image& picture =
            AddCentredPicture(rt, "LevelImage", slot.transform(), {0, 0}, {84, 84},
                              "InfSkill" + std::string(GameTag::Name(skill)));
        // The picture covers 84 of the slot's 100 pixels each way; out of hit tests, it leaves the
        // taps to the slot's button.
        picture.raycastTarget = false;
        picture.gameObject().SetActive(false);
        ui.levelImages[at] = picture.gameObject().ref();
        engine::Image& mark = AddCentredPicture(rt, "NewItemNoticeMark", slot.transform(), {40, 40},
                                                {36, 36}, "NoticeMark");
        mark.raycastTarget = false;
        mark.gameObject().SetActive(false);
        ui.infinityNewItemNoticeMarks[at] = mark.gameObject().ref();
    }

    // The cover takes the slots' touches while the mode is locked and
    // answers them with the unlock hint.
    engine::Image& lock = AddCentredPicture(rt, "InfinityLock", root, {0, 0}, kSlotTray, "Lock");
    // Slightly transparent, so the slots still show through. Unlike the pictures in the slots, the
    // cover must stay a raycast target, since the trigger below depends on being touched.
    lock.SetColor({1, 1, 1, 0.85f});
    lock.gameObject().AddComponent<engine::EventTrigger>().pointerClick.AddBinding(
        manager, "InfinityManager::ShowInfinityOpenInfo");
    ui.lockImage = lock.gameObject().ref();

    // Starts at the first entry of the widget manager's position lists, which must be filled by
    // the time this runs. A tap on the bubble itself dismisses it.
    engine::Image& bubble =
        AddCentredPicture(rt, "PassiveInfoPanel", root, {ui.xPosList[0], ui.yPosList[0]},
                          {460, 170}, "InfinityInfoBubble0");
    bubble.gameObject().AddComponent<engine::EventTrigger>().pointerClick.AddBinding(
        manager, "InfinityManager::DontShowInfo");
    engine::Text& info = AddLabel(rt, "PassiveInfoText", bubble.transform(), {0.5f, 0.5f}, {0, 0},
                                  {420, 150}, "", 32);
    info.SetColor(engine::Color::black());
    bubble.gameObject().SetActive(false);
    ui.passiveInfoPanel = RefOf(bubble);
    ui.passiveInfoText = RefOf(info);
    for (int c = 0; c < InfinityManagerUI::kSlotColumns; ++c) {
        // One sprite name for each slot column, numbered from 0; the bubble above is built with
        // the first.
        ui.panelImages[static_cast<std::size_t>(c)] = "InfinityInfoBubble" + std::to_string(c);
    }

    // Centred 260 above the tray's centre. With half heights of 80 and 120 that leaves 60 pixels
    // between hint and tray, so the hint does not cover the lock that calls it up.
    engine::Image& hint =
        AddCentredPicture(rt, "InfinityOpenInfo", root, {0, 260}, {900, 160}, "Bubble");
    hint.gameObject().AddComponent<engine::EventTrigger>().pointerClick.AddBinding(
        manager, "InfinityManager::DontShowInfinityOpenInfo");
    engine::Text& hintText = AddLabel(rt, "InfinityOpenInfoText", hint.transform(), {0.5f, 0.5f},
                                      {0, 0}, {860, 140}, "", 36);
    hintText.SetColor(engine::Color::black());
    hint.gameObject().SetActive(false);
    ui.infinityOpenInfo = hint.gameObject().ref();
    ui.infinityOpenInfoText = RefOf(hintText);
}

void AddPanel(engine::Runtime& rt, InfinityManager& manager, InfinityManagerUI& ui) {
    const PopUp popUp = AddPopUp(rt, "InfinityPanel", kPanelOrder, {1000, 1100});
    // The effect is kept by the logic, whereas the panel's texts, images and shade are kept by the
    // widget manager.
    manager.popUpPanelEffect = RefOf(*popUp.effect);
    engine::Transform& root = popUp.panel.window->transform();

    engine::Text& title = AddLabel(
        rt, "InfinityTitle", root, {0.5f, 0.5f}, {0, 400}, {860, 140},
        Localized(&LocalizationString::infinityModeMapText, Captions::Of(rt, "Endless")), 72);
    title.outlineWidth = 3;
    engine::Text& best =
        AddLabel(rt, "InfinityBestScore", root, {0.5f, 0.5f}, {0, 80}, {860, 200}, "0m", 120);
    best.outlineWidth = 4;
    ui.bestScoreText = RefOf(best);

    // Looked up once, while the panel is built. If the stage selection is made later, the start
    // button stays without a click, as nothing here searches again.
    auto* stages = rt.FindObjectOfType<MapSelectionManager>();
    if (stages == nullptr) {
        engine::Log::Warning("ui", "no stage selection in the lobby: the endless start is inert");
    }
    // The first name is the picture the button is built with and the second the other look, the
    // reverse of the gold-key offer's pairs.
    ui.startButtonSprites = {"StageStart", "StageStartOff"};
    ui.quitButtonSprites = {"StageQuit", "StageQuitOff"};
    // Click and look have different targets: the click enters the mode through the stage
    // selection, while press and release change the picture through the endless manager. The
    // click's name is not among those InstallInfinityPanelBindings binds, so it has to be
    // installed elsewhere.
    engine::Button& start = AddPanelButton(rt, "InfinityStartButton", root, {0, -330}, {520, 180},
                                           "StageStart", Captions::Of(rt, "Start"), stages,
                                           "MapSelectionManager::EnterTheInfinityMode", manager,
                                           "ChangeInfinityStartButton");
    engine::Button& quit =
        AddPanelButton(rt, "InfinityQuitButton", root, {410, 460}, {130, 130}, "StageQuit",
                       Captions::Of(rt, "CloseMark"), &manager,
                       "InfinityManager::CloseInfinityPanel", manager, "ChangeInfinityQuitButton");
    ui.startButtonImage = ImageOf(start);
    ui.quitButtonImage = ImageOf(quit);
    // The back key uses the quit button's binding, so both ways out close the panel by the same
    // path.
    AddBackKey(popUp.panel.shade->gameObject(), &manager, "InfinityManager::CloseInfinityPanel");
    ui.infinityPanel = popUp.panel.shade->gameObject().ref();
    popUp.panel.shade->gameObject().SetActive(false);
}

// Built like the endless panel but with a single button. There is no quit button and the back key
// gets no target, so GetInfinityItem is the one way out wired here.
void AddNewItemPopUp(engine::Runtime& rt, InfinityManager& manager, InfinityManagerUI& ui) {
    const PopUp popUp = AddPopUp(rt, "InfinityNewItemPanel", kNewItemOrder, {800, 600});
    manager.newItemPopUpPanelEffect = RefOf(*popUp.effect);
    engine::Transform& root = popUp.panel.window->transform();
    engine::Text& text =
        AddLabel(rt, "InfinityNewItemText", root, {0.5f, 0.5f}, {0, 90}, {720, 260}, "", 48);
    text.outlineWidth = 2;
    ui.infinityNewItemText = RefOf(text);
    ui.infinityNewItemButtonSprites = {"StageStart", "StageStartOff"};
    engine::Button& get =
        AddPanelButton(rt, "InfinityNewItemGetButton", root, {0, -170}, {400, 150}, "StageStart",
                       Captions::Of(rt, "Ok"), &manager, "InfinityManager::GetInfinityItem",
                       manager, "ChangeInfinityGetItemButton");
    ui.infinityNewItemButtonImage = ImageOf(get);
    AddBackKey(popUp.panel.shade->gameObject());  // a reward is taken, never closed
    ui.infinityNewItemPanel = popUp.panel.shade->gameObject().ref();
    popUp.panel.shade->gameObject().SetActive(false);
}

}  // namespace

void InstallInfinityPanelBindings(engine::Runtime& rt) {
    engine::Bindings& bindings = rt.bindings();
    // The first name stands for the set, slot entries included: if it is already bound, the
    // function leaves at once, which lets it be called again without harm to what is there.
    if (bindings.Has("InfinityManager::OpenInfinityPanel")) {
        return;
    }
    using M = InfinityManager;
    bindings.Bind("InfinityManager::OpenInfinityPanel", &M::OpenInfinityPanel);
    bindings.Bind("InfinityManager::CloseInfinityPanel", &M::CloseInfinityPanel);
    bindings.Bind("InfinityManager::GetInfinityItem", &M::GetInfinityItem);
    bindings.Bind("InfinityManager::DontShowInfo", &M::DontShowInfo);
    bindings.Bind("InfinityManager::ShowInfinityOpenInfo", &M::ShowInfinityOpenInfo);
    bindings.Bind("InfinityManager::DontShowInfinityOpenInfo", &M::DontShowInfinityOpenInfo);
    BindFlagMethod(bindings, "InfinityManager::ChangeInfinityStartButton",
                   &M::ChangeInfinityStartButton);
    BindFlagMethod(bindings, "InfinityManager::ChangeInfinityQuitButton",
                   &M::ChangeInfinityQuitButton);
    BindFlagMethod(bindings, "InfinityManager::ChangeInfinityGetItemButton",
                   &M::ChangeInfinityGetItemButton);
    // The slots pass their own index.
    for (int i = 0; i < InfinityManagerUI::kSlotCount; ++i) {
        // ShowInfo needs a number, so each slot gets its own function under its own name instead
        // of a plain Bind. The index is captured by value, as the loop variable is gone by the
        // time a slot is tapped.
        bindings.Register("InfinityManager::ShowInfo(" + std::to_string(i) + ")",
                          [i](engine::Component& c) {
                              // The target arrives as a plain Component. If it is not an
                              // InfinityManager the cast gives null, nothing is called and the
                              // result is false.
                              auto* manager = dynamic_cast<InfinityManager*>(&c);
                              if (manager != nullptr) {
                                  manager->ShowInfo(i);
                              }
                              return manager != nullptr;
                          });
    }
}

// A null slotPlace is allowed and is dealt with in AddSlots. Both components must exist before the
// four builders run, as these fill their fields and bind buttons to the manager.
void AddLobbyInfinityPanel(engine::Runtime& rt, engine::Transform* slotPlace) {
    InstallInfinityPanelBindings(rt);
    engine::GameObject& managers = rt.CreateObject("InfinityManager");
    // The widget manager first: the logic shows and hides its widgets from
    // its own start-up.
    auto& ui = managers.AddComponent<InfinityManagerUI>();
    auto& manager = managers.AddComponent<InfinityManager>();
    AddEntryButton(rt, manager, ui);
    AddSlots(rt, manager, ui, slotPlace);
    AddPanel(rt, manager, ui);
    AddNewItemPopUp(rt, manager, ui);
}

}  // namespace dw::scenes
