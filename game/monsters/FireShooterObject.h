#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/world/PlacedObject.h"

namespace dw {

// The one design of the four fire shooters: 3 s quiet, then a 3 s burst of
// flames over the two cells ahead, and so on. A hero found on either cell
// during a burst takes a series of three hits 0.3 s apart; the flames pass
// through whatever lies on the first cell. The hero is found through the
// grid's cell codes; the flame object only shows the burst. The subclasses
// give the direction.
class FireShooterObject : public PlacedObject {
public:
    static constexpr int attackCount = 3;
    static constexpr int range = 2;
    static constexpr float kQuietSeconds = 3.0f;
    static constexpr float kBurstSeconds = 3.0f;
    static constexpr float kDamageDelaySeconds = 0.3f;

    // The flames over the two cells ahead (scene data); showing them starts
    // their look, which must end by itself after a burst.
    engine::Ref<engine::GameObject> fire;
    engine::WaitForSeconds waitDelay{kQuietSeconds};
    engine::WaitForSeconds fireTimer{kBurstSeconds};
    engine::WaitForSeconds damageDelay{kDamageDelaySeconds};

    static constexpr const char* kDoFireRoutine = "DoFire";
    static constexpr const char* kDoDamageRoutine = "DoDamage";

    void InitOnce() override;
    void Init() override;
    void Die() override {}
    void DoCounterAttack(float, bool, bool, bool) override {}
    // The test of the two cells ahead, once per physics step of a burst.
    void Run() override;

    int stepX() const { return stepX_; }
    int stepY() const { return stepY_; }

protected:
    FireShooterObject(int stepX, int stepY) : stepX_(stepX), stepY_(stepY) {}

private:
    engine::Routine DoFire();
    engine::Routine DoDamage();

    int stepX_;
    int stepY_;
};

}  // namespace dw
