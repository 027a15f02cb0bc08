/*
 * Builds the result window of an endless run and reports the endless mode's state for the headless
 * dump. The building side installs the button's bindings, puts the widget manager and the logic on
 * one object, then creates the widgets and stores references to them in the widget manager. The
 * dump side changes nothing: it looks up the live managers at each call and gives null for those
 * that are absent, so the same section serves the lobby and the game scene.
 */
#include "content/scenes/InfinityResultPanel.h"
#include "content/Captions.h"

#include <string>

#include "content/scenes/SceneParts.h"
#include "engine/Bindings.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/ScriptDriver.h"
#include "engine/Text.h"
#include "game/shell/LocalizationString.h"
#include "game/shell/PopUpPanelEffect.h"
#include "game/world/InfinityManager.h"
#include "game/world/InfinityManagerUI.h"
#include "game/world/InfinityPedometer.h"
#include "game/world/InfinityResultManager.h"
#include "game/world/InfinityResultUIManager.h"

namespace dw::scenes {
namespace {

// Over the game's canvases and the staged result's place (50), under the
// fade.
constexpr int kPanelOrder = 50;
// The widgets are placed from the window's centre, so their y positions have to stay well within
// 600 either way.
constexpr engine::Vec2 kWindowSize{1000, 1200};

// Makes a reference whose Get() may return null, which is why the readers below test it before
// use.
template <class T>
engine::Ref<T> RefOf(T& c) {
    return c.RefTo(&c);
}

// The two score lines differ only in name, height and font size. "0m" stands until a real score is
// written.
engine::Text& AddScore(engine::Runtime& rt, std::string name, engine::Transform& root, float y,
                       int fontSize) {
    engine::Text& label =
        AddLabel(rt, std::move(name), root, {0.5f, 0.5f}, {0, y}, {860, 180}, "0m", fontSize);
    label.outlineWidth = 4;
    return label;
}

void AddWidgets(engine::Runtime& rt, InfinityResultManager& manager, InfinityResultUIManager& ui) {
    // The shade keeps the game's buttons from the touches.
    const ShadedWindow popUp =
        AddShadedWindow(rt, {"InfinityResultCanvas", "InfinityResultPanel", "InfinityResultWindow"},
                        kPanelOrder, kWindowSize);
    AddPopUpEffect(popUp);
    engine::RectTransform& panel = *popUp.shade;
    AddBackKey(panel.gameObject());  // the result has no way back
    engine::Transform& root = popUp.window->transform();

    // The title falls back to the "Endless" caption when no localization object is alive.
    const LocalizationString* texts = LocalizationString::instance.Get();
    engine::Text& title =
        AddLabel(rt, "InfinityResultTitle", root, {0.5f, 0.5f}, {0, 460}, {860, 140},
                 texts != nullptr ? texts->infinityModeMapText : Captions::Of(rt, "Endless"), 72);
    title.outlineWidth = 3;
    ui.currentScoreText = RefOf(AddScore(rt, "InfinityCurrentScore", root, 180, 150));
    engine::Image& crown =
        AddCentredPicture(rt, "InfinityBestIcon", root, {-250, -90}, {120, 120}, "InfinityBest");
    crown.raycastTarget = false;
    ui.bestScoreText = RefOf(AddScore(rt, "InfinityBestScore", root, -90, 90));

    // Index 0 is the off picture and index 1 the normal one, which is also the picture the button
    // is created with.
    ui.lobyButtonSprites = {"StageStartOff", "StageStart"};
    engine::Button& loby =
        AddPictureButton(rt, "InfinityResultLobyButton", root, {0, -400}, {520, 180}, "StageStart",
                         Captions::Of(rt, "LobbyButton"), 72);
    // This name must match the one bound in InstallInfinityResultBindings letter for letter,
    // "Loby" included.
    AddHoldLook(loby, manager, "InfinityResultManager::GoToLoby");
    // Relies on AddPictureButton having put the Image on the button's own object.
    ui.lobyButtonImage = RefOf(*loby.gameObject().GetComponent<engine::Image>());

    // The reference is to the shade's object, so opening and closing the panel acts on the shade
    // and not on the window alone.
    ui.resultPanel = panel.gameObject().ref();
    panel.gameObject().SetActive(false);
}

// A missing label and a blank one both give an empty string, so the dump does not tell them apart.
std::string TextOf(const engine::Ref<engine::Text>& label) {
    const engine::Text* text = label.Get();
    return text != nullptr ? text->text() : std::string();
}

// Asks for activity in the whole hierarchy: an object that is switched on under a closed parent
// counts as not shown.
bool Shown(const engine::Ref<engine::GameObject>& object) {
    const engine::GameObject* o = object.Get();
    return o != nullptr && o->activeInHierarchy();
}

// Needs both lobby managers; with either one gone the result is JSON null, not an object with
// gaps.
nlohmann::json LobbyState() {
    const InfinityManager* manager = InfinityManager::instance.Get();
    const InfinityManagerUI* ui = InfinityManagerUI::instance.Get();
    if (manager == nullptr || ui == nullptr) {
        return nullptr;
    }
    return {{"button", Shown(ui->infinityGameButton)},
            {"notice", Shown(ui->infinityUnLockNoticeMark)},
            {"lock", Shown(ui->lockImage)},
            {"panel", Shown(ui->infinityPanel)},
            {"best", TextOf(ui->bestScoreText)},
            {"slots", manager->currentSlotNum}};
}

// The logic manager is only checked for being there, as all the values come from the widget
// manager.
nlohmann::json ResultState() {
    const InfinityResultUIManager* ui = InfinityResultUIManager::instance.Get();
    if (ui == nullptr || InfinityResultManager::instance.Get() == nullptr) {
        return nullptr;
    }
    return {{"open", ui->IsResultPanelOpened()},
            {"current", TextOf(ui->currentScoreText)},
            {"best", TextOf(ui->bestScoreText)}};
}

// A result panel alone does not make the section appear: without a metre counter and a lobby it is
// null.
nlohmann::json InfinityState() {
    const InfinityPedometer* pedometer = InfinityPedometer::instance.Get();
    nlohmann::json lobby = LobbyState();
    if (pedometer == nullptr && lobby.is_null()) {
        return nullptr;
    }
    // All four keys are set from the start, so a reader finds them in either scene. In the lobby
    // without a counter, current and best simply stay null.
    nlohmann::json state = {{"current", nullptr},
                            {"best", nullptr},
                            {"lobby", std::move(lobby)},
                            {"result", ResultState()}};
    if (pedometer != nullptr) {
        state["current"] = pedometer->currentScore();
        state["best"] = pedometer->bestScore();
    }
    return state;
}

}  // namespace

void AddInfinitySection(engine::ScriptDriver& driver) {
    // Hands over the function itself and not its result, so the state is read when a dump is made.
    driver.AddDumpSection("infinity", InfinityState);
}

void InstallInfinityResultBindings(engine::Runtime& rt) {
    engine::Bindings& bindings = rt.bindings();
    // The "(true)" entry stands for the whole set, which makes a repeated call do nothing.
    if (bindings.Has("InfinityResultManager::GoToLoby(true)")) {
        return;
    }
    BindFlagMethod(bindings, "InfinityResultManager::GoToLoby", &InfinityResultManager::GoToLoby);
}

void AddInfinityResultPanel(engine::Runtime& rt) {
    // Done before the widgets, whose lobby button refers to these bindings by name.
    InstallInfinityResultBindings(rt);
    engine::GameObject& managers = rt.CreateObject("InfinityResultManager");
    // The widget manager first: the logic reaches it from its first call.
    auto& ui = managers.AddComponent<InfinityResultUIManager>();
    auto& manager = managers.AddComponent<InfinityResultManager>();
    AddWidgets(rt, manager, ui);
}

}  // namespace dw::scenes
