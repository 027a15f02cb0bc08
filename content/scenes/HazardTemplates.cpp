#include <array>
#include <string>

#include "content/HazardClips.h"
#include "content/scenes/UnitBehaviours.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "game/monsters/BottomArrowShooterObject.h"
#include "game/monsters/BottomFireShooterObject.h"
#include "game/monsters/FireFlame.h"
#include "game/monsters/LeftArrowShooterObject.h"
#include "game/monsters/LeftFireShooterObject.h"
#include "game/monsters/RightArrowShooterObject.h"
#include "game/monsters/RightFireShooterObject.h"
#include "game/monsters/TopArrowShooterObject.h"
#include "game/monsters/TopFireShooterObject.h"
#include "game/monsters/TrapAttackSound.h"
#include "game/monsters/TrapObject.h"
#include "game/monsters/TrapSpike.h"
#include "game/world/InertUnitObject.h"
#include "game/world/Matrix.h"

namespace dw::scenes {
namespace {

using Kind = GameTag::UnitType;

// Above the units and their overlays, below the hero.
constexpr int kHazardPartOrder = 3;
// The flames let the floor and the hero show through.
constexpr float kFlameAlpha = 0.85f;

// The placeholder triangle points along +x when unturned: the angle that
// points a look the way a shooter fires, and the grid step of that way.
struct Facing {
    float degrees;
    int stepX;
    int stepY;
};

constexpr Facing kUp{90, 0, -1};
constexpr Facing kDown{-90, 0, 1};
constexpr Facing kLeft{180, -1, 0};
constexpr Facing kRight{0, 1, 0};

Facing FacingOf(Kind kind) {
    switch (kind) {
        case Kind::TopArrowShooter:
        case Kind::TopFireShooter:
            return kUp;
        case Kind::BottomArrowShooter:
        case Kind::BottomFireShooter:
            return kDown;
        case Kind::LeftArrowShooter:
        case Kind::LeftFireShooter:
            return kLeft;
        default:
            return kRight;
    }
}

// A child whose axes are the world's, one world unit per local unit: it
// undoes the unit's footprint scale and turn (both uniform for the 1 by 1
// hazards), so the arrows' steps of moveValue cover one cell each and the
// parts can be placed on neighbouring cells by plain world offsets.
engine::Transform& AddWorldAxes(engine::GameObject& unit, const char* name) {
    engine::GameObject& holder = unit.runtime().CreateObject(name, &unit.transform());
    const engine::Vec3 s = unit.transform().localScale();
    holder.transform().SetLocalScale({s.x != 0 ? 1 / s.x : 1, s.y != 0 ? 1 / s.y : 1, 1});
    holder.transform().SetLocalEulerAngles({0, 0, -unit.transform().localEulerAngles().z});
    return holder.transform();
}

engine::SpriteRenderer& AddPart(engine::Transform& axes, const std::string& name,
                                const char* sprite, engine::Vec2 at, float degrees) {
    engine::GameObject& part = axes.gameObject().runtime().CreateObject(name, &axes);
    part.transform().SetLocalPosition({at.x, at.y, 0});
    part.transform().SetLocalEulerAngles({0, 0, degrees});
    auto& sr = part.AddComponent<engine::SpriteRenderer>();
    sr.SetSprite(sprite);
    sr.sortingOrder = kHazardPartOrder;
    return sr;
}

// Four parts, one spike over each neighbour the trap strikes: right, left,
// above, below. The animators sit on the trap's own object, ahead of the
// trap, so they are reset before the trap's set-up asks for its first
// strike; part 0 alone sounds.
UnitObject& AddTrap(engine::GameObject& object) {
    std::array<engine::Animator*, 4> parts{};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        parts[i] = &object.AddComponent<engine::Animator>(
            std::string(i == 0 ? kTrapController : kTrapSilentController));
    }
    object.AddComponent<TrapAttackSound>();
    auto& trap = object.AddComponent<TrapObject>();
    engine::Transform& axes = AddWorldAxes(object, "Spikes");
    constexpr float d = Matrix::oneUnitSize;
    const std::array<Facing, 4> sides{kRight, kLeft, kUp, kDown};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Facing& side = sides[i];
        engine::SpriteRenderer& spike =
            AddPart(axes, "Spike" + std::to_string(i), "TrapSpike",
                    {static_cast<float>(side.stepX) * d, -static_cast<float>(side.stepY) * d},
                    side.degrees);
        auto& look = spike.gameObject().AddComponent<TrapSpike>();
        look.animator = parts[i]->RefTo(parts[i]);
        look.sr = spike.RefTo(&spike);
        trap.animatorList[i] = parts[i]->RefTo(parts[i]);
    }
    return trap;
}

ArrowShooterObject& AddArrowShooterKind(engine::GameObject& object, Kind kind) {
    switch (kind) {
        case Kind::TopArrowShooter:
            return object.AddComponent<TopArrowShooterObject>();
        case Kind::BottomArrowShooter:
            return object.AddComponent<BottomArrowShooterObject>();
        case Kind::LeftArrowShooter:
            return object.AddComponent<LeftArrowShooterObject>();
        default:
            return object.AddComponent<RightArrowShooterObject>();
    }
}

FireShooterObject& AddFireShooterKind(engine::GameObject& object, Kind kind) {
    switch (kind) {
        case Kind::TopFireShooter:
            return object.AddComponent<TopFireShooterObject>();
        case Kind::BottomFireShooter:
            return object.AddComponent<BottomFireShooterObject>();
        case Kind::LeftFireShooter:
            return object.AddComponent<LeftFireShooterObject>();
        default:
            return object.AddComponent<RightFireShooterObject>();
    }
}

// Three arrows resting on the shooter, pointing the way they fly.
UnitObject& AddArrowShooter(engine::GameObject& object, Kind kind, const Facing& facing) {
    ArrowShooterObject& shooter = AddArrowShooterKind(object, kind);
    engine::Transform& axes = AddWorldAxes(object, "Arrows");
    for (std::size_t i = 0; i < shooter.arrows.size(); ++i) {
        engine::SpriteRenderer& arrow =
            AddPart(axes, "Arrow" + std::to_string(i), "Arrow", {0, 0}, facing.degrees);
        // Twice the look's size, to read at a glance on a cell.
        arrow.transform().SetLocalScale({2, 2, 1});
        arrow.gameObject().SetActive(i == 0);
        shooter.arrows[i] = arrow.gameObject().ref();
    }
    return shooter;
}

// The flames over the two cells ahead; they show for one burst each time
// the shooter lights them.
UnitObject& AddFireShooter(engine::GameObject& object, Kind kind, const Facing& facing) {
    FireShooterObject& shooter = AddFireShooterKind(object, kind);
    engine::Transform& axes = AddWorldAxes(object, "Flames");
    const float reach = 1.5f * Matrix::oneUnitSize;
    engine::SpriteRenderer& flames = AddPart(
        axes, "fire", "FireFlame",
        {static_cast<float>(facing.stepX) * reach, -static_cast<float>(facing.stepY) * reach},
        facing.degrees);
    flames.SetColor({1, 1, 1, kFlameAlpha});
    auto& look = flames.gameObject().AddComponent<FireFlame>();
    look.sr = flames.RefTo(&flames);
    look.burnSeconds = FireShooterObject::kBurstSeconds;
    flames.gameObject().SetActive(false);
    shooter.fire = flames.gameObject().ref();
    return shooter;
}

}  // namespace

UnitObject& AddHazardBehaviour(engine::GameObject& object, GameTag::UnitType kind) {
    switch (kind) {
        case Kind::Trap:
            return AddTrap(object);
        case Kind::TopArrowShooter:
        case Kind::BottomArrowShooter:
        case Kind::LeftArrowShooter:
        case Kind::RightArrowShooter:
        case Kind::TopFireShooter:
        case Kind::BottomFireShooter:
        case Kind::LeftFireShooter:
        case Kind::RightFireShooter:
            break;
        default:
            engine::Log::Error("map",
                               "no hazard behaviour for " + std::string(GameTag::Name(kind)));
            return object.AddComponent<InertUnitObject>();
    }
    const Facing facing = FacingOf(kind);
    const bool arrows = kind >= Kind::TopArrowShooter && kind <= Kind::RightArrowShooter;
    return arrows ? AddArrowShooter(object, kind, facing) : AddFireShooter(object, kind, facing);
}

}  // namespace dw::scenes
