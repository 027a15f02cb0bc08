/*
 * Builds the strip across the top of the lobby screen that shows two money totals, and reports the
 * same two labels to the state dump. The builder makes the canvas, bar and labels first, then
 * hands references to them to the widget manager. The dump function reaches the labels later
 * through that manager's static instance, so it needs no pointer of its own.
 */
#include "content/scenes/LobbyTopMoneyPanel.h"

#include "content/scenes/SceneParts.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/ScriptDriver.h"
#include "engine/Text.h"
#include "game/progression/TopPanelMoneyManager.h"
#include "game/progression/TopPanelMoneyUIManager.h"

namespace dw::scenes {
namespace {

// Over the lobby's pop-up panels (22), under the endless mode's new-skill
// pop-up (24).
constexpr int kBarOrder = 23;
constexpr float kBarHeight = 150;

// The x offset is the icon's centre from the bar's middle. For gold at -470 the icon spans -512 to
// -428, and the 300-wide label centred on -260 begins at -410, leaving a gap of 18.
engine::Text& AddTotal(engine::Runtime& rt, const std::string& name, engine::Transform& bar,
                       float x, const std::string& icon) {
    engine::Image& picture = AddCentredPicture(rt, name + "Icon", bar, {x, 0}, {84, 84}, icon);
    picture.raycastTarget = false;
    engine::Text& label =
        AddLabel(rt, name + "Text", bar, {0.5f, 0.5f}, {x + 210, 0}, {300, 110}, "0", 60);
    label.alignment = engine::TextAnchor::MiddleLeft;
    label.outlineWidth = 3;
    return label;
}

nlohmann::json TopMoneyState() {
    const TopPanelMoneyUIManager* ui = TopPanelMoneyUIManager::instance.Get();
    if (ui == nullptr) {
        return nullptr;
    }
    // A label that is gone reads as an empty string, so both keys are present whenever the manager
    // exists.
    auto text = [](const engine::Ref<engine::Text>& label) {
        const engine::Text* t = label.Get();
        return t != nullptr ? t->text() : std::string();
    };
    return {{"gold", text(ui->goldText)}, {"diamond", text(ui->diamondText)}};
}

}  // namespace

void AddTopMoneySection(engine::ScriptDriver& driver) {
    driver.AddDumpSection("topMoney", TopMoneyState);
}

engine::Text& AddLobbyTopMoneyPanel(engine::Runtime& rt) {
    engine::Canvas& canvas = AddScreenCanvas(rt, "TopPanelCanvas", kBarOrder);
    // Anchored to the screen's top centre, with the bar's own centre 75 down, half its height, so
    // its upper edge meets the screen's.
    engine::RectTransform& bar = AddRect(rt, "TopMoneyPanel", canvas.transform(), {0.5f, 1},
                                         {0, -kBarHeight / 2}, {1242, kBarHeight});
    auto& back = bar.gameObject().AddComponent<engine::Image>();
    back.SetColor({0, 0, 0, 0.45f});
    back.raycastTarget = false;
    engine::Text& gold = AddTotal(rt, "TopGold", bar.transform(), -470, "Gold");
    engine::Text& diamond = AddTotal(rt, "TopDiamond", bar.transform(), 90, "Diamond");

    // The widget manager first: the logic writes the totals when created.
    engine::GameObject& managers = rt.CreateObject("TopPanelMoneyManager");
    auto& ui = managers.AddComponent<TopPanelMoneyUIManager>();
    ui.goldText = gold.RefTo(&gold);
    ui.diamondText = diamond.RefTo(&diamond);
    managers.AddComponent<TopPanelMoneyManager>();
    return gold;
}

}  // namespace dw::scenes
