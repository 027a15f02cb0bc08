#include "game/hero/PlayerControl.h"

#include <cmath>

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

// A cell on the map that holds something (not open, not off the map).
bool IsFilled(Kind k) {
    return k == Kind::Monster || k == Kind::Item || k == Kind::Soil || k == Kind::NoBreak;
}
bool IsDiggable(Kind k) {
    return k == Kind::Item || k == Kind::Soil || k == Kind::NoBreak;
}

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

engine::Vec2 PlayerControl::PointerScreen(bool pressing) const {
    if (!keyStickActive_) {
        return engine::Input::pointerPosition();
    }
    if (pressing) {
        return keyStickScreenPos;
    }
    const engine::Camera* cam = mainCam.Get();
    const float pixels = kKeyDragUnits * (cam ? cam->pixelsPerUnit() : 100.0f);
    return keyStickScreenPos + engine::Input::virtualStick() * pixels;
}

std::optional<engine::Vec2> PlayerControl::PointerWorld(bool pressing) const {
    const engine::Camera* cam = mainCam.Get();
    if (!cam) {
        cam = engine::Camera::main();
    }
    if (!cam) {
        engine::Log::Error("hero", "the joystick has no camera to read the pointer through");
        return std::nullopt;
    }
    return cam->ScreenToWorldPoint(PointerScreen(pressing)).xy();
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
    const auto p = PointerWorld(true);
    if (!p) {
        return;
    }
    firstClickPos = *p;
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
    const auto p = PointerWorld(false);
    if (!p) {
        return;
    }
    if (stick) {
        stick->MoveHandle(*p);
    }
    // v points from the pointer back to the centre.
    const engine::Vec2 v = firstClickPos - *p;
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
    Position target(playerXIdx, playerYIdx);
    switch (dir) {
        case Dir::Left:
            --target.xIdx;
            break;
        case Dir::Right:
            ++target.xIdx;
            break;
        case Dir::Up:
            --target.yIdx;
            break;
        case Dir::Down:
            ++target.yIdx;
            break;
        default:
            return;
    }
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

void PlayerControl::ControlDiagonalDirection(GameTag::Direction verticalDir,
                                             GameTag::Direction horizontalDir,
                                             GameTag::Direction diagonalDir) {
    if (isWaiting) {
        return;
    }
    const int dx = horizontalDir == Dir::Left ? -1 : 1;
    const int dy = verticalDir == Dir::Up ? -1 : 1;
    const int x = playerXIdx;
    const int y = playerYIdx;
    const Position hPos(x + dx, y);
    const Position vPos(x, y + dy);
    const Position dPos(x + dx, y + dy);
    // All three are classified before anything acts.
    const Kind h = GetInGameObjectType(hPos.xIdx, hPos.yIdx);
    const Kind v = GetInGameObjectType(vPos.xIdx, vPos.yIdx);
    const Kind d = GetInGameObjectType(dPos.xIdx, dPos.yIdx);

    PlayerAnimController* anim = Anim();
    auto walk = [anim](Dir to) {
        if (anim) {
            anim->PlayWalk(to);
        }
    };
    auto attackAnim = [anim](Dir to) {
        if (anim) {
            anim->PlayAttack(to);
        }
    };
    auto digAnim = [anim](Dir to) {
        if (anim) {
            anim->PlayDig(to);
        }
    };
    // The kill table: all three freed, into D; else V; else H; else stay.
    auto moveByKills = [&](bool hFreed, bool vFreed, bool dFreed) {
        if (hFreed && vFreed && dFreed) {
            Move(diagonalDir);
        } else if (vFreed) {
            Move(verticalDir);
        } else if (hFreed) {
            Move(horizontalDir);
        }
    };
    // One neighbour alone: a straight step without side shots, and an
    // unbreakable block is not dug.
    auto alone = [&](Kind k, Position at, Dir to) {
        switch (k) {
            case Kind::Empty:
                Move(to);
                walk(to);
                break;
            case Kind::Monster:
                if (Attack(to, at, false)) {
                    Move(to);
                }
                attackAnim(to);
                break;
            case Kind::Item:
            case Kind::Soil:
                if (Dig(to, at)) {
                    Move(to);
                }
                digAnim(to);
                break;
            case Kind::NoBreak:
                digAnim(to);
                break;
            case Kind::None:
                break;
        }
    };

    if (h == Kind::None) {
        alone(v, vPos, verticalDir);  // rows 1 and 6 to 9
    } else if (v == Kind::None) {
        alone(h, hPos, horizontalDir);  // rows 2 to 5
    } else if (h == Kind::Empty && v == Kind::Empty) {
        if (d == Kind::Empty) {  // row 10
            Move(diagonalDir);
            walk(diagonalDir);
        } else if (d == Kind::Monster) {  // row 11
            if (Attack(diagonalDir, dPos, false)) {
                Move(diagonalDir);
            }
            attackAnim(diagonalDir);
        } else if (d == Kind::NoBreak) {  // row 12
            Move(verticalDir);
            digAnim(diagonalDir);
        } else {  // row 13: item, soil or an empty cell of no object
            if (Dig(diagonalDir, dPos)) {
                Move(diagonalDir);
            }
            digAnim(diagonalDir);
        }
    } else if (h == Kind::Empty && IsFilled(v)) {  // row 14
        Move(horizontalDir);
        walk(horizontalDir);
    } else if (IsFilled(h) && v == Kind::Empty) {  // row 15
        Move(verticalDir);
        walk(verticalDir);
    } else if (h == Kind::Monster && v == Kind::Monster) {  // row 16
        const bool hFreed = Attack(horizontalDir, hPos, false);
        const bool vFreed = Attack(verticalDir, vPos, false);
        const bool dFreed = d == Kind::Monster && Attack(diagonalDir, dPos, false);
        moveByKills(hFreed, vFreed, dFreed);
        attackAnim(diagonalDir);
    } else if (h == Kind::Monster) {  // row 17
        if (Attack(horizontalDir, hPos, false)) {
            Move(horizontalDir);
        }
        attackAnim(horizontalDir);
    } else if (v == Kind::Monster) {  // row 18
        if (Attack(verticalDir, vPos, false)) {
            Move(verticalDir);
        }
        attackAnim(verticalDir);
    } else if (h == Kind::Soil && v == Kind::Soil && d == Kind::Soil) {  // row 19
        const bool hFreed = Dig(horizontalDir, hPos);
        const bool vFreed = Dig(verticalDir, vPos);
        const bool dFreed = Dig(diagonalDir, dPos);
        moveByKills(hFreed, vFreed, dFreed);
        digAnim(diagonalDir);
    } else if (IsDiggable(h) && IsDiggable(v)) {  // row 20: D is not touched
        const bool hFreed = Dig(horizontalDir, hPos);
        const bool vFreed = Dig(verticalDir, vPos);
        moveByKills(hFreed, vFreed, false);
        digAnim(diagonalDir);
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
