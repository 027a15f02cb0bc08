#pragma once

#include <string>
#include <string_view>

#include "engine/Math.h"

namespace engine {
class GameObject;
class Runtime;
class Transform;
}  // namespace engine

namespace dw::scenes {

// Pieces both tutorials' scenes share.

// The object named `name` at `root` or anywhere below it, shown or hidden.
engine::GameObject* FindInside(engine::GameObject* root, std::string_view name);
// FindInside from the active root object `rootName`.
engine::GameObject* FindInside(engine::Runtime& runtime, std::string_view rootName,
                               std::string_view name);

struct TutorialFrame {
    engine::GameObject* steps;    // the steps' parent, hidden until a step shows
    engine::GameObject* overlay;  // the dark overlay over the screen
};
// The steps' parent under `parent` (or at the root) and, inside it, the
// overlay: a screen canvas at `overlayOrder` whose shade takes every touch
// that nothing raised above it takes. The scene's buttons sort below that
// order and its panels above it, so a panel the player opened stays usable
// while the buttons that are not the step's target are covered.
TutorialFrame AddTutorialFrame(engine::Runtime& runtime, std::string name,
                               engine::Transform* parent, int overlayOrder);

// A step object under the steps' parent, hidden; its bubble is drawn on a
// canvas of its own at `bubbleOrder` on the raised layer, above whatever a
// step raised.
engine::GameObject& AddStepObject(engine::Runtime& runtime, const TutorialFrame& frame,
                                  std::string name, int bubbleOrder);

// A bubble on a step: the grown background (the returned object, which
// carries the bubble component) and, beside it so that it is not stretched
// with it, the empty label the text is typed into. `position` is the
// bubble's centre from the screen's centre; `baseSize` times the bubble's
// target scale is its shown size.
struct BubbleParts {
    engine::GameObject* bubble;
    engine::GameObject* label;
};
BubbleParts AddBubbleParts(engine::Runtime& runtime, engine::GameObject& step,
                           engine::Vec2 position, engine::Vec2 baseSize, engine::Vec2 shownSize);

// Puts a tutorial trigger on the button object: its press ends the step
// shown while a tutorial runs. Nothing without an object or a button.
void AddTutorialTrigger(engine::GameObject* button);

// The methods the tutorial's scene data calls by name.
void BindTutorialMethods(engine::Runtime& runtime);

}  // namespace dw::scenes
