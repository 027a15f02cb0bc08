/*
 * Builds the lobby's settings panel and rating request out of engine objects, and reports what
 * they show as JSON for the state dump. Clicks travel by method name: the bindings tie names such
 * as "SettingManager::CloseSettingPanel" to member functions, so both entry points install them
 * before making a button. For the settings, one component takes the clicks and holds the switches
 * while a second keeps references to the images and panels filled in here; the rating request
 * keeps both in one component. Each panel is built in full and switched off as the last step,
 * while its manager sits on an object outside it. The dump reads those same references later.
 */
#include "content/scenes/LobbySettingPanel.h"

#include <nlohmann/json.hpp>
#include <string>

#include "content/Captions.h"
#include "content/scenes/QuellanPanels.h"
#include "content/scenes/SceneParts.h"
#include "engine/Bindings.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/MusicPlayer.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/ScriptDriver.h"
#include "engine/Text.h"
#include "game/services/PrivacyButton.h"
#include "game/services/RateUsManager.h"
#include "game/services/WebLinkManager.h"
#include "game/shell/PopUpPanelEffect.h"
#include "game/shell/SettingManager.h"
#include "game/shell/SettingUIManager.h"
#include "game/shop/RestoreNotice.h"
#include "game/shop/StoreCatalogue.h"
#include "game/world/GameTag.h"

namespace dw::scenes {
namespace {

using UI = SettingUIManager;

// Sorting orders: the lobby button with the other lobby buttons, the panel
// over the lobby's other panels, the rating request over everything the
// lobby opens at its start.
constexpr int kLobbyOrder = 3;
constexpr int kPanelOrder = 34;
constexpr int kRateUsOrder = 40;

// The lobby's bottom bar: the settings are its fourth of four slots.
constexpr engine::Vec2 kSettingButtonAt{1242.0f * 7 / 8, 140};
constexpr engine::Vec2 kSettingButtonSize{230, 200};

constexpr engine::Vec2 kWindowSize{1000, 1500};
constexpr engine::Vec2 kHalfButton{400, 160};
constexpr engine::Vec2 kWideButton{860, 150};
constexpr engine::Vec2 kRateUsWindowSize{900, 700};

// Held-down looks: the pressed sprite while held, the plain one otherwise.
constexpr std::array<std::string_view, 2> kHeld{"ButtonPressed", "Button"};

// Makes owned strings from the constant views, since the sprite fields they are assigned to hold
// strings. The order is kept: the pressed look at index 0, the plain one at index 1.
std::array<std::string, 2> Pair(std::array<std::string_view, 2> p) {
    return {std::string(p[0]), std::string(p[1])};
}

// The image is used without a null check, so the button must have an Image on its own object, not
// on a child.
engine::Ref<engine::Image> ImageOf(engine::Button& button) {
    auto* image = button.gameObject().GetComponent<engine::Image>();
    return image->RefTo(image);
}

// A picture button calling "Class::click" on `target`, with its held-down
// look "Class::look" when it has one.
engine::Button& AddPanelButton(engine::Runtime& rt, std::string name, engine::Transform& parent,
                               engine::Vec2 position, engine::Vec2 size, std::string sprite,
                               std::string caption, engine::Component& target,
                               const std::string& click, const std::string& look = {}) {
    engine::Button& button = AddPictureButton(rt, std::move(name), parent, position, size,
                                              std::move(sprite), std::move(caption), 52);
    // Click and look are plain strings, so a typing slip in one still compiles. They have to match
    // the names in InstallSettingBindings letter for letter.
    button.onClick.AddBinding(target, click);
    // The music, sound and credit buttons pass no look: their picture shows a state that lasts
    // after the finger is lifted, so a hold look would overwrite it.
    if (!look.empty()) {
        AddHoldLook(button, target, look);
    }
    return button;
}

// The button gets a canvas of its own instead of a place in the settings panel, so it stays
// visible and tappable while the panel is switched off.
void AddSettingButton(engine::Runtime& rt, SettingManager& manager) {
    engine::Canvas& canvas = AddScreenCanvas(rt, "SettingButtonCanvas", kLobbyOrder);
    engine::RectTransform& rect = AddRect(rt, "SettingButton", canvas.transform(), {0, 0},
                                          kSettingButtonAt, kSettingButtonSize);
    rect.gameObject().AddComponent<engine::Image>().SetSprite("SettingButton");
    auto& button = rect.gameObject().AddComponent<engine::Button>();
    button.onClick.AddBinding(manager, "SettingManager::OpenSettingPanel");
    AddLabel(rt, "SettingButtonLabel", rect.transform(), {0.5f, 0.5f}, {0, -60}, {220, 70},
             Captions::Of(rt, "SettingsButton"), 44)
        .outlineWidth = 2;
}

// The credits lie over the middle of the window. At height 900 around y 80 they reach from -370 to
// 530, which hides the rows from the switches down to the restore notice. The close button (bottom
// edge 585) and the credit button (top edge -395) stay free, so the credits can be closed again by
// the button that opened them. Keep that clearance when moving either.
void AddCreditPanel(engine::Runtime& rt, engine::Transform& window, UI& ui) {
    engine::Image& credit =
        AddCentredPicture(rt, "CreditPanel", window, {0, 80}, {900, 900}, "Panel");
    engine::Transform& root = credit.transform();
    AddLabel(rt, "CreditTitle", root, {0.5f, 0.5f}, {0, 340}, {800, 110},
             Captions::Of(rt, "Credits"), 64)
        .outlineWidth = 2;
    engine::Text& lines = AddLabel(rt, "CreditText", root, {0.5f, 0.5f}, {0, -40}, {820, 600},
                                   Captions::Of(rt, "CreditLines"), 44);
    lines.alignment = engine::TextAnchor::MiddleCenter;
    credit.gameObject().SetActive(false);
    ui.creditPanel = credit.gameObject().ref();
}

// Under the restore button: what the restore gave back, for a few seconds.
// Its timer lives on `host`, which stays active while the panel is closed.
void AddRestoreNotice(engine::Runtime& rt, engine::Transform& window, engine::GameObject& host) {
    // The line fills the gap between two buttons: the restore button ends at -285 and the credit
    // button starts at -395, and this box spans -285 to -365.
    engine::Text& line =
        AddLabel(rt, "RestoreNotice", window, {0.5f, 0.5f}, {0, -325}, {960, 80}, "", 40);
    line.outlineWidth = 2;
    // The label starts hidden, and RestoreNoticeText takes a hidden label to mean that there is
    // nothing to report.
    line.gameObject().SetActive(false);
    auto& notice = host.AddComponent<RestoreNotice>();
    notice.text = line.RefTo(&line);
    notice.restoredText = Captions::Of(rt, "RestoreDone");
    notice.nothingText = Captions::Of(rt, "RestoreNothing");
    notice.failedText = Captions::Of(rt, "RestoreFailed");
    notice.notReadyText = Captions::Of(rt, "StoreNotReady");
    // A sale twin goes by its regular product's name.
    for (const auto& row : StoreCatalogue::StoreRows()) {
        // Twins lie a fixed offset above their product in the enum. A twin with the value
        // kSaleTwinOffset + 2 is therefore looked up under the name of the product with the value
        // 2.
        const GameTag::InApp named =
            StoreCatalogue::IsSaleTwin(row.value)
                ? static_cast<GameTag::InApp>(static_cast<int>(row.value) -
                                              StoreCatalogue::kSaleTwinOffset)
                : row.value;
        // One name is added per store row, in the rows' order, so index i here belongs to row i. A
        // product and its twin give the same caption twice; dropping the duplicate would shift the
        // names after it.
        notice.itemNames.push_back(Captions::Of(rt, GameTag::Name(named)));
    }
}

// The last row: reopens the privacy popup; it hides itself outside the
// consent regions.
void AddPrivacyButton(engine::Runtime& rt, engine::Transform& window) {
    // The row spans -715 to -565, which leaves 20 pixels below the credit button and 35 above the
    // window's lower edge. Being the last row, it leaves no hole in the layout when it is hidden.
    engine::Button& button = AddPictureButton(rt, "PrivacyButton", window, {0, -640}, kWideButton,
                                              "Button", Captions::Of(rt, "Privacy"), 52);
    auto& privacy = button.gameObject().AddComponent<PrivacyButton>();
    button.onClick.AddBinding(privacy, "PrivacyButton::showPrivacy");
}

// Fills the window from top to bottom and stores a reference to each button image the UI component
// swaps. The shade is the object that is switched on and off, and the window with its widgets goes
// with it. Both components must exist already, because the buttons bind to the manager and the
// images are stored in the UI component.
void AddWidgets(engine::Runtime& rt, SettingManager& manager, UI& ui) {
    const ShadedWindow popUp = AddShadedWindow(
        rt, {"SettingCanvas", "SettingPanel", "SettingWindow"}, kPanelOrder, kWindowSize);
    engine::RectTransform& panel = *popUp.shade;
    engine::Transform& root = popUp.window->transform();
    PopUpPanelEffect& effect = AddPopUpEffect(popUp);
    manager.popUpPanelEffect = effect.RefTo(&effect);

    AddLabel(rt, "SettingTitle", root, {0.5f, 0.5f}, {0, 620}, {800, 120},
             Captions::Of(rt, "Settings"), 72)
        .outlineWidth = 3;
    const std::string m = "SettingManager::";
    ui.quitSprites = {"ButtonPressed", "CloseButton"};
    // The two switches list the plain look first, while the held-down pairs above and below list
    // the pressed look first. The position in the pair carries the meaning, so the entries can't
    // be reordered for looks.
    ui.bgmMuteSprites = {"Button", "ButtonLocked"};
    ui.esmMuteSprites = {"Button", "ButtonLocked"};
    ui.youtubeSprites = Pair(kHeld);
    ui.facebookSprites = Pair(kHeld);
    ui.quellanSprites = Pair(kHeld);
    ui.platformSprites = Pair(kHeld);
    ui.restoreSprites = Pair(kHeld);
    ui.creditSprites = Pair(kHeld);

    ui.quitButtonImage = ImageOf(AddPanelButton(
        rt, "SettingCloseButton", root, {420, 650}, {130, 130}, "CloseButton",
        Captions::Of(rt, "CloseMark"), manager, m + "CloseSettingPanel", m + "ChangeQuitButton"));
    // Half-width buttons sit in pairs at x -230 and 230. At 400 wide they cover -430 to -30 and 30
    // to 430, so a pair is 860 across, just as wide as kWideButton. The three rows at y 430, 220
    // and 10 are 160 high and 50 apart.
    ui.bgmMuteButtonImage =
        ImageOf(AddPanelButton(rt, "SettingBgmButton", root, {-230, 430}, kHalfButton, "Button",
                               Captions::Of(rt, "Music"), manager, m + "OnClickBgmMuteButton"));
    ui.esmMuteButtonImage =
        ImageOf(AddPanelButton(rt, "SettingEsmButton", root, {230, 430}, kHalfButton, "Button",
                               Captions::Of(rt, "Sound"), manager, m + "OnClickEsmMuteButton"));
    ui.youtubeButtonImage =
        ImageOf(AddPanelButton(rt, "YoutubeButton", root, {-230, 220}, kHalfButton, "Button",
                               Captions::Of(rt, "VideoChannel"), manager,
                               m + "OnClickYoutubeButton", m + "ChangeYoutubeButton"));
    ui.facebookButtonImage =
        ImageOf(AddPanelButton(rt, "FacebookButton", root, {230, 220}, kHalfButton, "Button",
                               Captions::Of(rt, "SocialPage"), manager, m + "OnClickFacebookButton",
                               m + "ChangeFacebookButton"));
    ui.quellanButtonImage = ImageOf(AddPanelButton(
        rt, "QuellanButton", root, {-230, 10}, kHalfButton, "Button", Captions::Of(rt, "MakerPage"),
        manager, m + "OnClickQuellanButton", m + "ChangeQuellanButton"));
    ui.platformButtonImage = ImageOf(AddPanelButton(
        rt, "PlatformButton", root, {230, 10}, kHalfButton, "Button", Captions::Of(rt, "RateGame"),
        manager, m + "OnClickPlatformButton", m + "ChangePlatformButton"));
    ui.restoreButtonImage = ImageOf(AddPanelButton(
        rt, "RestoreButton", root, {0, -210}, kWideButton, "Button", Captions::Of(rt, "Restore"),
        manager, m + "OnClickRestoreButton", m + "ChangeRestoreButton"));
    // The credit button's look follows the credit panel, not the finger.
    ui.creditButtonImage =
        ImageOf(AddPanelButton(rt, "CreditButton", root, {0, -470}, kWideButton, "Button",
                               Captions::Of(rt, "Credits"), manager, m + "OnClickCreditPanel"));
    // The manager's object is the host because it lies outside the panel: switching the panel off
    // does not switch off the notice component.
    AddRestoreNotice(rt, root, manager.gameObject());
    AddPrivacyButton(rt, root);
    // The credits are added after the other widgets so that they are drawn over them.
    AddCreditPanel(rt, root, ui);

    // The back key runs the same method as the close button, so both ways out go through one path.
    AddBackKey(panel.gameObject(), &manager, m + "CloseSettingPanel");
    ui.settingPanel = panel.gameObject().ref();
    // Switched off after the widgets are built and wired, so the lobby starts with the settings
    // closed.
    panel.gameObject().SetActive(false);
}

// Gives an empty reference when no object has that name, which IsActive then reports as false.
engine::Ref<engine::GameObject> ObjectOf(const char* name, engine::Runtime& rt) {
    engine::GameObject* o = rt.Find(name);
    return o != nullptr ? o->ref() : engine::Ref<engine::GameObject>{};
}

// Asks for the whole chain of parents, not just the object's own switch: the credit panel counts
// as inactive while the settings around it are closed, even if it was left on itself.
bool IsActive(const engine::Ref<engine::GameObject>& object) {
    const engine::GameObject* o = object.Get();
    return o != nullptr && o->activeInHierarchy();
}

std::string SpriteOf(const engine::Ref<engine::Image>& image) {
    const engine::Image* i = image.Get();
    return i != nullptr ? i->sprite() : std::string();
}

// The restore's notice while it shows.
nlohmann::json RestoreNoticeText() {
    const RestoreNotice* notice = RestoreNotice::instance.Get();
    const engine::Text* line = notice != nullptr ? notice->text.Get() : nullptr;
    if (line == nullptr || !line->gameObject().activeInHierarchy()) {
        return nullptr;
    }
    return line->text();
}

// Needs both the manager and the UI component; when either is gone the whole section is null. The
// rating request is looked up separately and may be missing, in which case "rateUs" is just false.
nlohmann::json SettingState() {
    const SettingManager* manager = SettingManager::instance.Get();
    const UI* ui = UI::instance.Get();
    if (manager == nullptr || ui == nullptr) {
        return nullptr;
    }
    const RateUsManager* rateUs = engine::Runtime::Current().FindObjectOfType<RateUsManager>();
    // Each inner pair begins with a string, so the JSON library turns the nested braces into
    // objects, not arrays. "creditOn" is the manager's flag and "creditPanel" is what is really on
    // screen, so the two can differ while the settings are closed.
    return {{"open", IsActive(ui->settingPanel)},
            {"bgmOn", manager->isBgmOn},
            {"esmOn", manager->isEsmOn},
            {"creditOn", manager->isCreditOn},
            {"creditPanel", IsActive(ui->creditPanel)},
            {"bgmPlayer", IsActive(manager->bgmPlayer)},
            {"esmPlayer", IsActive(manager->esmPlayer)},
            {"sprites",
             {{"bgm", SpriteOf(ui->bgmMuteButtonImage)},
              {"esm", SpriteOf(ui->esmMuteButtonImage)},
              {"credit", SpriteOf(ui->creditButtonImage)},
              {"restore", SpriteOf(ui->restoreButtonImage)}}},
            {"rateUs", rateUs != nullptr && IsActive(rateUs->panel)},
            {"restoreNotice", RestoreNoticeText()},
            {"privacyButton", IsActive(ObjectOf("PrivacyButton", engine::Runtime::Current()))}};
}

}  // namespace

void InstallSettingBindings(engine::Runtime& rt) {
    engine::Bindings& bindings = rt.bindings();
    // One name stands for the whole set, so the two entry points can both call this in either
    // order. Add new bindings below this test, and don't bind this name anywhere else, or the rest
    // of the list is skipped.
    if (bindings.Has("SettingManager::OpenSettingPanel")) {
        return;
    }
    using S = SettingManager;
    bindings.Bind("SettingManager::OpenSettingPanel", &S::OpenSettingPanel);
    bindings.Bind("SettingManager::CloseSettingPanel", &S::CloseSettingPanel);
    bindings.Bind("SettingManager::OnClickCreditPanel", &S::OnClickCreditPanel);
    bindings.Bind("SettingManager::OnClickRestoreButton", &S::OnClickRestoreButton);
    bindings.Bind("SettingManager::OnClickYoutubeButton", &S::OnClickYoutubeButton);
    bindings.Bind("SettingManager::OnClickPlatformButton", &S::OnClickPlatformButton);
    bindings.Bind("SettingManager::OnClickFacebookButton", &S::OnClickFacebookButton);
    bindings.Bind("SettingManager::OnClickQuellanButton", &S::OnClickQuellanButton);
    bindings.Bind("SettingManager::OnClickBgmMuteButton", &S::OnClickBgmMuteButton);
    bindings.Bind("SettingManager::OnClickEsmMuteButton", &S::OnClickEsmMuteButton);
    // The methods that change a look take a flag, so they go through BindFlagMethod and not the
    // plain Bind used for clicks.
    BindFlagMethod(bindings, "SettingManager::ChangeQuitButton", &S::ChangeQuitButton);
    BindFlagMethod(bindings, "SettingManager::ChangeRestoreButton", &S::ChangeRestoreButton);
    BindFlagMethod(bindings, "SettingManager::ChangeYoutubeButton", &S::ChangeYoutubeButton);
    BindFlagMethod(bindings, "SettingManager::ChangePlatformButton", &S::ChangePlatformButton);
    BindFlagMethod(bindings, "SettingManager::ChangeFacebookButton", &S::ChangeFacebookButton);
    BindFlagMethod(bindings, "SettingManager::ChangeQuellanButton", &S::ChangeQuellanButton);
    using R = RateUsManager;
    bindings.Bind("RateUsManager::Close", &R::Close);
    bindings.Bind("RateUsManager::OnClickYesButton", &R::OnClickYesButton);
    BindFlagMethod(bindings, "RateUsManager::ChangeYesButton", &R::ChangeYesButton);
    BindFlagMethod(bindings, "RateUsManager::ChangeNoButton", &R::ChangeNoButton);
}

void AddLobbySettingPanel(engine::Runtime& rt) {
    InstallSettingBindings(rt);
    InstallQuellanBindings(rt);
    rt.CreateObject("WebLinkManager").AddComponent<WebLinkManager>();
    auto& music = rt.CreateObject("LobbyBgm").AddComponent<engine::MusicPlayer>();
    music.clip = "LobbyBgm";

    engine::GameObject& managers = rt.CreateObject("SettingManager");
    // The widget holder first: the logic sets the switch images when it is
    // created.
    auto& ui = managers.AddComponent<UI>();
    auto& manager = managers.AddComponent<SettingManager>();
    // Comes after both components have been added, since the widgets store references in the one
    // and send their clicks to the other.
    AddWidgets(rt, manager, ui);
    AddSettingButton(rt, manager);
    manager.bgmPlayer = music.gameObject().ref();
    // The effect player is found by name, so it has to be in the scene before this call. Otherwise
    // the reference stays empty and the dump shows "esmPlayer" as false.
    manager.esmPlayer = ObjectOf("EsmPlayer", rt);
}

// The manager gets an object of its own outside the panel, so it stays active while the panel is
// off and can still show the request. It can be added before or after the settings, because the
// shared bindings are installed by whichever comes first.
void AddLobbyRateUsPanel(engine::Runtime& rt) {
    InstallSettingBindings(rt);
    engine::GameObject& holder = rt.CreateObject("RateUsManager");
    auto& rateUs = holder.AddComponent<RateUsManager>();
    const ShadedWindow popUp = AddShadedWindow(rt, {"RateUsCanvas", "RateUsPanel", "RateUsWindow"},
                                               kRateUsOrder, kRateUsWindowSize);
    engine::RectTransform& panel = *popUp.shade;
    engine::Transform& root = popUp.window->transform();
    PopUpPanelEffect& effect = AddPopUpEffect(popUp);
    rateUs.effect = effect.RefTo(&effect);
    // The label starts empty; its text and font size are left to the manager, which receives both
    // sizes below.
    engine::Text& label =
        AddLabel(rt, "RateUsText", root, {0.5f, 0.5f}, {0, 120}, {800, 360}, std::string(), 48);
    label.alignment = engine::TextAnchor::MiddleCenter;
    rateUs.text = label.RefTo(&label);
    // The sizes keep the Korean text at two thirds of the others, readable
    // on the tall logical screen.
    rateUs.koreanFontSize = 40;
    rateUs.otherFontSize = 60;
    rateUs.yesButtonSprites = Pair(kHeld);
    rateUs.noButtonSprites = Pair(kHeld);
    // The two answers are 360 wide at x -210 and 210, which leaves 60 pixels between them. Their
    // top edge at -145 stays below the text, which ends at -60.
    rateUs.yesButtonImage = ImageOf(AddPanelButton(
        rt, "RateUsYesButton", root, {-210, -220}, {360, 150}, "Button", Captions::Of(rt, "Yes"),
        rateUs, "RateUsManager::OnClickYesButton", "RateUsManager::ChangeYesButton"));
    // No is bound to the plain close, as is the back key, so declining and backing out run the
    // same method.
    rateUs.noButtonImage = ImageOf(AddPanelButton(
        rt, "RateUsNoButton", root, {210, -220}, {360, 150}, "Button", Captions::Of(rt, "No"),
        rateUs, "RateUsManager::Close", "RateUsManager::ChangeNoButton"));
    AddBackKey(panel.gameObject(), &rateUs, "RateUsManager::Close");
    rateUs.panel = panel.gameObject().ref();
    panel.gameObject().SetActive(false);
}

// Hands over the function itself and not its result, so the state is read when the section is
// asked for and not at registration.
void AddSettingSection(engine::ScriptDriver& driver) {
    driver.AddDumpSection("settings", SettingState);
}

}  // namespace dw::scenes
