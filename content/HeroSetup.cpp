#include "content/HeroSetup.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/HeroClips.h"
#include "engine/AnimatorSystem.h"
#include "engine/EventSystem.h"
#include "engine/Graphics.h"
#include "engine/Runtime.h"
#include "engine/ScriptDriver.h"
#include "engine/SpriteLooks.h"
#include "game/hero/PlayerControl.h"
#include "game/hero/PlayerHeath.h"

namespace dw {
namespace {

using Shape = engine::LookShape;

// The ten armour tiers, one per ten health levels: blue cloth, teal
// leather, bronze, iron, steel, silver, gold, jade, crimson and royal violet.
// Each reads at a glance from the one before and against the brown ground,
// so an upgrade shows on the hero at once.
constexpr std::array<std::uint32_t, 10> kArmourTiers = {
    0x3F6FD8, 0x2A9D8F, 0xCD7F32, 0x8E99A4, 0xB8C4D0,
    0xE0E6EE, 0xF2C230, 0x3FBF7F, 0xD7263D, 0x8E44AD,
};
constexpr std::uint32_t kSkin = 0xFFDAB9;

engine::Color FromRgb(std::uint32_t rgb, float scale = 1) {
    auto channel = [scale](std::uint32_t v) {
        const float c = static_cast<float>(v & 0xFF) / 255.0f * scale;
        return c > 1 ? 1.0f : c;
    };
    return {channel(rgb >> 16), channel(rgb >> 8), channel(rgb), 1};
}

// The face under a helmet of the tier's colour: mostly skin, tinted.
engine::Color Helmeted(std::uint32_t armour) {
    const engine::Color skin = FromRgb(kSkin);
    const engine::Color metal = FromRgb(armour);
    return engine::Lerp(skin, metal, 0.35f);
}

// The ten blade materials of the shovel (strength) and the weapon (power):
// wood, copper, iron, steel, silver, gold, jade, crimson, obsidian, diamond.
constexpr std::array<std::uint32_t, 10> kBladeTiers = {
    0x9C6B3E, 0xB87333, 0x7A7F85, 0xA8B2BD, 0xD9DDE3,
    0xE6BE3A, 0x3FA37A, 0xB0283C, 0x3B2F4A, 0xB9F2FF,
};
// The attack pet's six plumages, one per ten pet levels.
constexpr std::array<std::uint32_t, 6> kPetTiers = {
    0xFF69B4, 0xFF8C42, 0x5BC0EB, 0x9BC53D, 0xC879FF, 0xFFD166,
};

void AddTieredLooks(engine::SpriteLooks& looks) {
    for (std::size_t t = 0; t < kArmourTiers.size(); ++t) {
        const std::string n = std::to_string(t);
        const std::uint32_t armour = kArmourTiers[t];
        looks.Add("HeroHead" + n, {Shape::Circle, Helmeted(armour), "", {0.55f, 0.55f}});
        looks.Add("HeroBody" + n, {Shape::RoundedRect, FromRgb(armour), "", {0.6f, 0.5f}});
        looks.Add("HeroRightLeg" + n, {Shape::Rect, FromRgb(armour, 0.7f), "", {0.18f, 0.3f}});
        looks.Add("HeroLeftLeg" + n, {Shape::Rect, FromRgb(armour, 0.6f), "", {0.18f, 0.3f}});
        looks.Add("HeroShovel" + n, {Shape::Diamond, FromRgb(kBladeTiers[t]), "", {0.3f, 0.45f}});
        looks.Add("HeroWeapon" + n, {Shape::Triangle, FromRgb(kBladeTiers[t]), "", {0.2f, 0.7f}});
    }
    for (std::size_t t = 0; t < kPetTiers.size(); ++t) {
        const std::string n = std::to_string(t);
        const std::uint32_t plumage = kPetTiers[t];
        looks.Add("AttackPetHead" + n, {Shape::Circle, FromRgb(plumage, 1.2f), "", {0.28f, 0.28f}});
        looks.Add("AttackPetBody" + n, {Shape::Circle, FromRgb(plumage), "", {0.36f, 0.32f}});
        looks.Add("AttackPetTail" + n, {Shape::Triangle, FromRgb(plumage, 0.8f), "", {0.2f, 0.2f}});
        looks.Add("AttackPetRightWing" + n,
                  {Shape::Triangle, FromRgb(plumage, 0.9f), "", {0.26f, 0.18f}});
        looks.Add("AttackPetLeftWing" + n,
                  {Shape::Triangle, FromRgb(plumage, 0.9f), "", {0.26f, 0.18f}});
    }
    // The sight panel's shade, the invincibility aura and the joystick area.
    looks.Add("SightShade", {Shape::Rect, engine::Color::black(), "", {1, 1}});
    looks.Add("MatchlessAura", {Shape::Circle, FromRgb(0xFFEB04), "", {1.6f, 1.6f}});
}

std::optional<engine::Vec2> StickDirection(std::string_view name) {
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
    AddTieredLooks(engine::Graphics::Of(runtime).looks());
    engine::AnimatorSystem::Of(runtime).Register(HeroAnimatorController());
    engine::Bindings& bindings = runtime.bindings();
    if (!bindings.Has("PlayerControl::ClickJoyStick")) {
        bindings.Bind("PlayerControl::ClickJoyStick", &PlayerControl::ClickJoyStick);
        bindings.Bind("PlayerControl::StopJoyStick", &PlayerControl::StopJoyStick);
        bindings.Bind("PlayerHeath::DoThingsAfterDie", &PlayerHeath::DoThingsAfterDie);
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
            char* end = nullptr;
            const double seconds = std::strtod(a[1].c_str(), &end);
            if (end == a[1].c_str() || *end != '\0' || !(seconds >= 0)) {
                return "stick seconds must be a number of 0 or more";
            }
            // The lower middle of the screen lies on the joystick area, clear of
            // the buttons; the drag goes 2.5 world units out, past the dead zone.
            constexpr engine::Vec2 kPress{621, 700};
            constexpr float kDragPixels = 250;
            auto& events = engine::EventSystem::Of(runtime);
            events.PointerDown(kPress);
            events.PointerMove(kPress + *dir * kDragPixels);
            runtime.RunSeconds(seconds);
            events.PointerUp(kPress + *dir * kDragPixels);
            return std::nullopt;
        });
}

}  // namespace dw
