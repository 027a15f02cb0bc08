#pragma once

#include <string>
#include <string_view>

#include "engine/Math.h"

namespace engine {
class Button;
class Camera;
class Canvas;
class Component;
class GameObject;
class Image;
class RectTransform;
class Runtime;
class Text;
class Transform;
}  // namespace engine

namespace dw {
class DebugSceneSwitcher;
}

namespace dw::scenes {

// Pieces the placeholder scenes share. UI positions are pixels of the
// logical portrait screen (1242 x 2208).

// The scene's main camera at (x, y, -10), tagged "MainCamera".
engine::Camera& AddMainCamera(engine::Runtime& runtime, engine::Vec2 position, float size);
// A root overlay canvas covering the screen.
engine::Canvas& AddScreenCanvas(engine::Runtime& runtime, std::string name, int sortingOrder);

// A UI object under `parent` hanging at the anchor point `anchor`
// (fractions of the parent), offset by `position`, of `size`.
engine::RectTransform& AddRect(engine::Runtime& runtime, std::string name,
                               engine::Transform& parent, engine::Vec2 anchor,
                               engine::Vec2 position, engine::Vec2 size);
// A UI object stretched over the whole of its parent.
engine::RectTransform& AddStretchedRect(engine::Runtime& runtime, std::string name,
                                        engine::Transform& parent);

engine::Text& AddLabel(engine::Runtime& runtime, std::string name, engine::Transform& parent,
                       engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size,
                       std::string text, int fontSize);
// A button with a caption whose click calls "Class::Method" on `target`
// (nothing without a target).
engine::Button& AddButton(engine::Runtime& runtime, std::string name, engine::Transform& parent,
                          engine::Vec2 anchor, engine::Vec2 position, std::string caption,
                          engine::Component* target = nullptr, std::string qualifiedMethod = {});

// What both game scenes hold of the shell: camera, sound player, the
// option and bag buttons with their locks, a mode caption and the way back.
void AddGameSceneShell(engine::Runtime& runtime);

// The scene's developer shortcut to the other scenes (keys 1, 2, 3 and D),
// also the target of the debug buttons.
DebugSceneSwitcher& AddDebugSceneSwitcher(engine::Runtime& runtime);

}  // namespace dw::scenes
