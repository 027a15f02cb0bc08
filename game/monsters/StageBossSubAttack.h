#pragma once

#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "game/monsters/StageBossSubAttackData.h"
#include "game/world/Position.h"

namespace dw {

// The timed side attack of a boss arena: while enabled, one volley right
// away (a physics step after enabling) and then one every 4 to 6 s, each
// drawn half and half between a fire-ball volley and a meteor volley, on a
// list of the stage's table drawn at random. Volleys already launched run
// on when it is disabled. One subclass per stage fills the table.
class StageBossSubAttack : public engine::Component {
public:
    Position ballPatternStartData{0, 0};
    std::vector<std::vector<Position>> ballPatternEndData;
    std::vector<float> ballPatternDelayTimes;
    std::vector<std::vector<Position>> meteorPatternEndData;
    std::vector<float> meteorPatternDelayTimes;
    // Seconds from one volley to the next, drawn from this closed range.
    float minRunningTime = 4;
    float maxRunningTime = 6;
    float ballDamage = 0;
    float meteorDamage = 0;
    StageBossSubAttackData::Color32 color;
    // From a launch until the next volley may start.
    bool isRunning = false;

    static constexpr const char* kCheckRoutine = "CheckSubAttack";
    static constexpr const char* kRunTimeRoutine = "MakeRunTime";

    // Fills the stage's data; once, when the component is created.
    virtual void Init() = 0;
    // Draws and launches one volley.
    void DoSubAttack();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    // The stage's table, handed in by the scene that carries the component.
    explicit StageBossSubAttack(StageBossSubAttackData table) : table_(std::move(table)) {}
    // Copies the stage's table into the fields above.
    void Fill();

private:
    engine::Routine CheckSubAttack();
    engine::Routine MakeRunTime();

    StageBossSubAttackData table_;
};

}  // namespace dw
