#pragma once

#include <functional>
#include <string>

namespace engine {

class GameObject;

// An object template, standing in for an editor prefab: a name, whether
// copies start active, and a builder that adds the copy's components and
// children. Copies run no hook while their build is under way.
struct Template {
    std::string name;
    bool active = false;
    std::function<void(GameObject&)> build;
};

}  // namespace engine
