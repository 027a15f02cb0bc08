#include "content/WorldSetup.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Bindings.h"
#include "engine/Graphics.h"
#include "engine/Runtime.h"
#include "engine/SpriteLooks.h"
#include "game/world/MapSelectionManager.h"

namespace dw {
namespace {

struct LookRow {
    std::string_view sprite;
    engine::LookShape shape;
    std::uint32_t rgb;  // 0xRRGGBB
    std::string_view label;
    float width;  // world units
    float height;
};

// Potions hidden in soil are drawn like the pick-ups, a little smaller than
// a cell; the panel's buttons are drawn to their rectangles, so their size
// is nominal. An "Off" look is the button held down: darker.
constexpr LookRow kWorldLooks[] = {
    {"BluePotion", engine::LookShape::RoundedRect, 0x2F6BFF, "BP", 0.45f, 0.55f},
    {"RedPotion", engine::LookShape::RoundedRect, 0xE0303A, "RP", 0.45f, 0.55f},
    {"StagePyramid", engine::LookShape::Triangle, 0xE1C16E, "", 1, 1},
    {"StageArrow", engine::LookShape::Circle, 0xF2D7A0, "", 1, 1},
    {"StageArrowOff", engine::LookShape::Circle, 0xB89A62, "", 1, 1},
    {"StageStart", engine::LookShape::RoundedRect, 0xE6A23C, "", 1, 1},
    {"StageStartOff", engine::LookShape::RoundedRect, 0xA8711F, "", 1, 1},
    {"StageQuit", engine::LookShape::Circle, 0xC0392B, "", 1, 1},
    {"StageQuitOff", engine::LookShape::Circle, 0x7F2119, "", 1, 1},
};

engine::Color FromRgb(std::uint32_t rgb) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
            static_cast<float>((rgb >> 8) & 0xFF) / 255.0f, static_cast<float>(rgb & 0xFF) / 255.0f,
            1};
}

// The press-look handlers take the on/off flag the scene gives each event.
void BindLook(engine::Bindings& bindings, const std::string& name,
              void (MapSelectionManager::*method)(bool)) {
    for (const bool isOn : {true, false}) {
        bindings.Register("MapSelectionManager::" + name + (isOn ? "(true)" : "(false)"),
                          [method, isOn](engine::Component& c) {
                              auto* manager = dynamic_cast<MapSelectionManager*>(&c);
                              if (manager != nullptr) {
                                  (manager->*method)(isOn);
                              }
                              return manager != nullptr;
                          });
    }
}

}  // namespace

void InstallWorld(engine::Runtime& runtime) {
    engine::SpriteLooks& looks = engine::Graphics::Of(runtime).looks();
    for (const LookRow& row : kWorldLooks) {
        looks.Add(std::string(row.sprite),
                  {row.shape, FromRgb(row.rgb), std::string(row.label), {row.width, row.height}});
    }
    engine::Bindings& bindings = runtime.bindings();
    if (bindings.Has("MapSelectionManager::OpenMapSelectionPanel")) {
        return;
    }
    using M = MapSelectionManager;
    bindings.Bind("MapSelectionManager::OpenMapSelectionPanel", &M::OpenMapSelectionPanel);
    bindings.Bind("MapSelectionManager::CloseMapSelectionPanel", &M::CloseMapSelectionPanel);
    bindings.Bind("MapSelectionManager::OnClickPlayButton", &M::OnClickPlayButton);
    bindings.Bind("MapSelectionManager::OnClickNextButton", &M::OnClickNextButton);
    bindings.Bind("MapSelectionManager::OnClickPreButton", &M::OnClickPreButton);
    bindings.Bind("MapSelectionManager::EnterTheInfinityMode", &M::EnterTheInfinityMode);
    BindLook(bindings, "ChangeQuitButton", &M::ChangeQuitButton);
    BindLook(bindings, "ChangePlayButton", &M::ChangePlayButton);
    BindLook(bindings, "ChangeNextButton", &M::ChangeNextButton);
    BindLook(bindings, "ChangePreButton", &M::ChangePreButton);
}

}  // namespace dw
