#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Template.h"
#include "game/world/GameTag.h"

namespace dw {

// The pick-up feedback of a game scene: for a collected kind it takes a
// pooled copy of that kind's fly effect (which flies its images to the bag
// by itself) and pulses the bag button as they arrive. It changes no game
// state; callers credit the wallet and the stage progress themselves. The
// pool manager must be registered before this manager is created, since the
// pools are made at once (two copies each); the endless game makes none.
class AcquireEffectManager : public engine::Component {
public:
    // The effect kinds; a value's name is the pool key of its effect.
    // WaterAcquireEffect and NoGoldKeyEffect have no pool.
    enum class Type {
        GoldAcquireEffect,
        DiamondAcquireEffect,
        WaterAcquireEffect,
        MapPaperAcquireEffect,
        BigGoldAcquireEffect,
        RewardBoxAcquireEffect,
        BoxAcquireEffect,
        StonePlateAcquireEffect,
        RubyAcquireEffect,
        EmeraldAcquireEffect,
        SapphireAcquireEffect,
        AmethystAcquireEffect,
        OpalAcquireEffect,
        GoldKeyAcquireEffect,
        GoldBoxAcquireEffect,
        NoGoldKeyEffect,
        RubyOreAcquireEffect,
        EmeraldOreAcquireEffect,
        SapphireOreAcquireEffect,
        AmethystOreAcquireEffect,
        OpalOreAcquireEffect,
    };
    static std::string_view Name(Type type) noexcept;

    // The first one created while none is alive.
    inline static engine::Ref<AcquireEffectManager> instance;

    // The bag pulse's rest and peak scale (the bag button is drawn at a local
    // scale of 100).
    static constexpr float kBagRestScale = 100.0f;
    static constexpr float kBagPulseScale = 130.0f;

    // One template per pooled kind, each carrying the AcquireEffect member
    // of that kind.
    engine::Template goldEffectPrefab;
    engine::Template diamondEffectPrefab;
    engine::Template mapPaperEffectPrefab;
    engine::Template bigGoldAcquireEffectPrefab;
    engine::Template rewardBoxEffectPrefab;
    engine::Template boxEffectPrefab;
    engine::Template stonePlatePrefab;
    engine::Template rubyAcquireEffectPrefab;
    engine::Template emeraldAcquireEffectPrefab;
    engine::Template sapphireAcquireEffectPrefab;
    engine::Template amethystAcquireEffectPrefab;
    engine::Template opalAcquireEffectPrefab;
    engine::Template goldKeyAcquireEffectPrefab;
    engine::Template goldBoxAcquireEffectPrefab;
    engine::Template rubyOreAcquireEffectPrefab;
    engine::Template emeraldOreAcquireEffectPrefab;
    engine::Template sapphireOreAcquireEffectPrefab;
    engine::Template amethystOreAcquireEffectPrefab;
    engine::Template opalOreAcquireEffectPrefab;

    // The water splash (plays when enabled) and the key-use effect of an
    // opened gold box (UsingGoldKeyEffect); both restart by a switch off
    // and on.
    engine::Ref<engine::GameObject> waterEffect;
    engine::Ref<engine::GameObject> usingGoldKeyEffect;
    // The in-game bag button, whose transform pulses.
    engine::Ref<engine::GameObject> bagTr;

    // The feedback for one collected kind; kinds that pay nothing (monsters,
    // terrain, empty and hero codes) do nothing.
    void DoEffect(GameTag::UnitType type);
    // The bag pulse: resets the bag at once, waits delayTime seconds of game
    // time, then grows and shrinks it. Started under "DoBagEffect"; several
    // may run at once.
    engine::Routine DoBagEffect(float delayTime);

    void Awake() override;
};

}  // namespace dw
