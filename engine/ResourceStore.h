#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/EngineSystem.h"

namespace engine {

class Runtime;

// Text resources loaded by name, the way a game asks for a bundled asset:
// first the texts compiled into the program, then each added folder, where
// the name may carry one of the usual extensions (.xml, .txt, .json).
class ResourceStore : public EngineSystem {
public:
    void AddText(std::string name, std::string text);
    void AddDirectory(std::filesystem::path directory);
    // nullopt when no source holds the name (not logged: the caller knows
    // whether that is an error).
    std::optional<std::string> LoadText(std::string_view name) const;

    // Through the runtime's store; nullopt when it has none.
    static std::optional<std::string> Load(const Runtime& runtime, std::string_view name);

private:
    std::vector<std::pair<std::string, std::string>> texts_;
    std::vector<std::filesystem::path> directories_;
};

}  // namespace engine
