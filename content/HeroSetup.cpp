/*
 * Connects the hero and the attack pet to the engine and gives scripts a way to steer. Installing
 * registers both animator controllers and binds the methods called by name for the joystick, the
 * death and the pet's shot. The stick command turns a direction name into a vector and plays a
 * press, a drag and a release through the event system, with frames run in between.
 */
#include "content/HeroSetup.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/HeroClips.h"
#include "content/PetClips.h"
#include "engine/AnimatorSystem.h"
#include "engine/EventSystem.h"
#include "engine/Runtime.h"
#include "engine/ScriptDriver.h"
#include "game/hero/AttackPet.h"
#include "game/hero/PlayerControl.h"
#include "game/hero/PlayerHeath.h"

namespace dw {
namespace {

std::optional<engine::Vec2> StickDirection(std::string_view name) {
    // One over the square root of two, so a diagonal has length 1 like the straight directions and
    // drags equally far.
    constexpr float d = 0.70710678f;
    if (name == "Left") {
        return engine::Vec2{-1, 0};
    }
    if (name == "Right") {
        return engine::Vec2{1, 0};
    }
    if (name == "Up") {
        return engine::Vec2{0, 1};
    }
    if (name == "Down") {
        return engine::Vec2{0, -1};
    }
    if (name == "LeftDown") {
        return engine::Vec2{-d, -d};
    }
    if (name == "RightDown") {
        return engine::Vec2{d, -d};
    }
    if (name == "LeftUp") {
        return engine::Vec2{-d, d};
    }
    if (name == "RightUp") {
        return engine::Vec2{d, d};
    }
    return std::nullopt;
}

}  // namespace

void InstallHero(engine::Runtime& runtime) {
    engine::AnimatorSystem::Of(runtime).Register(HeroAnimatorController());
    engine::AnimatorSystem::Of(runtime).Register(PetAnimatorController());
    engine::Bindings& bindings = runtime.bindings();
    // The first name answers for all five, which are bound together, so a new binding belongs
    // inside this block.
    if (!bindings.Has("PlayerControl::ClickJoyStick")) {
        bindings.Bind("PlayerControl::ClickJoyStick", &PlayerControl::ClickJoyStick);
        bindings.Bind("PlayerControl::StopJoyStick", &PlayerControl::StopJoyStick);
        bindings.Bind("PlayerHeath::DoThingsAfterDie", &PlayerHeath::DoThingsAfterDie);
        bindings.Bind("AttackPet::Shoot", &AttackPet::Shoot);
        bindings.Bind("AttackPet::ReturnToIdle", &AttackPet::ReturnToIdle);
    }
}

void AddStickCommand(engine::Runtime& runtime, engine::ScriptDriver& driver) {
    driver.AddCommand(
        "stick", [&runtime](const std::vector<std::string>& a) -> std::optional<std::string> {
            if (a.size() != 2) {
                return "stick takes DIR SECONDS";
            }
            const auto dir = StickDirection(a[0]);
            if (!dir) {
                return "stick takes Left, Right, Up, Down, LeftDown, RightDown, LeftUp or RightUp, "
                       "not " +
                       a[0];
            }
            // Both arguments are checked before any pointer event is sent, so a refused command
            // leaves no press held down.
            const auto seconds = engine::ScriptDriver::ParseSeconds(a[1]);
            if (!seconds) {
                return "stick seconds must be a number from 0 to 1e7";
            }
            // The lower middle of the screen lies on the joystick area, clear of
            // the buttons; the drag goes 2.5 world units out, past the dead zone.
            constexpr engine::Vec2 kPress{621, 700};
            // Right ends at (871, 700); LeftDown moves about 177 pixels on each axis, to roughly
            // (444, 523).
            constexpr float kDragPixels = 250;
            auto& events = engine::EventSystem::Of(runtime);
            events.PointerDown(kPress);
            events.PointerMove(kPress + *dir * kDragPixels);
            runtime.RunSeconds(*seconds);
            // Releases at the point where the drag ended, so the pointer makes no further move
            // before it lifts.
            events.PointerUp(kPress + *dir * kDragPixels);
            return std::nullopt;
        });
}

}  // namespace dw
