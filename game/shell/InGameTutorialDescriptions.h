#pragma once

#include "engine/Ref.h"
#include "game/shell/TutorialDescription.h"

namespace engine {
class Renderer;
}  // namespace engine

namespace dw {

// The in-game tutorial's bubbles, one per step but the third. The first two
// pop up on the game's time; the others run while the game is paused (the
// bag lesson pauses it).
class InGameTutorialDescription1 : public TutorialDescription {
public:
    engine::Ref<engine::Renderer> sr;
    void ShowInfo() override;
};

class InGameTutorialDescription2 : public TutorialDescription {
public:
    engine::Ref<engine::Renderer> sr;
    void ShowInfo() override;
};

class InGameTutorialDescription4 : public TutorialDescription {
public:
    engine::Ref<engine::Renderer> sr;
    void ShowInfo() override;
};

class InGameTutorialDescription5 : public TutorialDescription {
public:
    engine::Ref<engine::Renderer> sr;
    void ShowInfo() override;
};

class InGameTutorialDescription6 : public TutorialDescription {
public:
    engine::Ref<engine::Renderer> sr;
    void ShowInfo() override;
};

class InGameTutorialDescription7 : public TutorialDescription {
public:
    engine::Ref<engine::Renderer> sr;
    void ShowInfo() override;
};

class InGameTutorialDescription8 : public TutorialDescription {
public:
    engine::Ref<engine::Renderer> sr;
    void ShowInfo() override;
};

class InGameTutorialDescription9 : public TutorialDescription {
public:
    engine::Ref<engine::Renderer> sr;
    void ShowInfo() override;
};

class InGameTutorialDescription10 : public TutorialDescription {
public:
    engine::Ref<engine::Renderer> sr;
    void ShowInfo() override;
};

}  // namespace dw
