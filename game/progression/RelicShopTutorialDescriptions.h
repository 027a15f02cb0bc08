#pragma once

#include "engine/Ref.h"
#include "game/shell/TutorialDescription.h"

namespace engine {
class Renderer;
}  // namespace engine

namespace dw {

// The relic shop steps' bubbles, on the game's time.
class RelicBoxTypeDescription : public TutorialDescription {
public:
    engine::Ref<engine::Renderer> sr;
    void ShowInfo() override;
};

class RelicBoxOpenDescription : public TutorialDescription {
public:
    engine::Ref<engine::Renderer> sr;
    void ShowInfo() override;
};

}  // namespace dw
