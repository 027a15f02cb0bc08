#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/EngineSystem.h"
#include "engine/Runtime.h"

namespace engine {

// The app's persistent data folder, where game code may keep files (the
// maker library's caches). The app sets it from the data directory; none
// means files are not kept (a run with its store in memory only).
class PersistentDataPath : public EngineSystem {
public:
    std::optional<std::filesystem::path> path;

    static PersistentDataPath& Of(Runtime& runtime) {
        if (auto* installed = runtime.GetSystem<PersistentDataPath>()) {
            return *installed;
        }
        return runtime.AddSystem(std::make_unique<PersistentDataPath>());
    }
};

}  // namespace engine
