#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Template.h"

namespace dw {

// The hero's health in a game scene: full health from the saved health level
// and the MaxHpRising relic, evasion from the Evasion relic and skill, the one
// damage entry point every attack, hazard and dig cost goes through, the one
// healing entry point, and the death that ends the run. It sits on the hero's
// animated object so the "Dead" clip's closing event reaches it.
//
// Needs registered before it: PlayerHeathUI (the gauge is drawn at once),
// the pool manager, BalanceManager, and the loaded levels and relics.
class PlayerHeath : public engine::Component {
public:
    // The first one created while none is alive.
    inline static engine::Ref<PlayerHeath> instance;

    // Scene data: the floating number over the hero, given to the pool
    // "HitTextEffect" (10 copies) unless HitText made that pool first.
    engine::Template hitTextEffectPrefab;

    // Copies of BalanceManager defaultHp, hpRisingValue and hpWeight.
    float defaultHp = 0;
    float risingHp = 0;
    float weight = 0;
    // Always within 0 and fullHp after every change.
    float currentHp = 0;
    // Set once by the death; cleared only by InitHp.
    bool isDead = false;
    engine::Color recoveryTextColor{34.0f / 255.0f, 238.0f / 255.0f, 240.0f / 255.0f, 1};
    // Chance out of 100 to evade a hit; -1 (or anything up to 0) never evades.
    float evasiveRatio = -1;

    // Maximum health of this run, written only by InitHp.
    float fullHp() const { return fullHp_; }

    // Damages the hero; isEffectOn shows the red number (attacks), false
    // changes health silently (dig costs). Ignored while invincible.
    void MinusHp(float value, bool isEffectOn);
    // Heals, with the cyan number and the heal sound; a hero at 0 is never
    // healed.
    void PlusHp(float value);
    void InitHp();
    // Starts the death (MinusHp only).
    void DoThingsForDie();
    // Ends the death; called by the "Dead" clip's closing event.
    void DoThingsAfterDie();

    void Awake() override;

private:
    engine::Vec2 HeroPosition() const;
    void ShowNumber(float value, engine::Color color) const;

    float fullHp_ = 0;
};

}  // namespace dw
