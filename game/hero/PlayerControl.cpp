#include "game/hero/PlayerControl.h"

#include <array>
#include <cmath>
#include <optional>

#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Graphics.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Singleton.h"
#include "game/hero/JoyStick.h"
#include "game/hero/PlayerAnimController.h"
#include "game/hero/PlayerMover.h"
#include "game/hero/Shovels.h"
#include "game/hero/Weapon.h"

namespace dw {
namespace {

using Dir = GameTag::Direction;
using Kind = GameTag::InGameObjectType;

constexpr float kRadToDeg = 57.29578f;
// How far the keyboard drags from its rest point, in world units: well past
// the dead zone, so a key always picks its direction.
constexpr float kKeyDragUnits = 2;

PlayerAnimController* Anim() {
    return PlayerAnimController::instance.Get();
}

}  // namespace

void PlayerControl::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
    waitTimer = waitTime;
}

bool PlayerControl::IsDeadAnimRunning() const {
    const PlayerAnimController* anim = Anim();
    return anim && anim->IsDeadAnimRunning();
}

std::optional<engine::Vec2> PlayerControl::PointerWorld(engine::Vec2 screen) const {
    const engine::Camera* cam = mainCam.Get();
    if (!cam) {
        cam = engine::Camera::main();
    }
    if (!cam) {
        return std::nullopt;
    }
    return cam->ScreenToWorldPoint(screen).xy();
}

bool PlayerControl::KeysReachJoyStick() const {
    const engine::EventTrigger* area = joyStickArea.Get();
    if (!area) {
        return true;  // a scene without a touch area: nothing can cover it
    }
    if (!area->isActiveAndEnabled()) {
        return false;
    }
    // The keys press where the joystick rests, as a finger would: a panel,
    // its shade or a button over that point takes the press instead.
    const auto hit = engine::Graphics::Of(runtime()).Raycast(keyStickScreenPos);
    const engine::GameObject* taker =
        hit ? engine::EventSystem::HandlerObject(hit->object, engine::PointerEventKind::Down)
            : nullptr;
    return taker == &area->gameObject();
}

void PlayerControl::Update() {
    const bool held = engine::Input::virtualStickHeld() && KeysReachJoyStick();
    if (held && !keyStickActive_ && !engine::Input::pointerHeld() &&
        !IsRoutineRunning("PressButton")) {
        keyStickActive_ = true;
        ClickJoyStick();
    } else if (!held && keyStickActive_) {
        StopJoyStick();
        keyStickActive_ = false;
    }
}

void PlayerControl::ClickJoyStick() {
    if (IsDeadAnimRunning()) {
        return;
    }
    // The keys hold the stick at its rest point. They decide by their own
    // vector (see MoveJoyStick), so a missing camera only leaves the drawn
    // stick where it was; a finger needs the camera to be read at all.
    const auto p =
        PointerWorld(keyStickActive_ ? keyStickScreenPos : engine::Input::pointerPosition());
    if (p) {
        firstClickPos = *p;
    } else if (!keyStickActive_) {
        engine::Log::Error("hero", "the joystick has no camera to read the pointer through");
        return;
    }
    if (JoyStick* stick = JoyStick::instance.Get()) {
        stick->ActiveJoyStick(true);
        stick->SetJoyStickPos(firstClickPos);
        stick->MoveHandle(firstClickPos);
    }
    StartRoutine("PressButton", PressButton());
}

void PlayerControl::StopJoyStick() {
    if (JoyStick* stick = JoyStick::instance.Get()) {
        stick->ActiveJoyStick(false);
    }
    StopRoutine("PressButton");
    if (!IsDeadAnimRunning()) {
        if (PlayerAnimController* anim = Anim()) {
            anim->PlayIdle();
        }
    }
}

engine::Routine PlayerControl::PressButton() {
    co_await engine::WaitForFixedUpdate{};
    while (true) {
        MoveJoyStick();
        co_await engine::WaitForFixedUpdate{};
    }
}

GameTag::Direction PlayerControl::DirectionOfAngle(float a) {
    // Each band holds its upper bound and not its lower one.
    if (a > -157.5f && a <= -112.5f) {
        return Dir::RightUp;
    }
    if (a > -112.5f && a <= -67.5f) {
        return Dir::Up;
    }
    if (a > -67.5f && a <= -22.5f) {
        return Dir::LeftUp;
    }
    if (a > -22.5f && a <= 22.5f) {
        return Dir::Left;
    }
    if (a > 22.5f && a <= 67.5f) {
        return Dir::LeftDown;
    }
    if (a > 67.5f && a <= 112.5f) {
        return Dir::Down;
    }
    if (a > 112.5f && a <= 157.5f) {
        return Dir::RightDown;
    }
    return Dir::Right;
}

void PlayerControl::MoveJoyStick() {
    if (IsDeadAnimRunning()) {
        return;
    }
    JoyStick* stick = JoyStick::instance.Get();
    if (stick) {
        stick->RemoveAllPaint();
    }
    // v points from the handle back to the centre. The keys give it
    // straight: their stick vector, held a fixed length past the dead zone.
    engine::Vec2 v;
    if (keyStickActive_) {
        v = engine::Input::virtualStick() * -kKeyDragUnits;
    } else {
        const auto p = PointerWorld(engine::Input::pointerPosition());
        if (!p) {
            engine::Log::Error("hero", "the joystick has no camera to read the pointer through");
            return;
        }
        v = firstClickPos - *p;
    }
    if (stick) {
        stick->MoveHandle(firstClickPos - v);
    }
    if (v.Length() < minDistanceFromFirstPos) {
        return;
    }
    Step(DirectionOfAngle(std::atan2(v.y, v.x) * kRadToDeg));
}

void PlayerControl::Step(GameTag::Direction dir) {
    JoyStick* stick = JoyStick::instance.Get();
    auto paint = [stick](Dir a) {
        if (stick) {
            stick->Paint(a);
        }
    };
    switch (dir) {
        case Dir::RightUp:
            paint(Dir::Right);
            paint(Dir::Up);
            ControlDiagonalDirection(Dir::Up, Dir::Right, Dir::RightUp);
            break;
        case Dir::LeftUp:
            paint(Dir::Left);
            paint(Dir::Up);
            ControlDiagonalDirection(Dir::Up, Dir::Left, Dir::LeftUp);
            break;
        case Dir::LeftDown:
            paint(Dir::Left);
            paint(Dir::Down);
            ControlDiagonalDirection(Dir::Down, Dir::Left, Dir::LeftDown);
            break;
        case Dir::RightDown:
            paint(Dir::Right);
            paint(Dir::Down);
            ControlDiagonalDirection(Dir::Down, Dir::Right, Dir::RightDown);
            break;
        default:
            paint(dir);
            ControlOneDirection(dir);
            break;
    }
}

GameTag::InGameObjectType PlayerControl::GetInGameObjectType(int xIdx, int yIdx) const {
    if (xIdx < 0 || yIdx < 0 || xIdx >= mapWidth() || yIdx >= mapHeight() ||
        !unitStateList.Contains(yIdx, xIdx)) {
        return Kind::None;
    }
    const int code = unitStateList.At(yIdx, xIdx);
    if (code == static_cast<int>(GameTag::UnitType::Empty) ||
        code == static_cast<int>(GameTag::UnitType::SoilEmpty)) {
        return Kind::Empty;
    }
    const engine::GameObject* object =
        unitList.Contains(yIdx, xIdx) ? unitList.At(yIdx, xIdx).Get() : nullptr;
    if (!object) {
        return Kind::None;
    }
    for (Kind k : {Kind::Empty, Kind::Item, Kind::Monster, Kind::NoBreak}) {
        if (object->CompareTag(GameTag::Name(k))) {
            return k;
        }
    }
    return Kind::Soil;
}

void PlayerControl::StartLock() {
    StartRoutine("Wait", Wait());
}

engine::Routine PlayerControl::Wait() {
    isWaiting = true;
    co_await engine::WaitForSeconds{waitTimer};
    isWaiting = false;
}

void PlayerControl::ControlOneDirection(GameTag::Direction dir) {
    if (isWaiting) {
        return;
    }
    const DirectionOffset step = OffsetOf(dir);
    if (step.dx == 0 && step.dy == 0) {
        return;
    }
    const Position target(playerXIdx + step.dx, playerYIdx + step.dy);
    if (target.xIdx < 0 || target.xIdx >= mapWidth() || target.yIdx < 0 ||
        target.yIdx >= mapHeight()) {
        return;
    }
    PlayerAnimController* anim = Anim();
    switch (GetInGameObjectType(target.xIdx, target.yIdx)) {
        case Kind::Empty:
            Move(dir);
            if (anim) {
                anim->PlayWalk(dir);
            }
            break;
        case Kind::Monster:
            if (Attack(dir, target, true)) {
                Move(dir);
            }
            if (anim) {
                anim->PlayAttack(dir);
            }
            break;
        case Kind::Item:
        case Kind::Soil:
            if (Dig(dir, target)) {
                Move(dir);
            }
            if (anim) {
                anim->PlayDig(dir);
            }
            break;
        case Kind::NoBreak:
            Dig(dir, target);
            if (anim) {
                anim->PlayDig(dir);
            }
            break;
        case Kind::None:
            break;
    }
    StartLock();
}

namespace {

// The diagonal step rules. A step toward D looks at the two side cells it
// passes, H (the horizontal neighbour) and V (the vertical one), and at D
// itself; all three are classified before anything acts. The first rule
// whose pattern matches runs: its strikes in order (no side shots), then
// its move, then its animation. No rule matches when both sides are off the
// map: the hero stays.
enum class Cell { H, V, D };
enum class Strike { Attack, Dig };
enum class Goes {
    Stay,
    H,
    V,
    D,
    IfFreed,  // into the one struck cell, if the strike freed it
    ByKills,  // all three freed: into D; else V if freed; else H if freed
};
enum class Pose { Walk, Attack, Dig };

using KindSet = unsigned;
constexpr KindSet Of(Kind k) {
    return 1u << static_cast<unsigned>(k);
}
constexpr KindSet kOff = Of(Kind::None);
constexpr KindSet kOpen = Of(Kind::Empty);
constexpr KindSet kMonster = Of(Kind::Monster);
constexpr KindSet kSoil = Of(Kind::Soil);
constexpr KindSet kBreakable = Of(Kind::Item) | Of(Kind::Soil);
constexpr KindSet kNoBreak = Of(Kind::NoBreak);
constexpr KindSet kDiggable = kBreakable | kNoBreak;
constexpr KindSet kFilled = kMonster | kDiggable;
constexpr KindSet kAny = ~0u;

struct StrikeAt {
    Strike strike;
    Cell at;
};

struct DiagonalRule {
    KindSet h, v, d;
    std::array<std::optional<StrikeAt>, 3> strikes;
    Goes goes;
    Pose pose;
    Cell poseToward;
};

constexpr StrikeAt AH{Strike::Attack, Cell::H};
constexpr StrikeAt AV{Strike::Attack, Cell::V};
constexpr StrikeAt AD{Strike::Attack, Cell::D};
constexpr StrikeAt DH{Strike::Dig, Cell::H};
constexpr StrikeAt DV{Strike::Dig, Cell::V};
constexpr StrikeAt DD{Strike::Dig, Cell::D};

// clang-format off
constexpr DiagonalRule kDiagonalRules[] = {
    //  H           V           D          strikes         goes           pose           toward
    // One side off the map: a straight step into the other; an unbreakable
    // block is not dug.
    {kOff,        kOpen,      kAny,      {},             Goes::V,       Pose::Walk,   Cell::V},
    {kOff,        kMonster,   kAny,      {AV},           Goes::IfFreed, Pose::Attack, Cell::V},
    {kOff,        kBreakable, kAny,      {DV},           Goes::IfFreed, Pose::Dig,    Cell::V},
    {kOff,        kNoBreak,   kAny,      {},             Goes::Stay,    Pose::Dig,    Cell::V},
    {kOpen,       kOff,       kAny,      {},             Goes::H,       Pose::Walk,   Cell::H},
    {kMonster,    kOff,       kAny,      {AH},           Goes::IfFreed, Pose::Attack, Cell::H},
    {kBreakable,  kOff,       kAny,      {DH},           Goes::IfFreed, Pose::Dig,    Cell::H},
    {kNoBreak,    kOff,       kAny,      {},             Goes::Stay,    Pose::Dig,    Cell::H},
    // Both sides open: D decides; an unbreakable D sends the hero into V.
    {kOpen,       kOpen,      kOpen,     {},             Goes::D,       Pose::Walk,   Cell::D},
    {kOpen,       kOpen,      kMonster,  {AD},           Goes::IfFreed, Pose::Attack, Cell::D},
    {kOpen,       kOpen,      kNoBreak,  {},             Goes::V,       Pose::Dig,    Cell::D},
    {kOpen,       kOpen,      kAny,      {DD},           Goes::IfFreed, Pose::Dig,    Cell::D},
    // One side open: walk into it.
    {kOpen,       kFilled,    kAny,      {},             Goes::H,       Pose::Walk,   Cell::H},
    {kFilled,     kOpen,      kAny,      {},             Goes::V,       Pose::Walk,   Cell::V},
    // Monsters before ground; D is struck only by a double attack or dig of
    // its own kind.
    {kMonster,    kMonster,   kMonster,  {AH, AV, AD},   Goes::ByKills, Pose::Attack, Cell::D},
    {kMonster,    kMonster,   kAny,      {AH, AV},       Goes::ByKills, Pose::Attack, Cell::D},
    {kMonster,    kAny,       kAny,      {AH},           Goes::IfFreed, Pose::Attack, Cell::H},
    {kAny,        kMonster,   kAny,      {AV},           Goes::IfFreed, Pose::Attack, Cell::V},
    {kSoil,       kSoil,      kSoil,     {DH, DV, DD},   Goes::ByKills, Pose::Dig,    Cell::D},
    {kDiggable,   kDiggable,  kAny,      {DH, DV},       Goes::ByKills, Pose::Dig,    Cell::D},
};
// clang-format on

const DiagonalRule* DiagonalRuleFor(Kind h, Kind v, Kind d) {
    for (const DiagonalRule& rule : kDiagonalRules) {
        if ((rule.h & Of(h)) && (rule.v & Of(v)) && (rule.d & Of(d))) {
            return &rule;
        }
    }
    return nullptr;
}

}  // namespace

void PlayerControl::ControlDiagonalDirection(GameTag::Direction verticalDir,
                                             GameTag::Direction horizontalDir,
                                             GameTag::Direction diagonalDir) {
    if (isWaiting) {
        return;
    }
    const int dx = horizontalDir == Dir::Left ? -1 : 1;
    const int dy = verticalDir == Dir::Up ? -1 : 1;
    const std::array<Position, 3> at{Position(playerXIdx + dx, playerYIdx),
                                     Position(playerXIdx, playerYIdx + dy),
                                     Position(playerXIdx + dx, playerYIdx + dy)};
    const std::array<Dir, 3> toward{horizontalDir, verticalDir, diagonalDir};
    auto index = [](Cell c) { return static_cast<std::size_t>(c); };
    const DiagonalRule* rule = DiagonalRuleFor(GetInGameObjectType(at[0].xIdx, at[0].yIdx),
                                               GetInGameObjectType(at[1].xIdx, at[1].yIdx),
                                               GetInGameObjectType(at[2].xIdx, at[2].yIdx));
    if (rule) {
        std::array<bool, 3> freed{};
        for (const std::optional<StrikeAt>& s : rule->strikes) {
            if (s) {
                const std::size_t i = index(s->at);
                freed[i] = s->strike == Strike::Attack ? Attack(toward[i], at[i], false)
                                                       : Dig(toward[i], at[i]);
            }
        }
        switch (rule->goes) {
            case Goes::Stay:
                break;
            case Goes::H:
            case Goes::V:
            case Goes::D:
                Move(toward[static_cast<std::size_t>(rule->goes) - 1]);
                break;
            case Goes::IfFreed:
                if (const std::size_t i = index(rule->strikes[0]->at); freed[i]) {
                    Move(toward[i]);
                }
                break;
            case Goes::ByKills:
                if (freed[0] && freed[1] && freed[2]) {
                    Move(diagonalDir);
                } else if (freed[1]) {
                    Move(verticalDir);
                } else if (freed[0]) {
                    Move(horizontalDir);
                }
                break;
        }
        if (PlayerAnimController* anim = Anim()) {
            const Dir to = toward[index(rule->poseToward)];
            switch (rule->pose) {
                case Pose::Walk:
                    anim->PlayWalk(to);
                    break;
                case Pose::Attack:
                    anim->PlayAttack(to);
                    break;
                case Pose::Dig:
                    anim->PlayDig(to);
                    break;
            }
        }
    }
    StartLock();
}

void PlayerControl::Move(GameTag::Direction dir) {
    if (PlayerMover* mover = PlayerMover::instance.Get()) {
        mover->Move(dir);
    }
}

bool PlayerControl::Attack(GameTag::Direction dir, Position targetPosition, bool isPenetrated) {
    Weapon* weapon = Weapon::instance.Get();
    return weapon && weapon->Attack(dir, targetPosition, isPenetrated);
}

bool PlayerControl::Dig(GameTag::Direction dir, Position targetPosition) {
    Shovels* shovels = Shovels::instance.Get();
    return shovels && shovels->Dig(dir, targetPosition);
}

void PlayerControl::StartSpeedUp() {
    waitTimer = speedUpWaitTime;
}

void PlayerControl::StopSpeedUp() {
    waitTimer = waitTime;
}

}  // namespace dw
