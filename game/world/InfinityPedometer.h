#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace dw {

// The endless mode's metre counter: the metres of the current run (one per
// downward step) and the best of all runs, saved as "InfinityScore" the
// moment it rises. The endless difficulty and world level come from the
// run's metres. Skills are marked owned from the best by InfinityStat, so
// the counter must start up before it.
class InfinityPedometer : public engine::Component {
public:
    // The registered counter: the first one while none is alive.
    inline static engine::Ref<InfinityPedometer> instance;

    int bestScore() const { return bestScore_; }
    int currentScore() const { return currentScore_; }

    // Adds metres to the run and raises the best when passed.
    void PlusScore(int value);
    // Raises the saved best to the run's metres when they are more.
    void Renew();
    // Updates the metre display's next-skill target; nothing while no
    // metre display is in the scene (the lobby and the staged game).
    void RefreshRemainMeter();
    // metres / 10 + 1: 1 for 0 to 9 metres, 2 for 10 to 19, ...
    int GetDifficulty() const;
    // metres / (map rows / 5), at most 4: one level per 600 metres on the
    // endless grid's 3000 rows.
    int GetWorldLevel() const;

    // Registers and loads the best.
    void Awake() override;

private:
    int bestScore_ = 0;
    int currentScore_ = 0;
};

}  // namespace dw
