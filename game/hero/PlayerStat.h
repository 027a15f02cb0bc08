#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace dw {

// The hero's six permanent upgrade levels, bought in the lobby and read by
// the game scenes. The levels are static so every scene sees the same
// values; each PlayerStat created reloads them from the store, and every
// upgrade is saved the moment it happens. Writing a level through its setter
// changes memory only.
class PlayerStat : public engine::Component {
public:
    // The first one created while none is alive.
    inline static engine::Ref<PlayerStat> instance;

    static constexpr int maxHpLv = 100;
    static constexpr int maxPowerLv = 100;
    static constexpr int maxStrengthLv = 100;
    static constexpr int maxRedPotionLv = 55;
    static constexpr int maxMatchlessLv = 55;
    static constexpr int maxAttackPetLv = 55;

    // 1 to 100 once loaded (0 before the first PlayerStat of the app run).
    static int hpLv() { return hpLv_; }
    static int powerLv() { return powerLv_; }
    static int strengthLv() { return strengthLv_; }
    // 0 (not bought) to 55.
    static int redPotionLv() { return redPotionLv_; }
    static int matchlessLv() { return matchlessLv_; }
    static int attackPetLv() { return attackPetLv_; }
    static void SetHpLv(int value) { hpLv_ = value; }
    static void SetPowerLv(int value) { powerLv_ = value; }
    static void SetStrengthLv(int value) { strengthLv_ = value; }
    static void SetRedPotionLv(int value) { redPotionLv_ = value; }
    static void SetMatchlessLv(int value) { matchlessLv_ = value; }
    static void SetAttackPetLv(int value) { attackPetLv_ = value; }

    // Loads all six levels; a stored level outside its range (or not a
    // number) is logged and read as the default.
    void Init();

    // One level up, saved at once; false (and nothing changes) at the cap.
    bool UpgradeHpLv();
    bool UpgradePowerLv();
    bool UpgradeStrengthLv();
    bool UpgradeRedPotionLv();
    bool UpgradeMatchlessLv();
    bool UpgradeAttackPetLv();

    // Back to the default level; the first two delete their key, the others
    // save the default.
    void ResetHpLv();
    void ResetPowerLv();
    void ResetStrengthLv();
    void ResetRedPotionLv();
    void ResetBluePotionLv();
    void ResetAttackPetLv();

    // Every level back to 0, as a fresh app run finds them (tests).
    static void ResetForNewRun();

    // Registers, then loads in every case.
    void Awake() override;

private:
    static bool Upgrade(int& level, int cap, std::string_view key);

    inline static int hpLv_ = 0;
    inline static int powerLv_ = 0;
    inline static int strengthLv_ = 0;
    inline static int redPotionLv_ = 0;
    inline static int matchlessLv_ = 0;
    inline static int attackPetLv_ = 0;
};

}  // namespace dw
