#pragma once

#include <optional>

#include "engine/Camera.h"
#include "engine/EventTrigger.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/world/GameTag.h"
#include "game/world/Matrix.h"
#include "game/world/Position.h"

namespace dw {

// Turns the on-screen joystick into one grid step at a time: the drag picks
// one of eight directions, the choice repeats once per physics step while the
// finger stays down, and each step is followed by a lock of 1/3 s. The arrow
// keys and WASD hold the stick at its rest point and give its vector directly.
class PlayerControl : public Matrix {
public:
    inline static engine::Ref<PlayerControl> instance;

    // The normal step lock, in seconds, and the one while invincible.
    static constexpr float waitTime = 0.33333334f;
    static constexpr float speedUpWaitTime = 0.26666668f;

    // Where the pointer went down (world point of mainCam): the centre.
    engine::Vec2 firstClickPos;
    // The dead zone in world units: a shorter drag picks no direction.
    float minDistanceFromFirstPos = 1.0f;
    // The step lock; while set, no step is taken.
    bool isWaiting = false;
    // The lock's duration; a change applies from the next lock on.
    float waitTimer = waitTime;
    // Scene data: the camera that converts the pointer into world points.
    engine::Ref<engine::Camera> mainCam;
    // Scene data: where the keyboard's drag starts, in screen pixels, and
    // the joystick's touch area. The keys follow the pointer's rule: they
    // reach the joystick only while a press at that point would (no lock of
    // the area by a tutorial or the bag, no panel or shade over it).
    engine::Vec2 keyStickScreenPos{621, 500};
    engine::Ref<engine::EventTrigger> joyStickArea;

    // Bound in the scene to the joystick's event trigger.
    void ClickJoyStick();
    void StopJoyStick();
    // One polling tick.
    void MoveJoyStick();
    void ControlOneDirection(GameTag::Direction dir);
    void ControlDiagonalDirection(GameTag::Direction verticalDir, GameTag::Direction horizontalDir,
                                  GameTag::Direction diagonalDir);
    GameTag::InGameObjectType GetInGameObjectType(int xIdx, int yIdx) const;
    void Move(GameTag::Direction dir);
    bool Attack(GameTag::Direction dir, Position targetPosition, bool isPenetrated);
    bool Dig(GameTag::Direction dir, Position targetPosition);
    void StartSpeedUp();
    void StopSpeedUp();

    // "PressButton": waits one physics step, then ticks once per step.
    engine::Routine PressButton();
    // "Wait": the step lock.
    engine::Routine Wait();

    // The direction of a drag whose back-to-centre vector has the angle a in
    // degrees (atan2 of the vector from the pointer to the centre).
    static GameTag::Direction DirectionOfAngle(float a);

    void Awake() override;
    // Follows the arrow keys and WASD.
    void Update() override;

private:
    // A screen point as a world point through mainCam (or the main camera).
    std::optional<engine::Vec2> PointerWorld(engine::Vec2 screen) const;
    bool KeysReachJoyStick() const;
    void Step(GameTag::Direction dir);
    void StartLock();
    bool IsDeadAnimRunning() const;

    // The keyboard holds the joystick.
    bool keyStickActive_ = false;
};

}  // namespace dw
