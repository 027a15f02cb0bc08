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

    // The skill shown as the next target.
    int preIdx() const { return preIdx_; }

    // Adds metres to the run, shows them and raises the best when passed.
    void PlusScore(int value);
    // Raises the saved best to the run's metres when they are more.
    void Renew();
    // Shows the metres left to the target skill (the first one deeper than
    // the best) and plays the unlock animation when the target has moved;
    // nothing while no metre display is in the scene (the lobby and the
    // staged game).
    void RefreshRemainMeter();
    // Start-up: shows or hides the next-reward group; true when there is
    // nothing more to show (no metre display, or every skill owned).
    bool RemoveReward();
    // Start-up: takes the target skill from the best and shows its picture.
    void SetPreIdx();
    // The first skill whose depth lies beyond `best`, or 0 when none does.
    static int TargetIndexFor(int best);
    // metres / 10 + 1: 1 for 0 to 9 metres, 2 for 10 to 19, ...
    int GetDifficulty() const;
    // metres / (map rows / 5), at most 4: one level per 600 metres on the
    // endless grid's 3000 rows. A run past those rows is at level 4 already,
    // and stays there as the grid extends.
    int GetWorldLevel() const;

    // Registers, loads the best and, in the endless scene, sets up the
    // metre display's target. The display must have registered before.
    void Awake() override;

private:
    int bestScore_ = 0;
    int currentScore_ = 0;
    int preIdx_ = 0;
};

}  // namespace dw
