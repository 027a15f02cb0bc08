#include "content/ShellSetup.h"

#include "content/PlaceholderLooks.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/AnimatorSystem.h"
#include "engine/DeviceLanguage.h"
#include "engine/Graphics.h"
#include "engine/ResourceStore.h"
#include "engine/Runtime.h"
#include "engine/SpriteLooks.h"
#include "game/shell/Camel.h"
#include "game/shell/DebugSceneSwitcher.h"
#include "game/shell/LanguageSelector.h"
#include "game/shell/PopUpPanelEffect.h"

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

// The lobby backdrop's placeholder art, beside the game's common table.
constexpr LookRow kShellLooks[] = {
    {"Desert", engine::LookShape::Rect, 0xE3C58C, "", 14, 9},
    {"LobbyPyramid", engine::LookShape::Triangle, 0xD9B266, "", 5, 6},
    {"PyramidEnterance", engine::LookShape::RoundedRect, 0xFFE08A, "", 1.1f, 1.4f},
    {"Camel", engine::LookShape::RoundedRect, 0xC19A6B, "Camel", 2.2f, 1.6f},
    {"Cloud1", engine::LookShape::RoundedRect, 0xFFFFFF, "", 3, 1.2f},
    {"Cloud2", engine::LookShape::RoundedRect, 0xF4F7FB, "", 2.4f, 0.9f},
    {"Cloud3", engine::LookShape::RoundedRect, 0xEEF2F8, "", 3.6f, 1.4f},
    {"Cloud4", engine::LookShape::Circle, 0xFFFFFF, "", 1.6f, 1.1f},
    {"Cloud5", engine::LookShape::RoundedRect, 0xE8EEF6, "", 4.2f, 1.3f},
    {"Cloud6", engine::LookShape::Circle, 0xF8FAFC, "", 2.2f, 1.2f},
    {"Cloud7", engine::LookShape::RoundedRect, 0xF0F0F5, "", 2.8f, 1},
};

engine::Color FromRgb(std::uint32_t rgb) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
            static_cast<float>((rgb >> 8) & 0xFF) / 255.0f, static_cast<float>(rgb & 0xFF) / 255.0f,
            1};
}

// The camel stands idle; its meal ends with the event that calls
// FinishEating.
engine::AnimatorController CamelController() {
    constexpr float kEatingSeconds = 3;
    return {.name = "Camel",
            .defaultState = "Idle",
            .states = {{.name = "Idle", .length = 1, .loop = true, .events = {}},
                       {.name = "Eating",
                        .length = kEatingSeconds,
                        .loop = false,
                        .events = {{kEatingSeconds, "FinishEating"}}}},
            .transitions = {}};
}

}  // namespace

void InstallShell(engine::Runtime& runtime) {
    auto* store = runtime.GetSystem<engine::ResourceStore>();
    if (!store) {
        store = &runtime.AddSystem(std::make_unique<engine::ResourceStore>());
    }
    store->AddText(std::string(LanguageSelector::kResourceName), std::string(LocalTextXml()));
    if (!runtime.GetSystem<engine::DeviceLanguage>()) {
        runtime.AddSystem(std::make_unique<engine::DeviceLanguage>());
    }

    engine::SpriteLooks& looks = engine::Graphics::Of(runtime).looks();
    AddPlaceholderLooks(looks);
    for (const LookRow& row : kShellLooks) {
        looks.Add(std::string(row.sprite),
                  {row.shape, FromRgb(row.rgb), std::string(row.label), {row.width, row.height}});
    }
    engine::AnimatorSystem::Of(runtime).Register(CamelController());

    engine::Bindings& bindings = runtime.bindings();
    if (!bindings.Has("Camel::FinishEating")) {
        bindings.Bind("Camel::FinishEating", &Camel::FinishEating);
        bindings.Bind("PopUpPanelEffect::DoCloseAnim", &PopUpPanelEffect::DoCloseAnim);
        bindings.Bind("DebugSceneSwitcher::GoToLoby", &DebugSceneSwitcher::GoToLoby);
        bindings.Bind("DebugSceneSwitcher::GoToGame", &DebugSceneSwitcher::GoToGame);
        bindings.Bind("DebugSceneSwitcher::GoToInfinityGame",
                      &DebugSceneSwitcher::GoToInfinityGame);
        bindings.Bind("DebugSceneSwitcher::GoToDemoScene", &DebugSceneSwitcher::GoToDemoScene);
    }
}

std::optional<std::string> SetDeviceLanguage(engine::Runtime& runtime, std::string_view name) {
    const auto language = engine::DeviceLanguage::Parse(name);
    if (!language) {
        return "language takes korean or english";
    }
    InstallShell(runtime);
    runtime.GetSystem<engine::DeviceLanguage>()->SetOverride(*language);
    return std::nullopt;
}

}  // namespace dw
