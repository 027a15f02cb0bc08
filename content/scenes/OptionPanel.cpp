/*
 * Builds the in-game options window with its close, music, sound and home buttons, and connects it
 * to the button that opens it. Buttons call the logic component through method names, so the names
 * are bound before any button is made. The two managers are created next, then the widgets, whose
 * images are handed to the widget manager for later sprite changes. Finally the music player, the
 * sound player and the existing option button are linked up, the last two only if the scene has
 * them.
 */
#include "content/scenes/OptionPanel.h"
#include "content/Captions.h"

#include <string>
#include <string_view>

#include "content/scenes/SceneParts.h"
#include "engine/BackKeyHandler.h"
#include "engine/Bindings.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/MusicPlayer.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "game/shell/GameEsmPlayer.h"
#include "game/shell/OptionManager.h"
#include "game/shell/OptionUIManager.h"
#include "game/shell/PopUpPanelEffect.h"

namespace dw::scenes {
namespace {

constexpr engine::Vec2 kWindowSize{900, 1100};
// Above the game's canvases, under the result panel the home button opens.
constexpr int kPanelOrder = 45;

// A picture button calling `click`, and `look` with true on press and false
// on release when it has one.
engine::Image& AddPanelButton(engine::Runtime& rt, std::string name, engine::Transform& parent,
                              engine::Vec2 position, engine::Vec2 size, std::string sprite,
                              std::string caption, OptionManager& manager, const std::string& click,
                              const std::string& look) {
    // The caption's size follows the button's height: 160 gives 64, and the close button's 130
    // gives 52.
    engine::Button& button =
        AddPictureButton(rt, std::move(name), parent, position, size, std::move(sprite),
                         std::move(caption), static_cast<int>(size.y * 0.4f));
    // The full name is put together here, so the click and look arguments must match the names
    // bound in InstallOptionBindings without their prefix.
    button.onClick.AddBinding(manager, "OptionManager::" + click);
    if (!look.empty()) {
        AddHoldLook(button, manager, "OptionManager::" + look);
    }
    // Relies on AddPictureButton placing the image on the button's own object, since the result is
    // dereferenced without a test.
    return *button.gameObject().GetComponent<engine::Image>();
}

void AddWidgets(engine::Runtime& rt, OptionManager& manager, OptionUIManager& ui) {
    // The shade keeps the touches from the paused game beneath.
    const ShadedWindow popUp = AddShadedWindow(rt, {"OptionCanvas", "OptionPanel", "OptionWindow"},
                                               kPanelOrder, kWindowSize);
    engine::RectTransform& panel = *popUp.shade;
    engine::Transform& root = popUp.window->transform();
    PopUpPanelEffect& effect = AddPopUpEffect(popUp);
    manager.popUpPanelEffect = effect.RefTo(&effect);

    AddLabel(rt, "OptionTitle", root, {0.5f, 0.5f}, {0, 420}, {700, 120},
             Captions::Of(rt, "Options"), 72)
        .outlineWidth = 3;
    // The order within the pairs differs. Close and home list the pressed look first and the
    // normal one second, while the two mute buttons list the normal look first and the locked one
    // second.
    ui.closeButtonSprites = {"ButtonPressed", "CloseButton"};
    ui.homeButtonSprites = {"ButtonPressed", "Button"};
    ui.bgmButtonSprites = {"Button", "ButtonLocked"};
    ui.esmButtonSprites = {"Button", "ButtonLocked"};
    // At (360, 460) with a side of 130 the button reaches 425 across and 525 up, so it stays 25
    // inside the right and top edges of the 900 by 1100 window.
    engine::Image& close = AddPanelButton(rt, "OptionCloseButton", root, {360, 460}, {130, 130},
                                          "CloseButton", Captions::Of(rt, "CloseMark"), manager,
                                          "CloseOptionPanel", "ChangeQuitButton");
    // The mute buttons pass an empty look name, so holding them changes nothing. Their sprite
    // shows the switch's state instead.
    engine::Image& bgm =
        AddPanelButton(rt, "BgmButton", root, {0, 180}, {520, 160}, "Button",
                       Captions::Of(rt, "Music"), manager, "OnClickBgmMuteButton", "");
    engine::Image& esm =
        AddPanelButton(rt, "EsmButton", root, {0, -20}, {520, 160}, "Button",
                       Captions::Of(rt, "Sound"), manager, "OnClickEsmMuteButton", "");
    engine::Image& home =
        AddPanelButton(rt, "HomeButton", root, {0, -300}, {520, 160}, "Button",
                       Captions::Of(rt, "Home"), manager, "OnClickHomeButton", "ChangeHomeButton");

    // The back key closes the window through the same method as the close button, so both ways out
    // do the same work.
    AddBackKey(panel.gameObject(), &manager, "OptionManager::CloseOptionPanel");
    ui.optionPanel = panel.gameObject().ref();
    ui.closeButtonImage = close.RefTo(&close);
    ui.homeButtonImage = home.RefTo(&home);
    ui.bgmButtonImage = bgm.RefTo(&bgm);
    ui.esmButtonImage = esm.RefTo(&esm);
}

}  // namespace

void InstallOptionBindings(engine::Runtime& rt) {
    engine::Bindings& bindings = rt.bindings();
    // One name stands for the whole set: if it is bound, the rest are taken as bound too and a
    // repeated call does nothing. Keep this one in the list when changing it.
    if (bindings.Has("OptionManager::OpenOptionPanel")) {
        return;
    }
    using O = OptionManager;
    bindings.Bind("OptionManager::OpenOptionPanel", &O::OpenOptionPanel);
    bindings.Bind("OptionManager::CloseOptionPanel", &O::CloseOptionPanel);
    bindings.Bind("OptionManager::OnClickHomeButton", &O::OnClickHomeButton);
    bindings.Bind("OptionManager::OnClickBgmMuteButton", &O::OnClickBgmMuteButton);
    bindings.Bind("OptionManager::OnClickEsmMuteButton", &O::OnClickEsmMuteButton);
    // These two take a flag for pressed or released, so they go through the helper for such
    // methods and not through plain Bind.
    BindFlagMethod(bindings, "OptionManager::ChangeQuitButton", &O::ChangeQuitButton);
    BindFlagMethod(bindings, "OptionManager::ChangeHomeButton", &O::ChangeHomeButton);
}

// Call it after the option button and the sound player exist, as both are looked up once here and
// not again.
void AddOptionPanel(engine::Runtime& rt) {
    InstallOptionBindings(rt);
    auto& music = rt.CreateObject("GameBgm").AddComponent<engine::MusicPlayer>();
    music.clip = "GameBgm";

    engine::GameObject& managers = rt.CreateObject("OptionManager");
    // The widget manager first: the logic sets the switch images when it
    // is created.
    auto& ui = managers.AddComponent<OptionUIManager>();
    auto& manager = managers.AddComponent<OptionManager>();
    // Needs both components: the buttons bind to the logic, and the finished images are stored in
    // the widget manager.
    AddWidgets(rt, manager, ui);
    manager.bgmPlayer = music.gameObject().ref();
    // The sound player is made elsewhere and may be absent, in which case the field stays empty.
    // The music player is created above, so its reference is set without a test.
    if (engine::GameObject* sounds = rt.Find("GameEsmPlayer")) {
        manager.esmPlayer = sounds->ref();
    }
    if (engine::GameObject* option = rt.Find("OptionButton")) {
        if (auto* button = option->GetComponent<engine::Button>()) {
            button->onClick.AddBinding(manager, "OptionManager::OpenOptionPanel");
            // With nothing open, the back key presses the option button (a
            // locked button stays shut to it too).
            auto& back = AddBackKey(*option);
            back.fallback = true;
            // The listener keeps a reference and not a pointer, so a back key pressed after the
            // button is gone does nothing. Invoking the button's own click event runs everything
            // bound to it, just as a tap would.
            back.onBack.AddListener([ref = button->RefTo(button)] {
                engine::Button* b = ref.Get();
                if (b && b->interactable()) {
                    b->onClick.Invoke();
                }
            });
        }
    }
}

}  // namespace dw::scenes
