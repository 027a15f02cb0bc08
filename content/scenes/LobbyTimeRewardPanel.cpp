/*
 * Builds the lobby's idle reward out of a button on its own canvas and a closed pop-up panel, and
 * reports its state to the dump. AddLobbyTimeRewardPanel registers the callbacks, puts the manager
 * and its UI component on one object, builds the widgets and lends the button to the relic shop.
 * Taps travel by binding name to the manager, while the UI component holds references to the
 * widgets. The dump reads back through those references, reaching both components by their static
 * instances. The relic shop must already exist when the button is handed over.
 */
#include "content/scenes/LobbyTimeRewardPanel.h"

#include "content/Captions.h"

#include <array>
#include <string>

#include "content/scenes/SceneParts.h"
#include "engine/Bindings.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/ScriptDriver.h"
#include "engine/Text.h"
#include "game/progression/RelicShopManager.h"
#include "game/progression/RelicShopUIManager.h"
#include "game/progression/TimeRewardManager.h"
#include "game/progression/TimeRewardUIManager.h"
#include "game/shell/PopUpPanelEffect.h"

namespace dw::scenes {
namespace {

constexpr engine::Vec2 kWindowSize{1000, 1300};
// Above the lobby's canvases, like the other lobby panels.
constexpr int kPanelOrder = 40;
// The order is a contract: AddWidgets fills its label array by these indices and later assigns
// slot 0 to the ruby text through slot 4 to the opal text. Each string is also the sprite name and
// part of the object names.
constexpr std::array<const char*, 5> kJewels{"Ruby", "Emerald", "Sapphire", "Amethyst", "Opal"};

// The button must carry an Image on its own object, since the result is dereferenced without a
// check.
engine::Image& ImageOf(engine::Button& button) {
    return *button.gameObject().GetComponent<engine::Image>();
}

// The reward's button, at the left edge halfway up, with the notice mark
// at its corner. Hidden until the relic shop shows it.
engine::Button& AddRewardButton(engine::Runtime& rt, TimeRewardManager& manager,
                                TimeRewardUIManager& ui) {
    engine::Canvas& canvas = AddScreenCanvas(rt, "TimeRewardButtonCanvas", 5);
    engine::Button& button =
        AddButton(rt, "TimeRewardButton", canvas.transform(), {0, 0.5f}, {200, 0},
                  Captions::Of(rt, "Idle"), &manager, "TimeRewardManager::OpenTimeRewardPanel");
    // AddButton is given no size, so it is set here. Half of it is 110 by 80, so the 60-wide mark
    // centred at (95, 65) reaches to (125, 95) and sticks out over the corner.
    button.gameObject().GetComponent<engine::RectTransform>()->sizeDelta = {220, 160};
    engine::Image& notice = AddCentredPicture(rt, "TimeRewardNotice", button.transform(), {95, 65},
                                              {60, 60}, "NoticeMark");
    // The mark overlaps the button, so it takes no touches and a tap on that corner is left to the
    // button.
    notice.raycastTarget = false;
    ui.noticeSign = notice.gameObject().ref();
    button.gameObject().SetActive(false);
    return button;
}

void AddWidgets(engine::Runtime& rt, TimeRewardManager& manager, TimeRewardUIManager& ui) {
    // The callback names must match those in InstallTimeRewardBindings letter for letter, as they
    // are plain strings the compiler cannot check.
    const TitledPopUp titled = AddTitledPopUp(
        rt, "TimeReward", kPanelOrder, kWindowSize, Captions::Of(rt, "IdleReward"), manager,
        "TimeRewardManager::CloseTimeRewardPanel", "TimeRewardManager::ChangeQuitButton");
    const ShadedWindow& popUp = titled.window;
    engine::Transform& root = popUp.window->transform();
    manager.popUpPanelEffect = titled.effect->RefTo(titled.effect);
    ui.quitButtonSprites = {"ButtonPressed", "CloseButton"};
    engine::Button& quit = *titled.close;

    engine::Text& played =
        AddLabel(rt, "TimeRewardPlayTime", root, {0.5f, 0.5f}, {0, 400}, {700, 90}, "00:00:00", 60);
    engine::Text& goldRate =
        AddLabel(rt, "TimeRewardGoldRate", root, {0.5f, 0.5f}, {-220, 280}, {360, 70}, "0/m", 44);
    engine::Text& jewelRate =
        AddLabel(rt, "TimeRewardJewelRate", root, {0.5f, 0.5f}, {220, 280}, {360, 70}, "0/h", 44);

    AddCentredPicture(rt, "TimeRewardGoldIcon", root, {-120, 160}, {80, 80}, "Gold");
    engine::Text& gold =
        AddLabel(rt, "TimeRewardGoldText", root, {0.5f, 0.5f}, {60, 160}, {260, 80}, "0", 52);
    std::array<engine::Text*, 5> jewels{};
    for (std::size_t j = 0; j < kJewels.size(); ++j) {
        // Five columns centred on zero: j = 0 gives -400, j = 2 gives 0 and j = 4 gives 400. The
        // step of 200 leaves 20 between labels 180 wide, so a wider label needs a wider step.
        const float x = -400 + 200 * static_cast<float>(j);
        const std::string name = kJewels[j];
        AddCentredPicture(rt, "TimeReward" + name + "Icon", root, {x, 20}, {80, 80}, name);
        jewels[j] = &AddLabel(rt, "TimeReward" + name + "Text", root, {0.5f, 0.5f}, {x, -60},
                              {180, 70}, "0", 48);
    }

    // The second name is the picture the button is built with just below; keep the two the same if
    // the artwork changes.
    ui.selectButtonSprites = {"ButtonPressed", "Button"};
    engine::Button& select =
        AddPictureButton(rt, "TimeRewardGetButton", root, {0, -330}, {520, 170}, "Button",
                         Captions::Of(rt, "Collect"), 60);
    select.onClick.AddBinding(manager, "TimeRewardManager::OnClickGetButton");
    // The click collects, while this separate binding only handles the look during a hold.
    AddHoldLook(select, manager, "TimeRewardManager::ChangeGetButton");
    // Over the collect button, taking no touches: a locked tap still reaches
    // the button, which plays the locked sound.
    engine::Image& lock =
        AddCentredPicture(rt, "TimeRewardLock", select.transform(), {0, 0}, {520, 170}, "Lock");
    lock.raycastTarget = false;
    // Slightly see-through, so the collect button still shows beneath a lock of exactly its size.
    lock.SetColor({1, 1, 1, 0.85f});
    engine::Text& remain =
        AddLabel(rt, "TimeRewardRemain", root, {0.5f, 0.5f}, {0, -480}, {500, 80}, "59:59", 52);

    // The panel reference is the shade, not the window inside it, because the shade is what gets
    // switched off to close the whole pop-up.
    ui.timeRewardPanel = popUp.shade->gameObject().ref();
    ui.lockImage = lock.gameObject().ref();
    ui.timeRemainText = remain.RefTo(&remain);
    ui.playTimeText = played.RefTo(&played);
    ui.goldText = gold.RefTo(&gold);
    ui.rubyText = jewels[0]->RefTo(jewels[0]);
    ui.emeraldText = jewels[1]->RefTo(jewels[1]);
    ui.sapphireText = jewels[2]->RefTo(jewels[2]);
    ui.amethystText = jewels[3]->RefTo(jewels[3]);
    ui.opalText = jewels[4]->RefTo(jewels[4]);
    ui.rewardGoldInfoText = goldRate.RefTo(&goldRate);
    ui.rewardJewerlyInfoText = jewelRate.RefTo(&jewelRate);
    engine::Image& selectImage = ImageOf(select);
    ui.selectButtonImage = selectImage.RefTo(&selectImage);
    engine::Image& quitImage = ImageOf(quit);
    ui.quitButtonImage = quitImage.RefTo(&quitImage);
    // Closed until its button opens it.
    popUp.shade->gameObject().SetActive(false);
}

// The relic shop (built before this panel) shows the reward's button while
// the relic is owned.
void HandButtonToRelicShop(engine::Runtime& rt, engine::Button& button) {
    // The lookup is by object name. If the object or its component is missing, the error is logged
    // and the rest of the panel stays built, but nothing here ever turns the button on.
    engine::GameObject* shop = rt.Find("RelicShopManager");
    auto* ui = shop != nullptr ? shop->GetComponent<RelicShopUIManager>() : nullptr;
    if (ui == nullptr) {
        engine::Log::Error("lobby",
                           "no relic shop in the lobby: the idle reward's button stays hidden");
        return;
    }
    ui->timeRewardButton = button.gameObject().ref();
}

// Gives JSON null unless both components are alive, so a reader can tell an absent reward from one
// with zero values.
nlohmann::json TimeRewardState() {
    const TimeRewardManager* manager = TimeRewardManager::instance.Get();
    const TimeRewardUIManager* ui = TimeRewardUIManager::instance.Get();
    if (manager == nullptr || ui == nullptr) {
        return nullptr;
    }
    // Reads the object's own flag, not its parents'. The notice can therefore be reported as shown
    // while the button it sits on is hidden.
    auto shown = [](const engine::Ref<engine::GameObject>& object) {
        const engine::GameObject* o = object.Get();
        return o != nullptr && o->activeSelf();
    };
    nlohmann::json jewelTexts = nlohmann::json::array();
    for (int j = 0; j < 5; ++j) {
        jewelTexts.push_back(LabelText(ui->JewelText(static_cast<GameTag::Jewerly>(j))));
    }
    const engine::Text* remain = ui->timeRemainText.Get();
    // The button is looked up through the relic shop's reference, so a failed hand-over shows as
    // false here. Unlike the notice and lock, it must also have all its parents active.
    const engine::GameObject* button = nullptr;
    if (const RelicShopUIManager* shop = RelicShopUIManager::instance.Get()) {
        button = shop->timeRewardButton.Get();
    }
    return {{"possible", manager->isPossible},
            {"gold", manager->rewardGold},
            {"jewels", manager->rewardJewelry},
            {"preNow", manager->preNow.ToText()},
            {"lastCollection", manager->lastRewardGettingTime.ToText()},
            {"playSeconds", manager->playTime.count() / 10'000'000},
            {"button", button != nullptr && button->activeInHierarchy()},
            {"open", ui->IsTimeRewardPanelOpened()},
            {"notice", shown(ui->noticeSign)},
            {"lock", shown(ui->lockImage)},
            {"remain", LabelText(ui->timeRemainText)},
            {"remainShown", remain != nullptr && remain->gameObject().activeSelf()},
            {"playTime", LabelText(ui->playTimeText)},
            {"goldText", LabelText(ui->goldText)},
            {"jewelTexts", std::move(jewelTexts)},
            {"goldRate", LabelText(ui->rewardGoldInfoText)},
            {"jewelRate", LabelText(ui->rewardJewerlyInfoText)}};
}

}  // namespace

void InstallTimeRewardBindings(engine::Runtime& rt) {
    engine::Bindings& bindings = rt.bindings();
    // One name stands for the whole set, so a repeated call binds nothing twice. Anything bound
    // under this name elsewhere would make the rest be skipped.
    if (bindings.Has("TimeRewardManager::OpenTimeRewardPanel")) {
        return;
    }
    using T = TimeRewardManager;
    bindings.Bind("TimeRewardManager::OpenTimeRewardPanel", &T::OpenTimeRewardPanel);
    bindings.Bind("TimeRewardManager::CloseTimeRewardPanel", &T::CloseTimeRewardPanel);
    bindings.Bind("TimeRewardManager::OnClickGetButton", &T::OnClickGetButton);
    // The two hold callbacks take a flag, so they go through BindFlagMethod instead of the plain
    // Bind.
    BindFlagMethod(bindings, "TimeRewardManager::ChangeGetButton", &T::ChangeGetButton);
    BindFlagMethod(bindings, "TimeRewardManager::ChangeQuitButton", &T::ChangeQuitButton);
}

void AddLobbyTimeRewardPanel(engine::Runtime& rt) {
    InstallTimeRewardBindings(rt);
    engine::GameObject& managers = rt.CreateObject("TimeRewardManager");
    // The widgets first: the manager's timer finds them at its first pass.
    auto& ui = managers.AddComponent<TimeRewardUIManager>();
    auto& manager = managers.AddComponent<TimeRewardManager>();
    // Needs both components in place: the manager is the target of the click, and the UI component
    // receives the notice mark.
    engine::Button& button = AddRewardButton(rt, manager, ui);
    AddWidgets(rt, manager, ui);
    HandButtonToRelicShop(rt, button);
}

void AddTimeRewardSection(engine::ScriptDriver& driver) {
    // Hands over the function itself, so the state is gathered when the driver calls it and not at
    // registration.
    driver.AddDumpSection("timeReward", TimeRewardState);
}

}  // namespace dw::scenes
