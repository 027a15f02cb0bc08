/*
 * Loads, raises and resets six static levels and keeps their stored copies in PlayerPrefs. Init
 * has to run before the levels mean anything, since they begin at 0. The upgrades share one helper
 * that works on a level by reference, and upgrades and single resets change memory and store
 * together, while ResetForNewRun leaves the store alone.
 */
#include "game/hero/PlayerStat.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Singleton.h"
#include "game/progression/SavedInt.h"
#include "game/world/GameTag.h"

namespace dw {
namespace {

constexpr std::string_view kChannel = "hero";

// The store key is whatever GameTag::Name returns, so changing such a name would leave the levels
// saved under the old one unread.
std::string_view KeyOf(GameTag::LocalKey key) {
    return GameTag::Name(key);
}

// A stored level outside its range, or stored as something other than a
// number (a damaged or edited save), is logged and read as the default.
int Load(GameTag::LocalKey key, int fallback, int lowest, int cap) {
    return LoadSavedInt(KeyOf(key), SavedRange{lowest, cap}, OutOfRange::Ignore, fallback,
                        kChannel);
}

}  // namespace

void PlayerStat::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
    Init();
}

void PlayerStat::Init() {
    // Each fallback equals the lowest allowed level, so a stored health level of 101 reads as 1,
    // not as the cap of 100.
    hpLv_ = Load(GameTag::LocalKey::PlayerHealthLv, 1, 1, maxHpLv);
    powerLv_ = Load(GameTag::LocalKey::PlayerPowerLv, 1, 1, maxPowerLv);
    strengthLv_ = Load(GameTag::LocalKey::PlayerStrengthLv, 1, 1, maxStrengthLv);
    redPotionLv_ = Load(GameTag::LocalKey::PlayerRedPotionLv, 0, 0, maxRedPotionLv);
    matchlessLv_ = Load(GameTag::LocalKey::PlayerMatchlessLv, 0, 0, maxMatchlessLv);
    attackPetLv_ = Load(GameTag::LocalKey::AttackPetLv, 0, 0, maxAttackPetLv);
}

// Only a level exactly at the cap is refused. One above it, say 103 with a cap of 100, passes the
// test, is clamped from 104 to 100, saved and reported as a success. A level of 0 becomes 1.
bool PlayerStat::Upgrade(int& level, int cap, std::string_view key) {
    if (level == cap) {
        return false;
    }
    // A stored level above the cap comes back to the cap here.
    level = std::clamp(level + 1, 1, cap);
    engine::PlayerPrefs::SetInt(key, level);
    return true;
}

bool PlayerStat::UpgradeHpLv() {
    return Upgrade(hpLv_, maxHpLv, KeyOf(GameTag::LocalKey::PlayerHealthLv));
}

bool PlayerStat::UpgradePowerLv() {
    return Upgrade(powerLv_, maxPowerLv, KeyOf(GameTag::LocalKey::PlayerPowerLv));
}

bool PlayerStat::UpgradeStrengthLv() {
    return Upgrade(strengthLv_, maxStrengthLv, KeyOf(GameTag::LocalKey::PlayerStrengthLv));
}

bool PlayerStat::UpgradeRedPotionLv() {
    return Upgrade(redPotionLv_, maxRedPotionLv, KeyOf(GameTag::LocalKey::PlayerRedPotionLv));
}

bool PlayerStat::UpgradeMatchlessLv() {
    return Upgrade(matchlessLv_, maxMatchlessLv, KeyOf(GameTag::LocalKey::PlayerMatchlessLv));
}

bool PlayerStat::UpgradeAttackPetLv() {
    return Upgrade(attackPetLv_, maxAttackPetLv, KeyOf(GameTag::LocalKey::AttackPetLv));
}

// DeleteKey touches only the store, so the level in memory is set separately.
void PlayerStat::ResetHpLv() {
    hpLv_ = 1;
    engine::PlayerPrefs::DeleteKey(KeyOf(GameTag::LocalKey::PlayerHealthLv));
}

void PlayerStat::ResetPowerLv() {
    powerLv_ = 1;
    engine::PlayerPrefs::DeleteKey(KeyOf(GameTag::LocalKey::PlayerPowerLv));
}

void PlayerStat::ResetStrengthLv() {
    strengthLv_ = 1;
    engine::PlayerPrefs::SetInt(KeyOf(GameTag::LocalKey::PlayerStrengthLv), 1);
}

void PlayerStat::ResetRedPotionLv() {
    redPotionLv_ = 0;
    engine::PlayerPrefs::SetInt(KeyOf(GameTag::LocalKey::PlayerRedPotionLv), 0);
}

// Resets the same field and key that UpgradeMatchlessLv raises; only the method's name differs.
void PlayerStat::ResetBluePotionLv() {
    matchlessLv_ = 0;
    engine::PlayerPrefs::SetInt(KeyOf(GameTag::LocalKey::PlayerMatchlessLv), 0);
}

void PlayerStat::ResetAttackPetLv() {
    attackPetLv_ = 0;
    engine::PlayerPrefs::SetInt(KeyOf(GameTag::LocalKey::AttackPetLv), 0);
}

// The stored keys survive, so the next Init brings the saved levels back.
void PlayerStat::ResetForNewRun() {
    hpLv_ = 0;
    powerLv_ = 0;
    strengthLv_ = 0;
    redPotionLv_ = 0;
    matchlessLv_ = 0;
    attackPetLv_ = 0;
}

}  // namespace dw
