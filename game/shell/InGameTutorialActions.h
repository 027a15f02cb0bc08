#pragma once

#include <string>
#include <vector>

#include "engine/Ref.h"
#include "game/shell/TutorialAction.h"
#include "game/world/Position.h"

namespace engine {
class Button;
class Canvas;
class GameObject;
class Renderer;
}  // namespace engine

namespace dw {

// The in-game tutorial's ten steps, shown in this order. `bagSr` is the bag
// button's drawn object (its renderers and canvas), `bagCanvas` the bag
// panel's canvas. Steps 1, 6, 8 and
// 9 end by themselves after a wait on the game's time; the others end when
// a trigger or a world object of the tutorial map posts.

// The option and bag buttons locked; the start reported.
class InGameTutorialAction1 : public TutorialAction {
public:
    static constexpr float kWaitSeconds = 2.5f;
    engine::Ref<engine::GameObject> tutorialCanvas;
    engine::Ref<engine::Button> optionButton;
    engine::Ref<engine::Button> bagButton;

    void InitOnce() override {}
    void Init() override;
    void Reset() override {}
};

// Hiding the step takes the unit on its cell off the map, unsaved.
class InGameTutorialAction2 : public TutorialAction {
public:
    // The stone between the first corridor and the way down.
    static constexpr int kColumn = 1;
    static constexpr int kRow = 2;
    engine::Ref<engine::GameObject> tutorialCanvas;
    std::vector<Position> stone;

    void InitOnce() override {}
    void Init() override;
    void Reset() override;
};

// The bag lesson: the bag button alone usable and raised, the hero stopped.
class InGameTutorialAction3 : public TutorialAction {
public:
    engine::Ref<engine::Canvas> bagCanvas;
    engine::Ref<engine::GameObject> bagSr;
    engine::Ref<engine::Button> bagButton;
    engine::Ref<engine::GameObject> tutorialCanvas;

    void InitOnce() override {}
    void Init() override;
    void Reset() override;
};

class InGameTutorialAction4 : public TutorialAction {
public:
    engine::Ref<engine::Canvas> bagCanvas;
    engine::Ref<engine::GameObject> bagSr;
    engine::Ref<engine::GameObject> tutorialCanvas;

    void InitOnce() override {}
    void Init() override;
    void Reset() override {}
};

// The bag lowered again; the first checkpoint reported.
class InGameTutorialAction5 : public TutorialAction {
public:
    engine::Ref<engine::Canvas> bagCanvas;
    engine::Ref<engine::GameObject> bagSr;
    engine::Ref<engine::GameObject> tutorialCanvas;
    // Where the bag's button and panel go back to, unless the scene draws
    // them on other layers.
    std::string lowerSrLayer = "UI";
    std::string lowerCanvasLayer = "UnderUI2";

    void InitOnce() override {}
    void Init() override;
    void Reset() override {}
};

class InGameTutorialAction6 : public TutorialAction {
public:
    static constexpr float kWaitSeconds = 2.5f;
    void InitOnce() override {}
    void Init() override;
    void Reset() override {}
};

class InGameTutorialAction7 : public TutorialAction {
public:
    // The stone between the spring's corridor and the plates.
    static constexpr int kColumn = 7;
    static constexpr int kRow = 5;
    std::vector<Position> stone;

    void InitOnce() override {}
    void Init() override;
    void Reset() override;
};

class InGameTutorialAction8 : public TutorialAction {
public:
    static constexpr float kWaitSeconds = 2;
    void InitOnce() override {}
    void Init() override;
    void Reset() override {}
};

// Its wait also reports the second checkpoint, right after posting.
class InGameTutorialAction9 : public TutorialAction {
public:
    static constexpr float kWaitSeconds = 2.5f;
    void InitOnce() override {}
    void Init() override;
    void Reset() override {}
};

// The last step: ends when the tutorial map's stone plate is taken.
class InGameTutorialAction10 : public TutorialAction {
public:
    void InitOnce() override {}
    void Init() override {}
    void Reset() override {}
};

}  // namespace dw
