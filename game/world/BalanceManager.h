#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace dw {

// Every designer-set number of play, in one component that lives for the
// whole run of the app. The defaults below are the code's own; the arrays
// and the values without a default are set by the scene that first creates
// the manager (the game's values are in content/BalanceValues). Nothing
// writes them at run time. Chances are on a scale of 0 to 100; the per-stage
// arrays have one entry per stage, 0 (tutorial) to 5; and a per-stage value
// at band b is its band-1 value times its growth factor ^ (b - 1).
class BalanceManager : public engine::Component {
public:
    // The registered manager; it stays across scene loads, and a copy
    // created later destroys its own object, so the first scene's values
    // hold for the whole run.
    inline static engine::Ref<BalanceManager> instance;

    // Chances of the soil's hidden contents, one per SoilObject type.
    std::vector<float> soilSpawnRatios = std::vector<float>(8, 0.0f);
    // Chances of the endless potion soil's contents (blue, red).
    std::vector<float> InfSoilSpawnRatios = std::vector<float>(2, 0.0f);
    // Gold of a gold and a big-gold soil, times the soil's difficulty.
    int defaultGoldGettingValue = 10;
    int defaultBigGoldGettingValue = 50;
    // A diamond soil gives 1 to this many diamonds, a jewel soil 1 to this
    // many jewels.
    int maxDiamondGettingValue = 3;
    int maxJewerlyGettingValue = 5;

    // The hero's stats at level L: base + rising x L x weight ^ (L / 10).
    float powerWeight = 1.5f;
    float powerRisingValue = 1.0f;
    float defaultPower = 0;
    float strengthWeight = 1.5f;
    float strengthRisingValue = 1.0f;
    float defaultStrength = 0;
    float hpWeight = 1.5f;
    float hpRisingValue = 10;
    float defaultHp = 100;
    float redPotionWeight = 1.5f;
    float redPotionRisingValue = 5;
    float defaultredPotionHp = 5;
    // Invincibility in seconds, and seconds added per level.
    float defaultMathlessTime = 3;
    float mathlessRisingValue = 0.5f;
    float attackPetWeight = 1.1f;
    float attackPetRisingValue = 2;
    float defaultAttackPetDamage = 1;
    // The most bullets the attack pet can hold.
    int fullMaxCount = 5;

    // Health the hero pays for one dig on soil or ore at difficulty 1, and
    // its growth per difficulty step.
    float deaultActionHpPenalty = 3;
    float actionHpPenaltyWeights = 1.6f;

    // Per stage: growth factor of soil and monster health per band, and
    // band-1 health of soil, normal monsters, middle bosses and bosses.
    std::vector<float> unitHpWeights;
    std::vector<float> soilDefaultHps;
    std::vector<float> normalUnitDefaultHps;
    std::vector<float> middleBossDefaultHps;
    std::vector<float> bossDefaultHps;
    // Per stage: growth factor of monster damage per band, and band-1 damage
    // of normal monsters, middle bosses and bosses.
    std::vector<float> unitPowerWeights;
    std::vector<float> normalUnitDefaultPowers;
    std::vector<float> middleBossDefaultPowers;
    std::vector<float> bossDefaultPowers;
    // Per stage: growth factor of the floor trap's and shooters' damage per
    // band, and their band-1 damage.
    std::vector<float> obstalcePowerWeights;
    std::vector<float> trapDefaultPowers;
    std::vector<float> fireShooterDefaultPowers;
    std::vector<float> arrowShooterDefaultPowers;

    // Effect per level of relics 1 to 6 and 8, read as a number out of 100.
    float DefaultRelic1Value = 2;
    float DefaultRelic2Value = 2;
    float DefaultRelic3Value = 5;
    float DefaultRelic4Value = 5;
    float DefaultRelic5Value = 2;
    float DefaultRelic6Value = 3;
    float DefaultRelic8Value = 1;

    // Chances of a box's three outcomes and a gold box's four.
    std::vector<float> boxSpawnRatio = std::vector<float>(3, 0.0f);
    std::vector<float> goldBoxSpawnRatio = std::vector<float>(4, 0.0f);
    // Gold of a box's gold outcome on a staged map, times the overall
    // difficulty band of the box's row (the band counted across all maps).
    int boxGoldGettingValue = 100;
    // Chance in per cent that a dug cell grows soil again when the map is
    // built: playing the latest unlocked stage, and replaying an earlier one.
    float maxStageSoilReMakingRatio = 5;
    float currentStageSoilReMakingRatio = 10;
    // Chance in per cent that an ore vein holds ore, and the jewels it gives
    // (from min up to, not including, max).
    float oreReMakingRatio = 10;
    int minOreGetCount = 5;
    int maxOreGetCount = 10;
    // Chances of the endless chunk groups (basic, boss, potion).
    std::vector<float> infinityPatternSpawnRatios;

    // Values of the eight endless skills.
    float skill1_boostTime = 0;
    float skill2_penetrateShotRatio = 0;
    float skill3_shovelValue = 0;
    float skill4_instantKillRatio = 0;
    float skill5_penetrateTShotRatio = 0;
    float skill6_criticalValue = 0;
    float skill7_evasionRatio = 0;
    float skill8_trapWeakValue = 0;

    // Chances of the staged result's x2, x3 and x4 multipliers.
    std::vector<float> moreRewardRatios = std::vector<float>(3, 0.0f);
    // World length of one grid step; must stay the cell size for the layout
    // and every mover to agree.
    float moveValue = 1.68f;
    // Seconds of one hero step.
    float moveDuration = 0.2f;

    void Awake() override;

    // A stage's entry of a per-stage table. A table too short for the stage
    // (bad tuning data) gives nullopt and logs one error on `channel` per
    // read, naming the table and, when given, who asked; the caller keeps
    // its fallback.
    static std::optional<float> StageValue(std::span<const float> table, int stage,
                                           std::string_view tableName, std::string_view channel,
                                           std::string_view who = {});
};

}  // namespace dw
