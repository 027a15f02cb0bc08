/*
 * Builds the lobby's free-key offer and reports its state to the headless dump.
 * AddLobbyGoldKeyAdPanel installs the named bindings, makes the shop timer and puts the two offer
 * components on one object; AddOpenButton and AddWidgets then create the widgets, and AddWidgets
 * stores references to them in the UI component. Clicks and holds reach the manager by binding
 * name, so the strings given to the buttons must match those in InstallGoldKeyAdBindings. The dump
 * functions find the components through their static instances when a dump runs.
 */
#include "content/scenes/LobbyGoldKeyAdPanel.h"

#include <string>

#include "content/Captions.h"
#include "content/scenes/ResultPanel.h"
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
#include "game/progression/GoldKeyAdManager.h"
#include "game/progression/GoldKeyAdUIManager.h"
#include "game/shell/PopUpPanelEffect.h"
#include "game/shop/ShopTimer.h"

namespace dw::scenes {
namespace {

constexpr engine::Vec2 kWindowSize{940, 1060};
// Under the lobby's own buttons' panels' shades, over every lobby button.
constexpr int kButtonOrder = 3;
// Far above the open button's canvas (3), and above the endless mode's panels (22 and 24), so the
// shade covers them while the offer is open.
constexpr int kPanelOrder = 36;

// The component is dereferenced without a check: the button must carry its Image on the same
// object, not on a child.
engine::Image& ImageOf(engine::Button& button) {
    return *button.gameObject().GetComponent<engine::Image>();
}

// At the right edge, at the height of the endless mode's button on the
// left: a key over the caption.
void AddOpenButton(engine::Runtime& rt, GoldKeyAdManager& manager) {
    engine::Canvas& canvas = AddScreenCanvas(rt, "GoldKeyAdButtonCanvas", kButtonOrder);
    engine::Button& button =
        AddButton(rt, "GoldKeyAdButton", canvas.transform(), {1, 1}, {-200, -560},
                  Captions::Of(rt, "FreeKeys"), &manager, "GoldKeyAdManager::OpenGoldKeyAdPanel");
    button.gameObject().GetComponent<engine::RectTransform>()->sizeDelta = {300, 150};
    engine::Image& key = AddCentredPicture(rt, "GoldKeyAdButtonKey", button.transform(), {-115, 45},
                                           {70, 70}, "GoldKey");
    // The key is decoration over the button, so it stays out of hit tests and a touch on it falls
    // to the button beneath.
    key.raycastTarget = false;
}

// Builds the pop-up from top to bottom, then hands references to its parts to the UI component.
// The widgets belong to the scene; the UI component holds Refs to them, not ownership.
void AddWidgets(engine::Runtime& rt, GoldKeyAdManager& manager, GoldKeyAdUIManager& ui) {
    const TitledPopUp titled = AddTitledPopUp(
        rt, "GoldKeyAd", kPanelOrder, kWindowSize, Captions::Of(rt, "FreeKeys"), manager,
        "GoldKeyAdManager::CloseGoldKeyAdPanel", "GoldKeyAdManager::ChangeCloseButton");
    const ShadedWindow& popUp = titled.window;
    engine::Transform& root = popUp.window->transform();
    ui.popUpPanelEffect = titled.effect->RefTo(titled.effect);
    ui.quitButtonSprites = {"ButtonPressed", "CloseButton"};
    engine::Button& quit = *titled.close;

    // The sentence wraps in its box; Korean glyphs are wider, so smaller.
    engine::Text& question =
        AddLabel(rt, "GoldKeyAdQuestion", root, {0.5f, 0.5f}, {0, 230}, {820, 200}, "", 56);
    ui.questionKoreanFontSize = 44;
    ui.questionFontSize = 56;
    engine::Text& info =
        AddLabel(rt, "GoldKeyAdCountInfo", root, {0.5f, 0.5f}, {0, 60}, {700, 80}, "", 48);
    AddCentredPicture(rt, "GoldKeyAdKeyIcon", root, {-110, -40}, {90, 90}, "GoldKey")
        .raycastTarget = false;
    engine::Text& keys =
        AddLabel(rt, "GoldKeyAdKeyCount", root, {0.5f, 0.5f}, {70, -40}, {240, 90}, "0", 60);
    engine::Text& remain =
        AddLabel(rt, "GoldKeyAdRemain", root, {0.5f, 0.5f}, {0, -180}, {480, 90}, "3/3", 60);
    // The remaining-count label has two sizes: 60, the one it is built with above, and 52 for the
    // countdown. The dump's labelFontSize shows which is in force.
    ui.countFontSize = 60;
    ui.countdownFontSize = 52;

    // The second name is the picture the watch button is built with, so the order is pressed, then
    // resting. The endless panel's pairs list their built picture first instead.
    ui.adButtonSprites = {"ButtonPressed", "Button"};
    engine::Button& watch =
        AddPictureButton(rt, "GoldKeyAdWatchButton", root, {0, -360}, {560, 170}, "Button",
                         Captions::Of(rt, "WatchVideo"), 56);
    watch.onClick.AddBinding(manager, "GoldKeyAdManager::ShowAd");
    AddHoldLook(watch, manager, "GoldKeyAdManager::ChangeAdButton");

    ui.questionText = question.RefTo(&question);
    ui.goldKeyCountInfoText = info.RefTo(&info);
    ui.goldKeyCountText = keys.RefTo(&keys);
    ui.remainAdCountText = remain.RefTo(&remain);
    engine::Image& watchImage = ImageOf(watch);
    ui.adButtonImage = watchImage.RefTo(&watchImage);
    engine::Image& quitImage = ImageOf(quit);
    ui.quitButtonImage = quitImage.RefTo(&quitImage);
    // The shade stands for the panel, so switching this one object hides the window and its
    // widgets with it.
    ui.panel = popUp.shade->gameObject().ref();
    // Closed until its button opens it.
    popUp.shade->gameObject().SetActive(false);
}

// Needs both components; if either is missing the section is null. An empty label reference gives
// a font size of 0, and the countdown is asked for by its routine's name, so that string must
// follow a rename of the routine.
nlohmann::json GoldKeyAdState() {
    const GoldKeyAdManager* manager = GoldKeyAdManager::instance.Get();
    const GoldKeyAdUIManager* ui = GoldKeyAdUIManager::instance.Get();
    if (manager == nullptr || ui == nullptr) {
        return nullptr;
    }
    const engine::Text* remain = ui->remainAdCountText.Get();
    return {{"remain", manager->remainAdCount()},
            {"label", LabelText(ui->remainAdCountText)},
            {"labelFontSize", remain != nullptr ? remain->fontSize : 0},
            {"keys", LabelText(ui->goldKeyCountText)},
            {"question", LabelText(ui->questionText)},
            {"info", LabelText(ui->goldKeyCountInfoText)},
            {"open", ui->IsPanelOpened()},
            {"countdown", ui->IsRoutineRunning("RunGoldKeyAdTimer")}};
}

nlohmann::json ShopTimerState() {
    const ShopTimer* timer = ShopTimer::instance.Get();
    if (timer == nullptr) {
        return nullptr;
    }
    nlohmann::json state = nlohmann::json::object();
    // A Cooldown describes one timer by pointers: nextTime is a pointer to a member, so it is
    // applied to this timer to read that cooldown's date. A date of zero ticks is written as "0",
    // other dates through ToText().
    auto add = [&](const char* name, const ShopTimer::Cooldown& cooldown) {
        const SavedDate next = timer->*cooldown.nextTime;
        state[name] = {{"remainSeconds", cooldown.remainTime->count()},
                       {"nextTime", next.utcTicks() == 0 ? std::string("0") : next.ToText()},
                       {"running", timer->IsRoutineRunning(cooldown.routineName)}};
    };
    add("jewerlyBox", ShopTimer::kJewerlyBox);
    add("diamond1", ShopTimer::kDiamond1);
    add("goldKey", ShopTimer::kGoldKeyAd);
    return state;
}

}  // namespace

// Looks up by object name, then by component. An object called "ShopTimer" without the component
// does not count, and a new one is made.
ShopTimer& LobbyShopTimer(engine::Runtime& rt) {
    if (engine::GameObject* made = rt.Find("ShopTimer")) {
        if (auto* timer = made->GetComponent<ShopTimer>()) {
            return *timer;
        }
    }
    return rt.CreateObject("ShopTimer").AddComponent<ShopTimer>();
}

void InstallGoldKeyAdBindings(engine::Runtime& rt) {
    engine::Bindings& bindings = rt.bindings();
    // The first name stands for the set: once it is bound, nothing below runs. A new binding for
    // the offer belongs in this function, after the check.
    if (bindings.Has("GoldKeyAdManager::OpenGoldKeyAdPanel")) {
        return;
    }
    using G = GoldKeyAdManager;
    bindings.Bind("GoldKeyAdManager::OpenGoldKeyAdPanel", &G::OpenGoldKeyAdPanel);
    bindings.Bind("GoldKeyAdManager::CloseGoldKeyAdPanel", &G::CloseGoldKeyAdPanel);
    bindings.Bind("GoldKeyAdManager::ShowAd", &G::ShowAd);
    // These two take a flag, which the buttons' press and release supply, so they go through
    // BindFlagMethod rather than Bind.
    BindFlagMethod(bindings, "GoldKeyAdManager::ChangeAdButton", &G::ChangeAdButton);
    BindFlagMethod(bindings, "GoldKeyAdManager::ChangeCloseButton", &G::ChangeCloseButton);
}

void AddLobbyGoldKeyAdPanel(engine::Runtime& rt) {
    InstallGoldKeyAdBindings(rt);
    EnsureAdFacade(rt);
    LobbyShopTimer(rt);
    engine::GameObject& managers = rt.CreateObject("GoldKeyAdManager");
    // The widgets first: the offer shows its count at its first frame.
    auto& ui = managers.AddComponent<GoldKeyAdUIManager>();
    auto& manager = managers.AddComponent<GoldKeyAdManager>();
    AddOpenButton(rt, manager);
    AddWidgets(rt, manager, ui);
}

void AddGoldKeyAdSection(engine::ScriptDriver& driver) {
    // The functions themselves are registered, not their results, so the values are those at the
    // time of the dump.
    driver.AddDumpSection("goldKeyAd", GoldKeyAdState);
    driver.AddDumpSection("shopTimer", ShopTimerState);
}

}  // namespace dw::scenes
