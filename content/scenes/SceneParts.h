#pragma once

#include <string>
#include <string_view>

#include "engine/Bindings.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class BackKeyHandler;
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
class PopUpPanelEffect;
}  // namespace dw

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

// A picture hanging from the centre of `parent`, offset by `position`.
engine::Image& AddCentredPicture(engine::Runtime& runtime, std::string name,
                                 engine::Transform& parent, engine::Vec2 position,
                                 engine::Vec2 size, std::string sprite);
// A centred picture that is a button, with a black caption over the whole
// of it; the caller wires its events.
engine::Button& AddPictureButton(engine::Runtime& runtime, std::string name,
                                 engine::Transform& parent, engine::Vec2 position,
                                 engine::Vec2 size, std::string sprite, std::string caption,
                                 int fontSize);
// The press and release of `button` call "Class::Method(true)" and
// "Class::Method(false)" on `target`, or the other way round when the held
// look is the false one.
void AddHoldLook(engine::Button& button, engine::Component& target,
                 const std::string& qualifiedMethod, bool valueWhileHeld = true);

// A panel's names: its canvas, the shade over the whole screen that takes
// the touches meant for what lies beneath, and the window on the shade.
struct PanelNames {
    std::string canvas;
    std::string shade;
    std::string window;
};
struct ShadedWindow {
    engine::RectTransform* shade;
    engine::Image* window;
};
// A screen canvas at `sortingOrder` holding the shade and, at its centre,
// the "PopUpPanel" window of `size`.
ShadedWindow AddShadedWindow(engine::Runtime& runtime, const PanelNames& names, int sortingOrder,
                             engine::Vec2 size);
// The window's opening and closing animation; its close hides the shade.
PopUpPanelEffect& AddPopUpEffect(const ShadedWindow& panel);
// A shaded window with its pop-up animation, named `prefix` + "Canvas",
// "Panel" and "Window", with its title (`prefix` + "Title") at the top and
// the round close button (`prefix` + "CloseButton") at its top-right
// corner: the button's click and the back key call `closeMethod` on
// `manager`, its press and release `holdMethod` with true and false.
struct TitledPopUp {
    ShadedWindow window;
    PopUpPanelEffect* effect;
    engine::Button* close;
};
TitledPopUp AddTitledPopUp(engine::Runtime& runtime, const std::string& prefix, int sortingOrder,
                           engine::Vec2 size, std::string title, engine::Component& manager,
                           const std::string& closeMethod, const std::string& holdMethod);

// Puts a panel under the back key while `panel` is shown: the key calls
// "Class::Method" on `target` (its close), or without a target the panel
// holds the key and nothing beneath it hears it. Every panel that can be
// open in a scene gets one such line.
engine::BackKeyHandler& AddBackKey(engine::GameObject& panel, engine::Component* target = nullptr,
                                   std::string qualifiedMethod = {});

// Binds "Class::Method(true)" and "Class::Method(false)" to a method of T
// taking the flag, for scene data that cannot pass arguments.
template <class T>
void BindFlagMethod(engine::Bindings& bindings, const std::string& qualifiedMethod,
                    void (T::*method)(bool)) {
    for (const bool value : {true, false}) {
        bindings.Register(qualifiedMethod + (value ? "(true)" : "(false)"),
                          [method, value](engine::Component& c) {
                              auto* target = dynamic_cast<T*>(&c);
                              if (target != nullptr) {
                                  (target->*method)(value);
                              }
                              return target != nullptr;
                          });
    }
}

// How far below the screen's top the map-name banner's centre hangs: under
// the mode caption, the gauges, the option and bag buttons (and the endless
// metres), so it never covers them.
inline constexpr float kMapNameBannerY = -660;
// The text a label shows, or "" when it is gone (state dumps).
std::string LabelText(const engine::Ref<engine::Text>& label);

// What both game scenes hold of the shell: camera, sound player, the
// option and bag buttons with their locks, a mode caption and the way back.
void AddGameSceneShell(engine::Runtime& runtime);

// The scene's developer shortcut to the other scenes (keys 1, 2, 3 and D),
// also the target of the debug buttons.
DebugSceneSwitcher& AddDebugSceneSwitcher(engine::Runtime& runtime);

}  // namespace dw::scenes
