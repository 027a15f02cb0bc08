/*
 * Counts the run's metres, keeps the saved best, and derives the target skill, the difficulty and
 * the world level from them. During play PlusScore raises the best, and RefreshRemainMeter then
 * compares the target for that best with preIdx_ to notice an unlock. A refresh made before the
 * metres are added would therefore miss an unlock they bring. The display and the animation are
 * looked up at each use and skipped when absent.
 */
#include "game/world/InfinityPedometer.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Singleton.h"
#include "game/progression/SavedInt.h"
#include "game/world/GameTag.h"
#include "game/world/InfinityPedometerUI.h"
#include "game/world/InfinityRewardAcquireEffect.h"
#include "game/world/InfinityStat.h"
#include "game/world/Matrix.h"

namespace dw {
namespace {

std::string_view ScoreKey() {
    return GameTag::Name(GameTag::LocalKey::InfinityScore);
}

}  // namespace

void InfinityPedometer::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
    bestScore_ = LoadSavedInt(ScoreKey(), SavedRange::AtLeast(0), OutOfRange::Ignore, 0, "endless");
    if (bestScore_ < 0) {
        engine::Log::Warning("prefs", "a negative \"InfinityScore\" is read as 0");
        bestScore_ = 0;
    }
    currentScore_ = 0;
    preIdx_ = 0;
    if (RemoveReward()) {
        return;
    }
    // The target must be set before the refresh: with preIdx_ already matching the best, start-up
    // shows the metres left without playing an unlock animation.
    SetPreIdx();
    RefreshRemainMeter();
}

int InfinityPedometer::TargetIndexFor(int best) {
    const auto& skills = InfinityStat::skills();
    for (std::size_t i = 0; i < skills.size(); ++i) {
        // Strictly deeper, so a depth equal to the best counts as reached, in line with
        // InfinityPassiveSkill::SetData. The first match is the nearest target only while the
        // table's depths ascend.
        if (skills[i]->unlockLevel() > best) {
            return static_cast<int>(i);
        }
    }
    // Also the answer once every depth is reached. Passing the last one thus moves the index from
    // 7 to 0, which still differs from preIdx_ and triggers the animation.
    return 0;
}

bool InfinityPedometer::RemoveReward() {
    InfinityPedometerUI* ui = InfinityPedometerUI::instance.Get();
    if (ui == nullptr) {
        return true;
    }
    const bool allOwned = bestScore_ >= InfinityStat::skills().back()->unlockLevel();
    ui->ShowNextReward(!allOwned);
    return allOwned;
}

void InfinityPedometer::SetPreIdx() {
    preIdx_ = TargetIndexFor(bestScore_);
    if (InfinityPedometerUI* ui = InfinityPedometerUI::instance.Get()) {
        ui->SetTargetRewardImage(preIdx_);
    }
}

void InfinityPedometer::PlusScore(int value) {
    currentScore_ += value;
    if (InfinityPedometerUI* ui = InfinityPedometerUI::instance.Get()) {
        ui->SetCurrentMeterText(currentScore_);
    }
    Renew();
}

void InfinityPedometer::Renew() {
    // Saves only on a strict rise, so steps below or level with the old best write nothing.
    if (bestScore_ < currentScore_) {
        bestScore_ = currentScore_;
        engine::PlayerPrefs::SetInt(ScoreKey(), bestScore_);
    }
}

void InfinityPedometer::RefreshRemainMeter() {
    InfinityPedometerUI* ui = InfinityPedometerUI::instance.Get();
    if (ui == nullptr) {
        return;
    }
    const int idx = TargetIndexFor(bestScore_);
    const int depth = InfinityStat::skills()[static_cast<std::size_t>(idx)]->unlockLevel();
    // Measured from the current run, not from the best: with a target at 300, a best of 250 and a
    // run at 100, it shows 200.
    ui->SetRemainMeterText(depth - currentScore_);
    if (idx != preIdx_) {
        // Stored before the animation is looked up, so each move of the target is handled once,
        // even when no animation is registered.
        preIdx_ = idx;
        if (InfinityRewardAcquireEffect* effect = InfinityRewardAcquireEffect::instance.Get()) {
            effect->DoAnim(idx, bestScore_);
        }
    }
}

int InfinityPedometer::GetDifficulty() const {
    return currentScore_ / 10 + 1;
}

int InfinityPedometer::GetWorldLevel() const {
    const int perLevel = Matrix::mapHeight() / 5;
    // A map of fewer than five rows gives 0 here and would otherwise divide by zero.
    if (perLevel <= 0) {
        return 0;
    }
    // With 3000 rows perLevel is 600: 1250 metres give level 2, and 3000 metres would give 5 but
    // are held at 4.
    return std::clamp(currentScore_ / perLevel, 0, 4);
}

}  // namespace dw
