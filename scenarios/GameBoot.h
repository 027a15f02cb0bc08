// How tests and benchmarks start the real game headless: a runtime over the
// game's scenes (the caller installs the game), then the boot scene run
// until the lobby is up. What a scenario puts in the store before booting is its own.
#pragma once

#include <cstdint>
#include <memory>

#include "content/scenes/SceneTable.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"

namespace dw::scenario {

inline constexpr double kFrame = 1.0 / 60;
// Build index of the lobby.
inline constexpr int kLobby = 1;

// A runtime's options over the game's scenes; `store` holds what the
// scenario saved before. The caller then installs the game (InstallGame).
inline engine::Runtime::Options GameOptions(std::unique_ptr<engine::PreferenceStore> store =
                                                std::make_unique<engine::MemoryPreferenceStore>(),
                                            std::uint64_t seed = 7) {
    return {.seed = seed, .prefs = std::move(store), .scenes = BuildSceneRegistry()};
}

// Runs frames until the lobby is the active scene, for at most ten seconds
// of the engine's clock; true once it is.
inline bool RunUntilLobby(engine::Runtime& runtime) {
    for (int i = 0; i < 60 * 10; ++i) {
        if (runtime.activeScene().buildIndex == kLobby) {
            return true;
        }
        runtime.Tick(kFrame);
    }
    return runtime.activeScene().buildIndex == kLobby;
}

// Loads the boot scene and runs it into the lobby, then one more frame so
// the lobby's first frame has run; true once in the lobby.
inline bool BootToLobby(engine::Runtime& runtime) {
    runtime.LoadScene(0);
    const bool inLobby = RunUntilLobby(runtime);
    runtime.Tick(kFrame);
    return inLobby;
}

}  // namespace dw::scenario
