/*
 * Builds the relic shop's widgets and ties them to two components on one object: RelicShopManager,
 * which the controls call through bindings found by name, and RelicShopUIManager, which is given
 * handles to the objects, pictures and texts it works on. The box opening is a chain of handles:
 * the box panel's effect holds the flash, the flash holds the box panel and the result, and the
 * result takes the tap that closes it. The notice mark, info panel, shop panel and opening start
 * inactive. The dump section finds both components through their static instances and reads the
 * same handles back.
 */
#include "content/scenes/LobbyRelicShopPanel.h"

#include "content/Captions.h"

#include <cstddef>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "content/scenes/SceneParts.h"
#include "engine/Bindings.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/EventTrigger.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/ScriptDriver.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "game/progression/RelicBoxGotChaEffect.h"
#include "game/progression/RelicGotchaFadeEffect.h"
#include "game/progression/RelicGotchaResultImage.h"
#include "game/progression/RelicShopManager.h"
#include "game/progression/RelicShopUIManager.h"
#include "game/progression/RelicStat.h"
#include "game/shell/PopUpPanelEffect.h"

namespace dw::scenes {
namespace {

using UI = RelicShopUIManager;

// Sorting orders: the lobby button with the other lobby buttons; the shop
// panel over the lobby's other panels, the box opening over the shop.
constexpr int kLobbyOrder = 3;
constexpr int kPanelOrder = 30;
constexpr int kOpeningOrder = 32;

// The lobby's bottom bar: the relic shop is its second of four slots.
constexpr engine::Vec2 kShopButtonAt{1242.0f * 3 / 8, 140};
// A quarter of the 1242 wide bar is 310.5, so the second slot's middle is 1.5 * 310.5 = 465.75. A
// button 230 wide leaves about 40 free on each side within its slot.
constexpr engine::Vec2 kShopButtonSize{230, 200};

// The shop window and its three-by-three relic grid. The rows lie 300
// apart, the step the info panel moves by per row, so the panel opens just
// under the row of the relic asked about.
constexpr engine::Vec2 kWindowSize{1000, 1500};
constexpr float kGridTopY = 300;
constexpr float kGridPitch = 300;
// At a pitch of 300, slots of 220 leave 80 between neighbours. Between rows that gap takes the
// level label, which reaches from 100 to 160 below its slot's middle, so a larger slot or a
// smaller pitch runs into it.
constexpr float kSlotSize = 220;

// The box opening plays around the spot where the main camera shows world
// height 0 (0.25 above it is the top of the result's bob): the lobby camera
// looks at y 4 with half a height of 11, so that spot lies 4/11 of half the
// screen below the middle. The flash and the result sit 180 above the
// spot's group origin, so the group hangs that much lower.
constexpr float kWorldZeroBelowMiddle = 2208.0f / 2 * 4 / 11;
// In numbers: 1104 * 4 / 11 is about 401, so the group lies at about -581, and a child at kResultY
// comes back to -401, the wanted spot. The 180 here and kResultY must change together, or the
// flash and the result leave that spot.
constexpr float kOpeningGroupY = -kWorldZeroBelowMiddle - 180;
constexpr float kResultY = 180;

// The heal pet's perch over the desert, left of the pyramid (world units).
constexpr engine::Vec2 kHealPetAt{-3.6f, -2.0f};

template <class T>
engine::Ref<T> RefOf(T& c) {
    return c.RefTo(&c);
}

// A handle to an object's transform that lapses with the object.
engine::Ref<engine::Transform> TransformOf(engine::GameObject& object) {
    // The aliasing constructor of shared_ptr shares the game object's ownership count but points
    // at the transform inside it, so the transform needs no count of its own.
    return engine::Ref<engine::Transform>(
        std::shared_ptr<engine::Transform>(object.shared_from_this(), &object.transform()));
}

engine::Ref<engine::Image> ImageOf(engine::Button& button) {
    // The image is used without a null check, so the button must carry an Image on its own object,
    // not on a child.
    auto* image = button.gameObject().GetComponent<engine::Image>();
    return image->RefTo(image);
}

engine::Image& AddPicture(engine::Runtime& rt, std::string name, engine::Transform& parent,
                          engine::Vec2 position, engine::Vec2 size, std::string sprite) {
    engine::Image& picture =
        AddCentredPicture(rt, std::move(name), parent, position, size, std::move(sprite));
    // A decoration must not catch the pointer, or it would take taps meant for the button or panel
    // it lies on. Pictures that are tapped themselves, such as the relic slots, are made with
    // AddCentredPicture directly.
    picture.raycastTarget = false;
    return picture;
}

void AddShopButton(engine::Runtime& rt, RelicShopManager& manager, UI& ui) {
    engine::Canvas& canvas = AddScreenCanvas(rt, "RelicShopButtonCanvas", kLobbyOrder);
    engine::RectTransform& rect =
        AddRect(rt, "RelicShopButton", canvas.transform(), {0, 0}, kShopButtonAt, kShopButtonSize);
    rect.gameObject().AddComponent<engine::Image>().SetSprite("RelicShopButton");
    auto& button = rect.gameObject().AddComponent<engine::Button>();
    // The string has to match the name given in InstallRelicShopBindings letter for letter; the
    // compiler can't check the pair. The same holds for the other bindings named in these
    // builders.
    button.onClick.AddBinding(manager, "RelicShopManager::OpenRelicShopPanel");
    engine::Text& caption = AddLabel(rt, "RelicShopButtonLabel", rect.transform(), {0.5f, 0.5f},
                                     {0, -60}, {220, 70}, Captions::Of(rt, "RelicShop"), 44);
    caption.outlineWidth = 2;
    engine::Image& mark =
        AddPicture(rt, "RelicNoticeMark", rect.transform(), {90, 80}, {64, 64}, "NoticeMark");
    // The mark starts hidden, and the handle below is how the widget manager reaches it later.
    mark.gameObject().SetActive(false);
    ui.noticeImage = mark.gameObject().ref();
}

// The objects that follow from owned relics: the heal pet in the lobby's
// world and the idle reward's button at the left edge (its click is the idle
// reward's own).
void AddRelicFollowers(engine::Runtime& rt, UI& ui) {
    engine::GameObject& pet = rt.CreateObject("LobbyHealPet");
    pet.transform().SetPosition({kHealPetAt.x, kHealPetAt.y, 0});
    pet.transform().SetLocalScale({1.6f, 1.6f, 1});
    auto& sr = pet.AddComponent<engine::SpriteRenderer>();
    sr.SetSprite("HealPet");
    // One above the camel's order of 2, so the pet is drawn over the lobby's scenery.
    sr.sortingOrder = 3;
    // The pet is left active here, unlike the notice mark: hiding it is part of the widget
    // manager's set-up.
    ui.healPet = pet.ref();
}

void AddRelicGrid(engine::Runtime& rt, engine::Transform& window, RelicShopManager& manager,
                  UI& ui) {
    engine::RectTransform& grid =
        AddRect(rt, "Relics", window, {0.5f, 0.5f}, {0, 0}, {kWindowSize.x, 1000});
    // Fills the grid row by row from the top left. For i = 5 the column is 2 and the row 1, which
    // puts the slot at (300, 0). Subtracting 1 from the column centres the grid only while there
    // are three columns.
    for (int i = 0; i < UI::kRelicCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const int column = i % UI::kColumns;
        const int row = i / UI::kColumns;
        const engine::Vec2 position{static_cast<float>(column - 1) * kGridPitch,
                                    kGridTopY - static_cast<float>(row) * kGridPitch};
        engine::Image& slot =
            AddCentredPicture(rt, "RelicSlot" + std::to_string(i + 1), grid.transform(), position,
                              {kSlotSize, kSlotSize}, "RelicSlot");
        auto& info = slot.gameObject().AddComponent<engine::Button>();
        // The binding carries the index counted from 0, while object and sprite names count from
        // 1: the slot with i = 4 is "RelicSlot5", shows "Relic5" and calls OpenRelicDataPanel(4).
        info.onClick.AddBinding(manager,
                                "RelicShopManager::OpenRelicDataPanel(" + std::to_string(i) + ")");
        engine::Image& picture =
            AddPicture(rt, "RelicImage" + std::to_string(i + 1), slot.transform(), {0, 10},
                       {170, 170}, "Relic" + std::to_string(i + 1));
        // Pictures and level labels are stored under the same index the slot's binding passes, so
        // one relic number finds all three.
        ui.relicActiveImages[at] = picture.gameObject().ref();
        engine::Text& level = AddLabel(rt, "RelicLevel" + std::to_string(i + 1), slot.transform(),
                                       {0.5f, 0.5f}, {0, -130}, {kSlotSize + 40, 60}, "", 40);
        level.outlineWidth = 2;
        // Hidden rather than just empty: the state dump gives null for a hidden label and a string
        // for a shown one.
        level.gameObject().SetActive(false);
        ui.currentLvTexts[at] = RefOf(level);
    }

    // The info panel lies over the grid, under the row asked about; a tap on
    // it puts it away.
    engine::Image& panel =
        AddCentredPicture(rt, "RelicDataPanel", grid.transform(), {0, UI::kDataPanelTopY},
                          {900, 240}, "RelicInfoBubble0");
    // The panel itself takes the tap, which is why it isn't made with AddPicture. While open it
    // also covers part of the grid, so a tap there closes it instead of asking about the relic
    // beneath.
    panel.gameObject().AddComponent<engine::EventTrigger>().pointerClick.AddBinding(
        manager, "RelicShopManager::CloseRelicDataPanel");
    engine::Text& name =
        AddLabel(rt, "RelicNameText", panel.transform(), {0.5f, 0.5f}, {0, 55}, {860, 80}, "", 44);
    name.SetColor(engine::Color::black());
    engine::Text& description = AddLabel(rt, "RelicDescriptionText", panel.transform(),
                                         {0.5f, 0.5f}, {0, -40}, {860, 110}, "", 38);
    description.SetColor(engine::Color::black());
    panel.gameObject().SetActive(false);
    ui.relicDataPanel = panel.gameObject().ref();
    ui.relicDataSr = RefOf(panel);
    ui.relicDataPanelSprites = {"RelicInfoBubble0", "RelicInfoBubble1", "RelicInfoBubble2"};
    ui.relicNameText = RefOf(name);
    ui.descriptionText = RefOf(description);
}

void AddPanel(engine::Runtime& rt, RelicShopManager& manager, UI& ui) {
    const ShadedWindow popUp = AddShadedWindow(
        rt, {"RelicShopCanvas", "RelicShopPanel", "RelicShopWindow"}, kPanelOrder, kWindowSize);
    PopUpPanelEffect& effect = AddPopUpEffect(popUp);
    // The effect belongs to the window just built, and the shop manager gets a handle to it, so
    // this has to come after AddShadedWindow.
    manager.popUpPanelEffect = RefOf(effect);
    engine::Transform& root = popUp.window->transform();

    engine::Text& title = AddLabel(rt, "RelicShopTitle", root, {0.5f, 0.5f}, {0, 640}, {700, 120},
                                   Captions::Of(rt, "Relics"), 72);
    title.outlineWidth = 3;
    AddRelicGrid(rt, root, manager, ui);

    AddPicture(rt, "RelicBoxIcon", root, {-340, -590}, {150, 150}, "RelicBox");
    engine::Text& count =
        AddLabel(rt, "RelicBoxCountText", root, {0.5f, 0.5f}, {-190, -590}, {160, 100}, "0", 64);
    count.outlineWidth = 3;
    ui.relicBoxCountText = RefOf(count);

    // The off look is at index 0 and the normal look at index 1, and the button is created with
    // the normal one. The close button's pair below keeps the same order, so swapping the names
    // would swap the looks.
    ui.upgradeButtonSprites = {"RelicOpenOff", "RelicOpen"};
    engine::Button& open = AddPictureButton(rt, "RelicOpenButton", root, {160, -590}, {460, 170},
                                            "RelicOpen", Captions::Of(rt, "OpenBox"), 64);
    open.onClick.AddBinding(manager, "RelicShopManager::DoGetCha");
    // Besides the click, the button reports being held to a method taking a flag, which is bound
    // with BindFlagMethod instead of Bind.
    AddHoldLook(open, manager, "RelicShopManager::ChangeGotchaButton");
    engine::Image& deco =
        AddPicture(rt, "RelicOpenButtonDeco", open.transform(), {-170, 0}, {90, 90}, "RelicBox");
    ui.upgradeButtonImage = ImageOf(open);
    // The small box is a child of the button, so it moves with it; the separate handle lets it be
    // moved on its own as well.
    ui.upgradeButtonDecoTr = TransformOf(deco.gameObject());

    ui.quitButtonSprites = {"StageQuitOff", "StageQuit"};
    engine::Button& quit = AddPictureButton(rt, "RelicShopQuitButton", root, {410, 660}, {130, 130},
                                            "StageQuit", Captions::Of(rt, "CloseMark"), 58);
    quit.onClick.AddBinding(manager, "RelicShopManager::CloseRelicShopPanel");
    AddHoldLook(quit, manager, "RelicShopManager::ChangeQuitButton");
    ui.quitButtonImage = ImageOf(quit);

    // The shade stands for the whole shop: it is the object put to rest here, and the dump's
    // "open" value asks whether it is active.
    ui.relicShopPanel = popUp.shade->gameObject().ref();
    popUp.shade->gameObject().SetActive(false);
}

// The box opening: the box panel (the object the shop activates, which the
// flash puts away), then the flash and the result over it.
void AddOpening(engine::Runtime& rt, UI& ui) {
    engine::Canvas& canvas = AddScreenCanvas(rt, "RelicGotchaCanvas", kOpeningOrder);

    engine::RectTransform& boxPanel = AddStretchedRect(rt, "RelicBoxPanel", canvas.transform());
    boxPanel.gameObject().AddComponent<engine::Image>().SetColor({0, 0, 0, 0.6f});
    // The spot fixes the place on the screen and the box inside has its own offset from it, so the
    // effect can move the box without knowing where the group lies.
    engine::RectTransform& boxSpot = AddRect(rt, "RelicBoxSpot", boxPanel.transform(), {0.5f, 0.5f},
                                             {0, kOpeningGroupY}, {400, 400});
    engine::RectTransform& box = AddRect(rt, "RelicBox", boxSpot.transform(), {0.5f, 0.5f},
                                         {0, RelicBoxGotChaEffect::defaultYValue}, {360, 360});
    engine::Image& body =
        AddPicture(rt, "RelicBoxBottom", box.transform(), {0, -150}, {330, 230}, "RelicBoxBottom");
    // The lid spans -65 to 65 and the bottom -265 to -35, so they overlap by 30 and the closed box
    // shows no gap. The lid is made second to lie over the bottom.
    engine::Image& lid =
        AddPicture(rt, "RelicBoxTop", box.transform(), {0, 0}, {370, 130}, "RelicBoxTop");

    // The flash hangs from the canvas, not from the box panel. As the flash puts that panel away,
    // being its child would switch the flash off too, before it could go on to the result.
    engine::RectTransform& flashSpot = AddRect(rt, "RelicGotchaFlashSpot", canvas.transform(),
                                               {0.5f, 0.5f}, {0, kOpeningGroupY}, {400, 400});
    engine::Image& flash = AddPicture(rt, "RelicGotchaFlash", flashSpot.transform(), {0, kResultY},
                                      {300, 300}, "RelicFlash");
    auto& fade = flash.gameObject().AddComponent<RelicGotchaFadeEffect>();
    fade.rt = RefOf(flash.rectTransform());
    fade.img = RefOf(flash);
    fade.relicBoxPanel = boxPanel.gameObject().ref();

    // The result covers the screen so that a tap anywhere puts it away.
    engine::RectTransform& result = AddStretchedRect(rt, "RelicGotchaResult", canvas.transform());
    result.gameObject().AddComponent<engine::Image>().SetColor({0, 0, 0, 0.6f});
    auto& trigger = result.gameObject().AddComponent<engine::EventTrigger>();
    engine::RectTransform& resultSpot = AddRect(rt, "RelicGotchaResultSpot", result.transform(),
                                                {0.5f, 0.5f}, {0, kOpeningGroupY}, {400, 400});
    // The first sprite and the empty name only fill the widgets; the widget manager gets handles
    // to both at the end, to set them for the relic drawn.
    engine::Image& picture = AddPicture(rt, "RelicGotchaResultImage", resultSpot.transform(),
                                        {0, kResultY}, {300, 300}, "Relic1");
    engine::Text& name = AddLabel(rt, "RelicGotchaResultText", resultSpot.transform(), {0.5f, 0.5f},
                                  {0, kResultY + 260}, {900, 110}, "", 64);
    name.outlineWidth = 3;
    auto& shown = result.gameObject().AddComponent<RelicGotchaResultImage>();
    shown.relicImageTr = TransformOf(picture.gameObject());
    shown.imageTouchTrigger = RefOf(trigger);
    // The trigger sits on the full-screen object while the picture lets the pointer through, so a
    // tap on the relic counts like one beside it.
    trigger.pointerClick.AddBinding(shown, "RelicGotchaResultImage::ClickPanel");
    fade.relicGotchaResultImage = result.gameObject().ref();

    // Added to the box panel itself, so activating that one object is enough to bring up both the
    // box and its effect.
    auto& opening = boxPanel.gameObject().AddComponent<RelicBoxGotChaEffect>();
    opening.boxRt = RefOf(box);
    opening.boxTopRt = RefOf(lid.rectTransform());
    opening.boxBottomRt = RefOf(body.rectTransform());
    opening.boxTopImg = RefOf(lid);
    opening.boxBottomImg = RefOf(body);
    opening.relicGotchaFadeEffect = flash.gameObject().ref();

    // All three stages start inactive, and only the box panel is handed to the widget manager; the
    // other two are reached through the handles set above.
    boxPanel.gameObject().SetActive(false);
    flash.gameObject().SetActive(false);
    result.gameObject().SetActive(false);
    ui.gotchaEffect = boxPanel.gameObject().ref();
    ui.gotchaResultRelicImage = RefOf(picture);
    ui.gotchaResultRelicText = RefOf(name);
}

std::string TextOf(const engine::Ref<engine::Text>& text) {
    return text ? text->text() : std::string();
}

// activeInHierarchy also counts the parents, so an object that is switched on itself still reads
// as not shown while something above it is off. An empty handle gives false.
bool Shown(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeInHierarchy();
}

nlohmann::json RelicShopState() {
    const UI* ui = UI::instance.Get();
    const RelicShopManager* manager = RelicShopManager::instance.Get();
    // Both instances are needed, since the count of tries comes from the manager and the rest of
    // the shop's state from the widgets. The nullptr becomes a JSON null.
    if (ui == nullptr || manager == nullptr) {
        return nullptr;
    }
    nlohmann::json levels = nlohmann::json::array();
    for (const auto& relic : RelicStat::relics()) {
        levels.push_back(relic->currentLevel);
    }
    nlohmann::json labels = nlohmann::json::array();
    // Keeps one entry per relic even when the label is hidden, so the position in the list still
    // tells which relic it is.
    for (const engine::Ref<engine::Text>& label : ui->currentLvTexts) {
        labels.push_back(label && label->gameObject().activeInHierarchy()
                             ? nlohmann::json(label->text())
                             : nlohmann::json(nullptr));
    }
    nlohmann::json info = nullptr;
    if (Shown(ui->relicDataPanel)) {
        info = {{"name", TextOf(ui->relicNameText)}, {"text", TextOf(ui->descriptionText)}};
    }
    const bool resultShown =
        ui->gotchaResultRelicText && ui->gotchaResultRelicText->gameObject().activeInHierarchy();
    // Each pair starting with a string makes the braces a JSON object. Both arms of the "result"
    // choice are wrapped as json because a bare nullptr beside a std::string would be converted to
    // a string built from a null pointer.
    return {{"boxes", RelicStat::relicBoxCount},
            {"gotchaCount", manager->gotchaTryCount},
            {"levels", std::move(levels)},
            {"open", Shown(ui->relicShopPanel)},
            {"notice", Shown(ui->noticeImage)},
            {"healPet", Shown(ui->healPet)},
            {"timeReward", Shown(ui->timeRewardButton)},
            {"labels", std::move(labels)},
            {"boxCountText", TextOf(ui->relicBoxCountText)},
            {"result", resultShown ? nlohmann::json(TextOf(ui->gotchaResultRelicText))
                                   : nlohmann::json(nullptr)},
            {"info", std::move(info)}};
}

}  // namespace

void InstallRelicShopBindings(engine::Runtime& rt) {
    engine::Bindings& bindings = rt.bindings();
    // One name stands for the whole set, so a second call does nothing. A new binding must be
    // added below this check together with the others, and this name must not be bound elsewhere
    // first.
    if (bindings.Has("RelicShopManager::OpenRelicShopPanel")) {
        return;
    }
    using M = RelicShopManager;
    bindings.Bind("RelicShopManager::OpenRelicShopPanel", &M::OpenRelicShopPanel);
    bindings.Bind("RelicShopManager::CloseRelicShopPanel", &M::CloseRelicShopPanel);
    bindings.Bind("RelicShopManager::DoGetCha", &M::DoGetCha);
    bindings.Bind("RelicShopManager::CloseRelicDataPanel", &M::CloseRelicDataPanel);
    BindFlagMethod(bindings, "RelicShopManager::ChangeQuitButton", &M::ChangeQuitButton);
    BindFlagMethod(bindings, "RelicShopManager::ChangeGotchaButton", &M::ChangeGotchaButton);
    // The relic slots pass their own index.
    for (int i = 0; i < UI::kRelicCount; ++i) {
        // The index is part of the name, so each slot gets its own entry, from "(0)" up to
        // kRelicCount - 1. The lambda copies i because it runs long after the loop has ended. It
        // returns false when the component isn't a RelicShopManager.
        bindings.Register("RelicShopManager::OpenRelicDataPanel(" + std::to_string(i) + ")",
                          [i](engine::Component& c) {
                              auto* manager = dynamic_cast<M*>(&c);
                              if (manager != nullptr) {
                                  manager->OpenRelicDataPanel(i);
                              }
                              return manager != nullptr;
                          });
    }
    bindings.Bind("RelicGotchaResultImage::ClickPanel", &RelicGotchaResultImage::ClickPanel);
}

void AddLobbyRelicShopPanel(engine::Runtime& rt) {
    // Comes first so that the names are bound before any control below refers to them.
    InstallRelicShopBindings(rt);
    // The widget manager before the shop: it hides the pictures and the pet
    // at its set-up, then the shop shows what the owned relics call for. The
    // build runs their set-ups once every widget below is wired.
    engine::GameObject& managers = rt.CreateObject("RelicShopManager");
    auto& ui = managers.AddComponent<UI>();
    auto& manager = managers.AddComponent<RelicShopManager>();
    AddShopButton(rt, manager, ui);
    AddRelicFollowers(rt, ui);
    AddPanel(rt, manager, ui);
    AddOpening(rt, ui);
}

void AddRelicShopSection(engine::ScriptDriver& driver) {
    // Hands over the function, not its result, so the values are read when the driver calls it.
    driver.AddDumpSection("relicShop", RelicShopState);
}

}  // namespace dw::scenes
