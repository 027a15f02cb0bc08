#include "content/BalanceValues.h"

#include "game/world/BalanceManager.h"

namespace dw {

// How the numbers hang together. The hero's stats at level L grow as
// base + rising x L x 1.5 ^ (L / 10), so with a base power and strength of 5
// a hero of level 5 hits for 10, level 20 for 50, level 40 for about 200,
// level 60 for about 700, level 80 for about 2,000 and level 100 for about
// 5,800, and full health runs from 110 at level 1 to about 58,000 at level
// 100. The stages are tuned for a hero entering them at levels 1, 5, 20, 40,
// 60 and 80 (the boss volleys, fixed per stage, assume the same climb): a
// normal monster of the first band then takes three to four hits and a
// middle boss about twenty, while a boss, waiting in the deepest band, is a
// fight of forty hits or more unless the hero has grown on the way; soil of
// the first band breaks in one or two digs; a normal monster's blow costs
// the hero about a twentieth of his health, a boss's a quarter to a half.
// Each band deeper multiplies health by the stage's health weight and
// damage by its power weight.
void BalanceValues::Apply(BalanceManager& balance) {
    // Soil contents in per cent, by SoilObject type: nothing, gold, big gold,
    // jewels, diamonds, blue potion, red potion; the rest (1 %) is a gold key.
    balance.soilSpawnRatios = {55, 20, 5, 12, 2, 2, 3, 1};
    // Endless potion soil: blue (invincibility) 30 %, red (healing) 70 %.
    balance.InfSoilSpawnRatios = {30, 70};

    // Base of the hero's power and dig strength at level 0.
    balance.defaultPower = 5;
    balance.defaultStrength = 5;

    // Per stage, tutorial first. Health of soil and monsters grows 1.3 to
    // 1.4 times per band; the tutorial has a single band.
    balance.unitHpWeights = {1.0f, 1.4f, 1.35f, 1.3f, 1.3f, 1.3f};
    balance.soilDefaultHps = {5, 8, 40, 180, 600, 1800};
    balance.normalUnitDefaultHps = {12, 30, 160, 700, 2400, 7000};
    balance.middleBossDefaultHps = {60, 180, 960, 4200, 14400, 42000};
    balance.bossDefaultHps = {240, 600, 3200, 8000, 30000, 100000};

    // Monster damage grows 1.25 times per band.
    balance.unitPowerWeights = {1.0f, 1.25f, 1.25f, 1.25f, 1.25f, 1.25f};
    balance.normalUnitDefaultPowers = {3, 6, 30, 120, 400, 1200};
    balance.middleBossDefaultPowers = {8, 15, 75, 300, 1000, 3000};
    balance.bossDefaultPowers = {15, 30, 150, 600, 2000, 6000};

    // Floor traps and shooters: a little softer than the monsters, growing
    // 1.2 times per band. A fire burst lands in series of three hits, so its
    // single hit is the smallest; an arrow is one hard hit.
    balance.obstalcePowerWeights = {1.0f, 1.2f, 1.2f, 1.2f, 1.2f, 1.2f};
    balance.trapDefaultPowers = {2, 5, 25, 100, 350, 1000};
    balance.fireShooterDefaultPowers = {2, 4, 20, 80, 280, 800};
    balance.arrowShooterDefaultPowers = {3, 8, 40, 160, 550, 1600};

    // Box: gold 70 %, diamonds 10 %, jewels 20 %.
    balance.boxSpawnRatio = {70, 10, 20};
    // Its gold: 100 per overall band of the box's row, so deeper boxes pay more.
    balance.boxGoldGettingValue = 100;
    // Gold box (opened with a key, so richer): gold 40 %, diamonds 20 %,
    // jewels 30 %, a relic box 10 %.
    balance.goldBoxSpawnRatio = {40, 20, 30, 10};

    // Endless chunk groups: basic 80 %, boss 10 %, potion 10 %.
    balance.infinityPatternSpawnRatios = {80, 10, 10};

    // Endless passive skills: 5 s of invincibility at every scene start; a
    // 20 % chance of a penetrating side shot and 15 % of the two-sided one;
    // +50 % dig strength; instant kills on 3 rolls in 100 (0, 1 and 2);
    // +30 % attack damage; +5 evasion; trap and shooter damage halved.
    balance.skill1_boostTime = 5;
    balance.skill2_penetrateShotRatio = 20;
    balance.skill3_shovelValue = 0.5f;
    balance.skill4_instantKillRatio = 2;
    balance.skill5_penetrateTShotRatio = 15;
    balance.skill6_criticalValue = 0.3f;
    balance.skill7_evasionRatio = 5;
    balance.skill8_trapWeakValue = 0.5f;

    // Result multiplier after a video: x2 60 %, x3 30 %, x4 10 %.
    balance.moreRewardRatios = {60, 30, 10};
}

}  // namespace dw
