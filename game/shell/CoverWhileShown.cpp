#include "game/shell/CoverWhileShown.h"

#include "engine/Runtime.h"

namespace dw {

void CoverWhileShown::OnEnable() {
    for (const std::string& name : covered) {
        // Find only answers active objects: one already away stays away.
        if (engine::GameObject* object = runtime().Find(name)) {
            hidden_.push_back(object->ref());
            object->SetActive(false);
        }
    }
}

void CoverWhileShown::OnDisable() {
    for (engine::Ref<engine::GameObject>& object : hidden_) {
        if (engine::GameObject* alive = object.Get()) {
            alive->SetActive(true);
        }
    }
    hidden_.clear();
}

}  // namespace dw
