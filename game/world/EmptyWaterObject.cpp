/*
 * Brings a used spring back either filled or dry. SetImage draws the state and has to run before
 * Init, which starts the wave sound only for a filled spring. A hit on a filled one dries it,
 * heals the hero by an amount based on full health and stops the sound.
 */
#include "game/world/EmptyWaterObject.h"

#include <string>

#include "game/world/GameTag.h"

#include "engine/Random.h"
#include "game/hero/PlayerHeath.h"
#include "game/progression/AcquireEffectManager.h"
#include "game/world/WaterObject.h"

namespace dw {

namespace {

constexpr float kSpringDrop = 0.24f;

}  // namespace

void EmptyWaterObject::InitOnce() {
    hp = -1;
    engine::Vec3 p = transform().localPosition();
    p.y -= kSpringDrop;
    transform().SetLocalPosition(p);
}

void EmptyWaterObject::SetImage() {
    // The draw is 0 or 1. A filled spring returns before Dry, so it keeps the tag it came with.
    if (engine::Random::Range(0, 2) == 1) {
        type = Type::Filled;
        if (engine::GameObject* water = hpWater.Get()) {
            water->SetActive(true);
        }
        return;
    }
    Dry();
}

void EmptyWaterObject::Init() {
    if (type == Type::Filled) {
        StartRoutine("DoWaterWaveSound", WaterObject::DoWaterWaveSound(*this));
    }
}

void EmptyWaterObject::DoCounterAttack(float, bool, bool, bool) {
    if (type == Type::Empty) {
        return;
    }
    // Drying sets type to Empty, so a further hit returns at the check above and cannot heal
    // again.
    Dry();
    if (AcquireEffectManager* effects = AcquireEffectManager::instance.Get()) {
        effects->DoEffect(GameTag::UnitType::Water);
    }
    if (PlayerHeath* health = PlayerHeath::instance.Get()) {
        health->PlusHp(WaterObject::HealAmount(health->fullHp()));
    }
    StopRoutine("DoWaterWaveSound");
}

void EmptyWaterObject::Dry() {
    type = Type::Empty;
    if (engine::GameObject* water = hpWater.Get()) {
        water->SetActive(false);
    }
    gameObject().tag = std::string(GameTag::Name(GameTag::InGameObjectType::Empty));
}

}  // namespace dw
