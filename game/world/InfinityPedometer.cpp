#include "game/world/InfinityPedometer.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Singleton.h"
#include "game/world/GameTag.h"
#include "game/world/Matrix.h"

namespace dw {
namespace {

std::string_view ScoreKey() {
    return GameTag::Name(GameTag::LocalKey::InfinityScore);
}

}  // namespace

void InfinityPedometer::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
    bestScore_ = engine::PlayerPrefs::GetInt(ScoreKey(), 0);
    if (bestScore_ < 0) {
        engine::Log::Warning("prefs", "a negative \"InfinityScore\" is read as 0");
        bestScore_ = 0;
    }
    currentScore_ = 0;
}

void InfinityPedometer::PlusScore(int value) {
    currentScore_ += value;
    Renew();
}

void InfinityPedometer::Renew() {
    if (bestScore_ < currentScore_) {
        bestScore_ = currentScore_;
        engine::PlayerPrefs::SetInt(ScoreKey(), bestScore_);
    }
}

void InfinityPedometer::RefreshRemainMeter() {}

int InfinityPedometer::GetDifficulty() const {
    return currentScore_ / 10 + 1;
}

int InfinityPedometer::GetWorldLevel() const {
    const int perLevel = Matrix::mapHeight() / 5;
    if (perLevel <= 0) {
        return 0;
    }
    return std::clamp(currentScore_ / perLevel, 0, 4);
}

}  // namespace dw
