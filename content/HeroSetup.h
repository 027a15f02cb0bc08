#pragma once

namespace engine {
class Runtime;
class ScriptDriver;
}  // namespace engine

namespace dw {

// The hero's share of the project settings: the placeholder looks of the
// hero's sprite sets and hit feedback, the hero's animator table, and the
// joystick's and the death's entries in the binding table. Safe to call more
// than once.
void InstallHero(engine::Runtime& runtime);

// The headless driver's `stick DIR S`: presses the joystick area, drags
// toward DIR (Left, Right, Up, Down, LeftDown, RightDown, LeftUp, RightUp),
// runs S seconds of frames, then releases (the release is applied with the
// next frame).
void AddStickCommand(engine::Runtime& runtime, engine::ScriptDriver& driver);

}  // namespace dw
