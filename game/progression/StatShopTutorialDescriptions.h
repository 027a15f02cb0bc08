#pragma once

#include "engine/Ref.h"
#include "game/shell/TutorialDescription.h"

namespace engine {
class Renderer;
}  // namespace engine

namespace dw {

// The stat shop steps' bubbles, on the game's time.
class StatTypeDescription : public TutorialDescription {
public:
    engine::Ref<engine::Renderer> sr;
    void ShowInfo() override;
};

class StatUpgradeDescription : public TutorialDescription {
public:
    engine::Ref<engine::Renderer> sr;
    void ShowInfo() override;
};

}  // namespace dw
