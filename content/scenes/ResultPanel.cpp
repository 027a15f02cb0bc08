/*
 * Builds the result window and the ad objects, and offers a snapshot of the window to the script
 * driver. AddResultPanel binds the method names, puts both managers on one object and lays out the
 * widgets; button clicks and presses then reach ResultManager by name, while ResultUIManager holds
 * refs to the labels, groups and pictures. The money kinds keep one order throughout, with the
 * first two labels in fields of their own and the rest in an array shifted by two. The window and
 * its money groups start hidden.
 */
#include "content/scenes/ResultPanel.h"
#include "content/Captions.h"

#include <array>
#include <string>
#include <string_view>

#include "content/scenes/SceneParts.h"
#include "engine/Bindings.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Graphics.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/ScriptDriver.h"
#include "engine/Text.h"
#include "game/services/AdManager.h"
#include "game/services/GAManager.h"
#include "game/shop/NoAdsInfoText.h"
#include "game/world/ObjectPoolingManager.h"
#include "game/world/ResultManager.h"
#include "game/world/ResultUIManager.h"

namespace dw::scenes {
namespace {

// The window is laid out in its own units and drawn six times larger, so
// the groups' positions and the pressed button's drop read as the panel's
// own numbers.
constexpr float kWindowScale = 6;
// Drawn six times larger, this is 1080 by 1740 on the canvas.
constexpr engine::Vec2 kWindowSize{180, 290};
constexpr int kPanelOrder = 50;

// The groups in panel order, each with its icon's look.
constexpr std::array<std::string_view, ResultUIManager::kMoneyKinds> kKinds = {
    "Gold", "Diamond", "Ruby", "Emerald", "Sapphire", "Amethyst", "Opal"};

// A picture button whose click calls `click` and whose press and release
// call `look` with true and false.
engine::Button& AddPanelButton(engine::Runtime& rt, std::string name, engine::Transform& parent,
                               engine::Vec2 position, engine::Vec2 size, std::string caption,
                               ResultManager& manager, const std::string& click,
                               const std::string& look) {
    // Click and look are bare method names; the prefix is added here, so each must be bound in
    // InstallResultBindings under its full name, ShowAd as ResultManager::ShowAd. Looks have to be
    // flag methods. The caption size of 9 is in window units and comes out at 54.
    engine::Button& button = AddPictureButton(rt, std::move(name), parent, position, size, "Button",
                                              std::move(caption), 9);
    button.onClick.AddBinding(manager, "ResultManager::" + click);
    AddHoldLook(button, manager, "ResultManager::" + look);
    return button;
}

engine::Image& ImageOf(engine::Button& button) {
    return *button.gameObject().GetComponent<engine::Image>();
}

// The kind's name doubles as the picture's name and as the prefix of the object names. Positions
// come from ui, which must have them before this runs.
void AddMoneyGroups(engine::Runtime& rt, engine::Transform& window, ResultUIManager& ui) {
    for (std::size_t i = 0; i < kKinds.size(); ++i) {
        const std::string kind(kKinds[i]);
        engine::RectTransform& group =
            AddRect(rt, kind + "Group", window, {0.5f, 0.5f}, ui.moneyPositions[i], {24, 30});
        AddCentredPicture(rt, kind + "Icon", group.transform(), {0, 6}, {14, 14}, kind)
            .raycastTarget = false;
        engine::Text& label =
            AddLabel(rt, kind + "Text", group.transform(), {0.5f, 0.5f}, {0, -9}, {26, 10}, "0", 7);
        label.outlineWidth = 0.5f;
        ui.moneyRts[i] = group.RefTo(&group);
        // Gold and diamond have fields of their own; the other five kinds fill the array from its
        // start, so Ruby at index 2 goes to slot 0 and Opal at 6 to slot 4.
        if (i == 0) {
            ui.goldText = label.RefTo(&label);
        } else if (i == 1) {
            ui.diamondText = label.RefTo(&label);
        } else {
            ui.jewerlyText[i - 2] = label.RefTo(&label);
        }
        group.gameObject().SetActive(false);
    }
}

void AddWidgets(engine::Runtime& rt, ResultManager& manager, ResultUIManager& ui) {
    // The shade keeps the touches from the game beneath.
    const ShadedWindow shaded = AddShadedWindow(rt, {"ResultCanvas", "ResultPanel", "ResultWindow"},
                                                kPanelOrder, kWindowSize);
    engine::RectTransform& panel = *shaded.shade;
    AddBackKey(panel.gameObject());  // the result has no way back
    engine::Transform& root = shaded.window->transform();
    root.SetLocalScale({kWindowScale, kWindowScale, 1});

    engine::Text& plates =
        AddLabel(rt, "StonePlateCountText", root, {0.5f, 0.5f}, {0, 115}, {160, 24}, "", 16);
    plates.outlineWidth = 0.5f;
    engine::Text& caption =
        AddLabel(rt, "CollectionText", root, {0.5f, 0.5f}, {0, 74}, {170, 14}, "", 8);
    AddMoneyGroups(rt, root, ui);
    engine::Text& multiple =
        AddLabel(rt, "AdMutipleCountText", root, {0.5f, 0.5f}, {0, -30}, {100, 22}, "", 16);
    multiple.outlineWidth = 0.5f;

    // The multiplier button drops while held by moving inside its holder.
    engine::RectTransform& holder =
        AddRect(rt, "AdButtonHolder", root, {0.5f, 0.5f}, {0, -62}, {110, 26});
    // Inside the holder the button rests at {0, 0}, so its pressed offset needs no knowledge of
    // where the holder stands in the window.
    engine::Button& ad =
        AddPanelButton(rt, "AdButton", holder.transform(), {0, 0}, {110, 26},
                       Captions::Of(rt, "WatchVideo"), manager, "ShowAd", "ChangeAdButton");
    engine::Button& loby =
        AddPanelButton(rt, "LobyButton", root, {-45, -112}, {80, 26}, Captions::Of(rt, "Home"),
                       manager, "GoToLoby", "ChangeGoToLobyButton");
    engine::Button& retry =
        AddPanelButton(rt, "RetryButton", root, {45, -112}, {80, 26}, Captions::Of(rt, "Retry"),
                       manager, "RetryGame", "ChangeRetryButton");

    ui.resultPanel = panel.gameObject().ref();
    ui.collectionText = caption.RefTo(&caption);
    ui.stonePlateCountText = plates.RefTo(&plates);
    ui.adMutipleCountText = multiple.RefTo(&multiple);
    ui.adButton = ad.RefTo(&ad);
    engine::RectTransform& adRect = ImageOf(ad).rectTransform();
    ui.adButtonRt = adRect.RefTo(&adRect);
    ui.adButtonImage = ImageOf(ad).RefTo(&ImageOf(ad));
    ui.lobyButtonImage = ImageOf(loby).RefTo(&ImageOf(loby));
    ui.retryButtonImage = ImageOf(retry).RefTo(&ImageOf(retry));
    // The pressed picture comes first and the resting one second in all three pairs; the buttons
    // are created with the second.
    ui.adButtonSprites = {"ButtonPressed", "Button"};
    ui.lobyButtonSprites = {"ButtonPressed", "Button"};
    ui.retryButtonSprites = {"ButtonPressed", "Button"};
    panel.gameObject().SetActive(false);
}

// The notice stands at the world origin, which an overlay canvas puts at
// the screen's bottom-left corner: its label hangs from there at the
// screen's centre.
engine::Template NoAdsInfoTemplate() {
    // The builder runs for each notice made, so it reads the screen size at that time and centres
    // on it. At order 51 the notice stands above the result window, and its backing takes no
    // touches.
    return {.name = "NoAdsInfoText", .active = false, .build = [](engine::GameObject& root) {
                engine::Runtime& rt = root.runtime();
                const engine::Graphics& screen = engine::Graphics::Of(rt);
                auto& canvas = root.AddComponent<engine::Canvas>();
                canvas.sortingOrder = kPanelOrder + 1;
                canvas.Fit();
                engine::RectTransform& anchor =
                    AddRect(rt, "NoAdsInfoAnchor", root.transform(), {0, 0}, {0, 0}, {1, 1});
                // On a 1080 by 1920 screen this is {540, 960}. Casting before the division keeps
                // the half of an odd size.
                const engine::Vec2 centre{static_cast<float>(screen.screenWidth()) / 2,
                                          static_cast<float>(screen.screenHeight()) / 2};
                auto& back = AddRect(rt, "NoAdsInfoBack", anchor.transform(), {0.5f, 0.5f}, centre,
                                     {1100, 160})
                                 .gameObject()
                                 .AddComponent<engine::Image>();
                back.SetColor({0, 0, 0, 0.75f});
                back.raycastTarget = false;
                engine::Text& label = AddLabel(rt, "NoAdsInfoLabel", anchor.transform(),
                                               {0.5f, 0.5f}, centre, {1000, 120}, "", 48);
                label.outlineWidth = 3;
                auto& notice = root.AddComponent<NoAdsInfoText>();
                notice.text = label.RefTo(&label);
                notice.tr = anchor.RefTo(&anchor);
            }};
}

// Reads the window's state without changing it. Returns JSON null unless both managers exist, so a
// reader can tell a scene without a result from a closed window, which gives open as false.
nlohmann::json ResultState() {
    const ResultManager* manager = ResultManager::instance.Get();
    const ResultUIManager* ui = ResultUIManager::instance.Get();
    if (manager == nullptr || ui == nullptr) {
        return nullptr;
    }
    auto textOf = [](const engine::Ref<engine::Text>& label) {
        const engine::Text* text = label.Get();
        return text != nullptr ? text->text() : std::string();
    };
    nlohmann::json groups = nlohmann::json::array();
    for (std::size_t i = 0; i < ui->moneyRts.size(); ++i) {
        // Hidden groups are left out, so entries do not line up with kinds by position; with gold
        // and ruby shown, ruby is entry 1 and is known by its kind.
        const engine::RectTransform* group = ui->moneyRts[i].Get();
        if (group == nullptr || !group->gameObject().activeSelf()) {
            continue;
        }
        // The same split by index as in AddMoneyGroups; the two must change together.
        const engine::Ref<engine::Text>& label =
            i == 0 ? ui->goldText : (i == 1 ? ui->diamondText : ui->jewerlyText[i - 2]);
        const engine::Vec2 at = group->anchoredPosition();
        groups.push_back({{"kind", kKinds[i]}, {"text", textOf(label)}, {"x", at.x}, {"y", at.y}});
    }
    const engine::Button* ad = ui->adButton.Get();
    return {{"open", ui->IsResultPanelOpened()},
            {"plates", textOf(ui->stonePlateCountText)},
            {"multiple", manager->multipleValue},
            {"paid", manager->isMoreRewardDone},
            {"adButton", ad != nullptr && ad->interactable()},
            {"groups", std::move(groups)}};
}

}  // namespace

// Binds first, so the names exist by the time AddWidgets makes the buttons that use them.
void AddResultPanel(engine::Runtime& rt) {
    InstallResultBindings(rt);
    engine::GameObject& managers = rt.CreateObject("ResultManager");
    // The widget manager first: the logic reaches it from its first call.
    auto& ui = managers.AddComponent<ResultUIManager>();
    auto& manager = managers.AddComponent<ResultManager>();
    AddWidgets(rt, manager, ui);
}

// Adds a new pair on each call without looking for an existing one; use EnsureAdFacade where one
// may already be there. The notice is stored as a template, so nothing of it is built yet.
void AddAdFacade(engine::Runtime& rt) {
    rt.CreateObject("GAManager").AddComponent<GAManager>();
    auto& facade = rt.CreateObject("AdManager").AddComponent<AdManager>();
    facade.noAdsInfoText = NoAdsInfoTemplate();
}

// An AdManager already present ends the call, with the pool not looked at. Otherwise the pooling
// manager is made first if missing, ahead of the facade, and an existing one is kept.
void EnsureAdFacade(engine::Runtime& rt) {
    if (rt.FindObjectOfType<AdManager>(true) != nullptr) {
        return;
    }
    if (rt.FindObjectOfType<ObjectPoolingManager>(true) == nullptr) {
        rt.CreateObject("ObjectPoolingManager").AddComponent<ObjectPoolingManager>();
    }
    AddAdFacade(rt);
}

// May be called again: the reward method's name stands for the whole set, so further names have to
// be bound below the check.
void InstallResultBindings(engine::Runtime& rt) {
    engine::Bindings& bindings = rt.bindings();
    if (bindings.Has(AdManager::kPlayRewardMethod)) {
        return;
    }
    using R = ResultManager;
    // The ad facade pays the multiplier's video through this one.
    bindings.Bind(std::string(AdManager::kPlayRewardMethod), &R::GetGameRewardOverDouble);
    bindings.Bind("ResultManager::ShowAd", &R::ShowAd);
    bindings.Bind("ResultManager::GoToLoby", &R::GoToLoby);
    bindings.Bind("ResultManager::RetryGame", &R::RetryGame);
    BindFlagMethod(bindings, "ResultManager::ChangeAdButton", &R::ChangeAdButton);
    BindFlagMethod(bindings, "ResultManager::ChangeGoToLobyButton", &R::ChangeGoToLobyButton);
    BindFlagMethod(bindings, "ResultManager::ChangeRetryButton", &R::ChangeRetryButton);
}

void AddResultSection(engine::ScriptDriver& driver) {
    // Passes the function itself, so the state is read when the section is asked for, not now.
    driver.AddDumpSection("result", ResultState);
}

}  // namespace dw::scenes
