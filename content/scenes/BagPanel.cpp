/*
 * Builds the bag window of a game scene and lets the headless dump read it back. AddBagPanel binds
 * the handler names, puts both managers on one object, sets the minimap's colours, then has
 * AddWidgets create the window and hand the managers references to its parts. Clicks travel by
 * name through the runtime's bindings to BagManager, so the bindings are installed before any
 * button names them. BagState takes no arguments and finds the managers through their static
 * instances, so it can be registered apart from the panel.
 */
#include "content/scenes/BagPanel.h"

#include "content/Captions.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "content/scenes/SceneParts.h"
#include "engine/Bindings.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/ScriptDriver.h"
#include "engine/Text.h"
#include "game/progression/BagManager.h"
#include "game/progression/BagUIManager.h"
#include "game/shell/PopUpPanelEffect.h"

namespace dw::scenes {
namespace {

// Widget positions below are offsets from the window's centre, so x must stay within 500 and y
// within 750 either way; the last row of the take, at y -650, leaves 100 to the bottom edge.
constexpr engine::Vec2 kWindowSize{1000, 1500};
// Above the game's canvases and the option panel's, under the result panel.
constexpr int kPanelOrder = 44;
// The minimap's box; the grid is stretched to fill it.
constexpr float kMapSide = 760;

// One row of the take: an icon and its count-up label.
engine::Text& AddTakeEntry(engine::Runtime& rt, engine::Transform& root, const std::string& kind,
                           engine::Vec2 position) {
    // The kind serves both as part of the object names and as the sprite's name: "Gold" gives
    // BagGoldIcon, BagGoldText and the sprite Gold. A new kind therefore needs a sprite called
    // exactly that.
    AddCentredPicture(rt, "Bag" + kind + "Icon", root, position, {70, 70}, kind);
    // The label's centre is 130 to the right of the icon's. Being 170 wide it starts at 45, which
    // leaves a gap of 10 after the icon's half width of 35.
    engine::Text& label = AddLabel(rt, "Bag" + kind + "Text", root, {0.5f, 0.5f},
                                   {position.x + 130, position.y}, {170, 70}, "0", 48);
    // Left alignment keeps the first digit beside the icon while the number grows longer.
    label.alignment = engine::TextAnchor::MiddleLeft;
    return label;
}

// Both managers must exist already: the buttons are bound to the manager, and the references to
// the finished widgets are stored in the two of them.
void AddWidgets(engine::Runtime& rt, BagManager& manager, BagUIManager& ui) {
    const ShadedWindow popUp =
        AddShadedWindow(rt, {"BagCanvas", "BagPanel", "BagWindow"}, kPanelOrder, kWindowSize);
    engine::Transform& root = popUp.window->transform();
    PopUpPanelEffect& effect = AddPopUpEffect(popUp);
    manager.popUpPanelEffect = effect.RefTo(&effect);

    AddLabel(rt, "BagTitle", root, {0.5f, 0.5f}, {0, 650}, {600, 110}, Captions::Of(rt, "Bag"), 72)
        .outlineWidth = 3;
    // The second sprite is the one the button is built with just below, so the two names have to
    // stay the same.
    ui.quitButtonSprites = {"ButtonPressed", "CloseButton"};
    engine::Button& quit = AddPictureButton(rt, "BagCloseButton", root, {410, 660}, {130, 130},
                                            "CloseButton", Captions::Of(rt, "CloseMark"), 52);
    // Handlers are looked up by these strings, which must match the names in InstallBagBindings
    // letter for letter.
    quit.onClick.AddBinding(manager, "BagManager::CloseBagPanel");
    AddHoldLook(quit, manager, "BagManager::ChangeBagButton");

    // Texture row 0 is the map's top row and a texture's row 0 is drawn at
    // the bottom, so the image is flipped upside down.
    engine::Image& map = AddCentredPicture(rt, "BagMap", root, {0, 170}, {kMapSide, kMapSide}, "");
    // White is the neutral tint: the map's pixels show in their own colours.
    map.SetColor(engine::Color::white());
    map.raycastTarget = false;
    map.transform().SetLocalScale({1, -1, 1});
    AddCentredPicture(rt, "BagStonePlateIcon", root, {-90, -270}, {80, 80}, "StonePlate");
    engine::Text& plates =
        AddLabel(rt, "BagStonePlateText", root, {0.5f, 0.5f}, {40, -270}, {200, 80}, "0/0", 52);

    // The take in two columns of four: money and keys, then jewels.
    engine::Text& gold = AddTakeEntry(rt, root, "Gold", {-380, -380});
    engine::Text& diamond = AddTakeEntry(rt, root, "Diamond", {-380, -470});
    engine::Text& key = AddTakeEntry(rt, root, "GoldKey", {-380, -560});
    engine::Text& opal = AddTakeEntry(rt, root, "Opal", {-380, -650});
    engine::Text& ruby = AddTakeEntry(rt, root, "Ruby", {80, -380});
    engine::Text& emerald = AddTakeEntry(rt, root, "Emerald", {80, -470});
    engine::Text& sapphire = AddTakeEntry(rt, root, "Sapphire", {80, -560});
    engine::Text& amethyst = AddTakeEntry(rt, root, "Amethyst", {80, -650});

    // The shade is handed over as the panel, while the widgets hang under the window.
    ui.bagPanel = popUp.shade->gameObject().ref();
    ui.mapImage = map.RefTo(&map);
    // AddPictureButton returns only the button, so its image is fetched from the same object;
    // without one the reference stays unset.
    if (auto* quitImage = quit.gameObject().GetComponent<engine::Image>()) {
        ui.quitButtonImage = quitImage->RefTo(quitImage);
    }
    // Each label is paired with its field by hand; a mix-up here would still compile and show one
    // kind's count beside another's icon.
    ui.stonePlateText = plates.RefTo(&plates);
    ui.goldText = gold.RefTo(&gold);
    ui.diamondText = diamond.RefTo(&diamond);
    ui.goldKeyText = key.RefTo(&key);
    ui.rubyText = ruby.RefTo(&ruby);
    ui.emeraldText = emerald.RefTo(&emerald);
    ui.sapphireText = sapphire.RefTo(&sapphire);
    ui.amethystText = amethyst.RefTo(&amethyst);
    ui.opalText = opal.RefTo(&opal);
}

// Packs a colour as 0xRRGGBBAA: the boss colour {220, 40, 40, 255} becomes 0xDC2828FF. Each
// channel is widened before its shift, because a red of 128 or more shifted by 24 would overflow a
// signed int.
std::uint32_t Packed(engine::Color32 c) {
    return (std::uint32_t{c.r} << 24) | (std::uint32_t{c.g} << 16) | (std::uint32_t{c.b} << 8) |
           std::uint32_t{c.a};
}

// Gives a JSON null unless both managers are present, so the dump also works in scenes without a
// bag.
nlohmann::json BagState() {
    const BagManager* manager = BagManager::instance.Get();
    const BagUIManager* ui = BagUIManager::instance.Get();
    if (manager == nullptr || ui == nullptr) {
        return nullptr;
    }
    nlohmann::json map = nullptr;
    // Without a texture the map stays null, while the rest of the section is still reported.
    if (const engine::Texture2D* texture = manager->texture().get()) {
        nlohmann::json rows = nlohmann::json::array();
        for (int r = 0; r < texture->height(); ++r) {
            std::vector<std::uint32_t> row;
            row.reserve(static_cast<std::size_t>(texture->width()));
            for (int c = 0; c < texture->width(); ++c) {
                // GetPixel takes the column first. Texture row 0 is already the map's top row, so
                // no flip is needed here, unlike for the image on screen.
                row.push_back(Packed(texture->GetPixel(c, r)));
            }
            rows.push_back(std::move(row));
        }
        map = {
            {"width", texture->width()}, {"height", texture->height()}, {"rows", std::move(rows)}};
    }
    // The take is read from the labels' current text, not from the counts behind them. The nested
    // lists become JSON objects because their entries are pairs that start with a string.
    return {{"open", ui->IsBagPanelOpened()},
            {"plates", LabelText(ui->stonePlateText)},
            {"take",
             {{"gold", LabelText(ui->goldText)},
              {"diamond", LabelText(ui->diamondText)},
              {"goldKey", LabelText(ui->goldKeyText)},
              {"ruby", LabelText(ui->rubyText)},
              {"emerald", LabelText(ui->emeraldText)},
              {"sapphire", LabelText(ui->sapphireText)},
              {"amethyst", LabelText(ui->amethystText)},
              {"opal", LabelText(ui->opalText)}}},
            {"colors",
             {{"player", Packed(manager->playerColor)},
              {"boss", Packed(manager->bossColor)},
              {"noVisible", Packed(manager->noVisibleColor)},
              {"noBreak", Packed(manager->noBreakColor)},
              {"water", Packed(manager->waterColor)},
              {"item", Packed(manager->itemColor)},
              {"stonePlate", Packed(manager->stonePlateColor)},
              {"empty", Packed(manager->emptyColor)}}},
            {"map", std::move(map)}};
}

}  // namespace

// Registers the function rather than a snapshot, so this may be called before a bag exists.
void AddBagSection(engine::ScriptDriver& driver) {
    driver.AddDumpSection("bag", BagState);
}

// May be called repeatedly: the first name stands for all three, so a further binding belongs
// after the check, and binding OpenBagPanel alone elsewhere would leave the other two out.
void InstallBagBindings(engine::Runtime& rt) {
    engine::Bindings& bindings = rt.bindings();
    if (bindings.Has("BagManager::OpenBagPanel")) {
        return;
    }
    bindings.Bind("BagManager::OpenBagPanel", &BagManager::OpenBagPanel);
    bindings.Bind("BagManager::CloseBagPanel", &BagManager::CloseBagPanel);
    BindFlagMethod(bindings, "BagManager::ChangeBagButton", &BagManager::ChangeBagButton);
}

void AddBagPanel(engine::Runtime& rt) {
    InstallBagBindings(rt);
    engine::GameObject& managers = rt.CreateObject("BagManager");
    auto& ui = managers.AddComponent<BagUIManager>();
    auto& manager = managers.AddComponent<BagManager>();
    // Rock, walls and monsters that can be dug or fought stay dark; what the
    // player looks for stands out.
    manager.playerColor = {255, 255, 255, 255};
    manager.bossColor = {220, 40, 40, 255};
    manager.noVisibleColor = {70, 52, 36, 255};
    manager.noBreakColor = {120, 120, 130, 255};
    manager.waterColor = {60, 140, 230, 255};
    manager.itemColor = {255, 210, 40, 255};
    manager.stonePlateColor = {80, 230, 120, 255};
    manager.emptyColor = {200, 170, 120, 255};
    AddWidgets(rt, manager, ui);
    // The button belongs to the shell, so the shell must be built first. If it is not found, the
    // panel is still complete but nothing here opens it.
    if (engine::GameObject* bag = rt.Find("BagButton")) {
        if (auto* button = bag->GetComponent<engine::Button>()) {
            button->onClick.AddBinding(manager, "BagManager::OpenBagPanel");
        }
    }
}

}  // namespace dw::scenes
