/*
 * Fills a runtime with the app shell's systems, looks, camel controller and method bindings, and
 * lets the headless driver override the device language. InstallShell adds a system only where it
 * is absent, so SetDeviceLanguage can call it first and then rely on DeviceLanguage being there.
 * The systems come before the looks, because the looks are built for the language read from the
 * runtime.
 */
#include "content/ShellSetup.h"

#include "content/PlaceholderLooks.h"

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

// The camel stands idle; its meal ends with the event that calls
// FinishEating.
engine::AnimatorController CamelController() {
    // One constant serves as clip length and event time, so FinishEating falls exactly at the end
    // of the meal.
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
    // Runs on every call, also when the store was already there.
    store->AddText(std::string(LanguageSelector::kResourceName), std::string(LocalTextXml()));
    if (!runtime.GetSystem<engine::DeviceLanguage>()) {
        runtime.AddSystem(std::make_unique<engine::DeviceLanguage>());
    }

    engine::SpriteLooks& looks = engine::Graphics::Of(runtime).looks();
    AddPlaceholderLooks(looks, LanguageSelector::LanguageOf(runtime));
    engine::AnimatorSystem::Of(runtime).Register(CamelController());

    engine::Bindings& bindings = runtime.bindings();
    // One name stands for all four: they are bound together, so a new shell binding belongs inside
    // this block.
    if (!bindings.Has("Camel::FinishEating")) {
        bindings.Bind("Camel::FinishEating", &Camel::FinishEating);
        bindings.Bind("PopUpPanelEffect::DoCloseAnim", &PopUpPanelEffect::DoCloseAnim);
        bindings.Bind("DebugSceneSwitcher::GoToLoby", &DebugSceneSwitcher::GoToLoby);
        bindings.Bind("DebugSceneSwitcher::GoToDemoScene", &DebugSceneSwitcher::GoToDemoScene);
    }
}

std::optional<std::string> SetDeviceLanguage(engine::Runtime& runtime, std::string_view name) {
    const auto language = engine::DeviceLanguage::Parse(name);
    // Parsed before anything is installed, so an unknown word leaves the runtime untouched.
    if (!language) {
        return "language takes korean or english";
    }
    InstallShell(runtime);
    // Must follow InstallShell, which adds the system if needed but builds its looks for the
    // language before this override.
    runtime.GetSystem<engine::DeviceLanguage>()->SetOverride(*language);
    // The looks' captions follow the language chosen now.
    AddPlaceholderLooks(engine::Graphics::Of(runtime).looks(),
                        LanguageSelector::LanguageOf(runtime));
    return std::nullopt;
}

}  // namespace dw
