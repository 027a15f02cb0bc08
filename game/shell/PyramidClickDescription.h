#pragma once

#include "engine/Ref.h"
#include "game/shell/TutorialDescription.h"

namespace engine {
class Renderer;
}  // namespace engine

namespace dw {

// The pyramid step's bubble, on the game's scaled time.
class PyramidClickDescription : public TutorialDescription {
public:
    engine::Ref<engine::Renderer> sr;

    void ShowInfo() override;
};

}  // namespace dw
