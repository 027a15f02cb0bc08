#pragma once

#include "engine/Ref.h"
#include "game/shell/TutorialAction.h"

namespace engine {
class Canvas;
class Renderer;
}  // namespace engine

namespace dw {

// The lobby tutorial's first step: the pyramid and what lies around it are
// raised above the overlay so that only the pyramid takes the tap. The step
// ends when the scene posts (the pyramid's trigger).
class PyramidClickAction : public TutorialAction {
public:
    engine::Ref<engine::Renderer> pyramid;
    engine::Ref<engine::Renderer> pyramidEffect;
    engine::Ref<engine::Renderer> somthingDangerous;
    engine::Ref<engine::Canvas> mapSelectionCavas;

    void InitOnce() override {}
    void Init() override;
    void Reset() override {}
};

}  // namespace dw
