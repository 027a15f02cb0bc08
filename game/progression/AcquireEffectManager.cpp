/*
 * Answers a collected unit kind with its visual feedback. Awake registers the instance and,
 * outside the endless game, makes one pool per fly effect, keyed by its name. DoEffect looks up
 * the effect and its delay in PlayFor, spawns a copy and starts DoBagEffect, which pulses the bag
 * after that delay. Water takes a path of its own and only restarts its splash.
 */
#include "game/progression/AcquireEffectManager.h"

#include <array>
#include <optional>

#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/Transform.h"
#include "engine/TweenManager.h"
#include "game/world/ObjectPoolingManager.h"
#include "game/world/StageManager.h"

namespace dw {

namespace {

using Type = AcquireEffectManager::Type;
using UnitType = GameTag::UnitType;

// Indexed by the value of Type, so the order must follow the enum: GoldKeyAcquireEffect has value
// 13 and its name is entry 13. Awake and DoEffect both take their pool key from here.
constexpr std::array<std::string_view, 21> kTypeNames{
    "GoldAcquireEffect",        "DiamondAcquireEffect",     "WaterAcquireEffect",
    "MapPaperAcquireEffect",    "BigGoldAcquireEffect",     "RewardBoxAcquireEffect",
    "BoxAcquireEffect",         "StonePlateAcquireEffect",  "RubyAcquireEffect",
    "EmeraldAcquireEffect",     "SapphireAcquireEffect",    "AmethystAcquireEffect",
    "OpalAcquireEffect",        "GoldKeyAcquireEffect",     "GoldBoxAcquireEffect",
    "NoGoldKeyEffect",          "RubyOreAcquireEffect",     "EmeraldOreAcquireEffect",
    "SapphireOreAcquireEffect", "AmethystOreAcquireEffect", "OpalOreAcquireEffect",
};

// The bag pulse waits as long as the matching images fly.
constexpr float kFlyTime = 0.7f;
// Holds the bag pulse back 1.3 s longer than for the other kinds.
constexpr float kStonePlateFlyTime = 2.0f;
constexpr float kPulseGrowTime = 0.2f;
constexpr float kPulseShrinkTime = 0.1f;

// What one pick-up plays: the effect to spawn and the seconds before the bag pulses.
struct Play {
    Type effect;
    float bagDelay;
};

// The fly effect of a collected kind; nothing for kinds that pay nothing
// (and for water, which has its own splash instead).
std::optional<Play> PlayFor(UnitType kind) {
    switch (kind) {
        case UnitType::Gold:
            return Play{Type::GoldAcquireEffect, kFlyTime};
        case UnitType::BigGold:
            return Play{Type::BigGoldAcquireEffect, kFlyTime};
        case UnitType::Diamond:
            return Play{Type::DiamondAcquireEffect, kFlyTime};
        case UnitType::Ruby:
            return Play{Type::RubyAcquireEffect, kFlyTime};
        case UnitType::Emerald:
            return Play{Type::EmeraldAcquireEffect, kFlyTime};
        case UnitType::Sapphire:
            return Play{Type::SapphireAcquireEffect, kFlyTime};
        case UnitType::Amethyst:
            return Play{Type::AmethystAcquireEffect, kFlyTime};
        case UnitType::Opal:
            return Play{Type::OpalAcquireEffect, kFlyTime};
        case UnitType::GoldKey:
            return Play{Type::GoldKeyAcquireEffect, kFlyTime};
        case UnitType::RubyOre:
            return Play{Type::RubyOreAcquireEffect, kFlyTime};
        case UnitType::EmeraldOre:
            return Play{Type::EmeraldOreAcquireEffect, kFlyTime};
        case UnitType::SapphireOre:
            return Play{Type::SapphireOreAcquireEffect, kFlyTime};
        case UnitType::AmethystOre:
            return Play{Type::AmethystOreAcquireEffect, kFlyTime};
        case UnitType::OpalOre:
            return Play{Type::OpalOreAcquireEffect, kFlyTime};
        case UnitType::RewardBox:
            return Play{Type::RewardBoxAcquireEffect, kFlyTime};
        case UnitType::Box:
            return Play{Type::BoxAcquireEffect, kFlyTime};
        case UnitType::MapPaper:
            return Play{Type::MapPaperAcquireEffect, kFlyTime};
        case UnitType::StonePlate:
            return Play{Type::StonePlateAcquireEffect, kStonePlateFlyTime};
        case UnitType::GoldBox:
            return Play{Type::GoldBoxAcquireEffect, kFlyTime};
        // A kind not listed above ends here, so a new collectable needs a case in this switch as
        // well as a Type, a name and a pool.
        default:
            return std::nullopt;
    }
}

// Switching an object off and on replays whatever it does when enabled.
void Restart(const engine::Ref<engine::GameObject>& object) {
    if (engine::GameObject* o = object.Get()) {
        o->SetActive(false);
        o->SetActive(true);
    }
}

}  // namespace

std::string_view AcquireEffectManager::Name(Type type) noexcept {
    const auto i = static_cast<std::size_t>(type);
    // A value past the table gives an empty view instead of a read out of bounds; a negative one
    // becomes a huge index and is caught too.
    return i < kTypeNames.size() ? kTypeNames[i] : std::string_view();
}

void AcquireEffectManager::Awake() {
    // The claim comes before the endless-game return, so the manager can be reached through
    // instance there too, though it has made no pools.
    engine::singleton::ClaimFirst(instance, *this);
    if (StageManager::isInfinityMode) {
        return;
    }
    ObjectPoolingManager* pools = ObjectPoolingManager::instance.Get();
    if (!pools) {
        engine::Log::Error("effects", "pick-up effects set up before the object pools");
        return;
    }
    // The array size must match the number of entries: a larger one would leave a trailing entry
    // with a null template pointer, which the loop below dereferences.
    const std::array<std::pair<Type, const engine::Template*>, 19> pooled{{
        {Type::GoldAcquireEffect, &goldEffectPrefab},
        {Type::DiamondAcquireEffect, &diamondEffectPrefab},
        {Type::MapPaperAcquireEffect, &mapPaperEffectPrefab},
        {Type::BigGoldAcquireEffect, &bigGoldAcquireEffectPrefab},
        {Type::RewardBoxAcquireEffect, &rewardBoxEffectPrefab},
        {Type::BoxAcquireEffect, &boxEffectPrefab},
        {Type::StonePlateAcquireEffect, &stonePlatePrefab},
        {Type::RubyAcquireEffect, &rubyAcquireEffectPrefab},
        {Type::EmeraldAcquireEffect, &emeraldAcquireEffectPrefab},
        {Type::SapphireAcquireEffect, &sapphireAcquireEffectPrefab},
        {Type::AmethystAcquireEffect, &amethystAcquireEffectPrefab},
        {Type::OpalAcquireEffect, &opalAcquireEffectPrefab},
        {Type::GoldKeyAcquireEffect, &goldKeyAcquireEffectPrefab},
        {Type::GoldBoxAcquireEffect, &goldBoxAcquireEffectPrefab},
        {Type::RubyOreAcquireEffect, &rubyOreAcquireEffectPrefab},
        {Type::EmeraldOreAcquireEffect, &emeraldOreAcquireEffectPrefab},
        {Type::SapphireOreAcquireEffect, &sapphireOreAcquireEffectPrefab},
        {Type::AmethystOreAcquireEffect, &amethystOreAcquireEffectPrefab},
        {Type::OpalOreAcquireEffect, &opalOreAcquireEffectPrefab},
    }};
    for (const auto& [type, prefab] : pooled) {
        pools->MakePool(Name(type), *prefab, 2);
    }
}

void AcquireEffectManager::DoEffect(GameTag::UnitType type) {
    // Water returns before the lookup, so it neither spawns a copy nor pulses the bag.
    if (type == UnitType::Water) {
        Restart(waterEffect);
        return;
    }
    const std::optional<Play> play = PlayFor(type);
    if (!play) {
        return;
    }
    // A used-up pool (or none, in the endless game) shows no fly effect;
    // the bag pulses all the same.
    if (ObjectPoolingManager* pools = ObjectPoolingManager::instance.Get()) {
        // The copy is spawned at the origin, and Fly then sets the position of each image itself.
        pools->Spawn(Name(play->effect), engine::Vec2{0, 0});
    }
    // A gold box shows two effects, its own flight and the use of the key.
    if (type == UnitType::GoldBox) {
        Restart(usingGoldKeyEffect);
    }
    StartRoutine("DoBagEffect", DoBagEffect(play->bagDelay));
}

engine::Routine AcquireEffectManager::DoBagEffect(float delayTime) {
    engine::TweenManager& tweens = engine::TweenManager::Of(runtime());
    if (engine::GameObject* bag = bagTr.Get()) {
        // Done before the wait, so a new pick-up cuts off a pulse under way and the next one grows
        // from the rest scale. Routines still waiting are not cancelled: two gold pick-ups 0.3 s
        // apart pulse the bag at 0.7 s and again at 1.0 s.
        tweens.Kill(bag->transform());
        bag->transform().SetLocalScale(engine::Vec3{kBagRestScale, kBagRestScale, kBagRestScale});
    }
    co_await engine::WaitForSeconds{delayTime};
    // Looked up again, because the bag may have gone during the wait.
    engine::GameObject* bag = bagTr.Get();
    if (!bag) {
        co_return;
    }
    // The callback runs after this routine has ended, so it captures a copy of the reference and
    // not the manager or the bag pointer.
    engine::Ref<engine::GameObject> bagRef = bagTr;
    tweens
        .Scale(bag->transform(), engine::Vec3{kBagPulseScale, kBagPulseScale, kBagPulseScale},
               kPulseGrowTime)
        .OnComplete([bagRef, &tweens] {
            if (engine::GameObject* b = bagRef.Get()) {
                tweens.Scale(b->transform(),
                             engine::Vec3{kBagRestScale, kBagRestScale, kBagRestScale},
                             kPulseShrinkTime);
            }
        });
}

}  // namespace dw
