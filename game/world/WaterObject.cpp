/*
 * A hit on a full spring heals the hero, turns its cell into EmptyWater and ends the wave sound.
 * Init starts the sound loop at each activation while the spring is full, and isDestroyed keeps a
 * drunk one silent and closed to further hits. With hp at -1, UnitObject::DoHit passes accepted
 * hits straight to DoCounterAttack and never calls Die.
 */
#include "game/world/WaterObject.h"

#include "engine/Random.h"
#include "game/hero/PlayerHeath.h"
#include "game/progression/AcquireEffectManager.h"
#include "game/progression/RelicStat.h"
#include "game/shell/EventManager.h"
#include "game/shell/GameEsmPlayer.h"
#include "game/shell/TutorialManager.h"
#include "game/world/MatrixSpawner.h"

namespace dw {

namespace {

// The spring's picture sits a little lower than the cell's centre.
constexpr float kSpringDrop = 0.24f;
constexpr float kHealShare = 0.3f;

}  // namespace

float WaterObject::HealAmount(float heroFullHp) {
    float amount = heroFullHp * kHealShare;
    const Relic& relic = RelicStat::Get(GameTag::RelicType::WaterSpring);
    // With 200 full health the base is 60; a held relic with an effectValue of 50 adds 30, for 90
    // in all.
    if (relic.isHas) {
        amount += amount * relic.effectValue / 100.0f;
    }
    return amount;
}

engine::Routine WaterObject::DoWaterWaveSound(engine::Component& owner) {
    for (;;) {
        // Waiting first keeps a newly active spring quiet for a moment, and a fresh delay each
        // round keeps several springs from sounding in step.
        co_await engine::WaitForSeconds{engine::Random::Range(1.0f, 2.0f)};
        if (GameEsmPlayer* sounds = GameEsmPlayer::instance.Get()) {
            sounds->DoWaterSpringSounds(owner.transform().position());
        }
    }
}

void WaterObject::InitOnce() {
    isDestroyed = false;
    hp = -1;
    engine::Vec3 p = transform().localPosition();
    // The shift is relative, so it belongs in the one-time set-up; in Init it would lower the
    // spring by another 0.24 at every activation.
    p.y -= kSpringDrop;
    transform().SetLocalPosition(p);
    if (engine::GameObject* water = hpWater.Get()) {
        water->SetActive(true);
    }
}

void WaterObject::Init() {
    if (!isDestroyed) {
        StartRoutine("DoWaterWaveSound", DoWaterWaveSound(*this));
    }
}

void WaterObject::DoCounterAttack(float, bool, bool, bool) {
    if (isDestroyed) {
        return;
    }
    // Set before the healing, so a later hit cannot heal again.
    isDestroyed = true;
    if (engine::GameObject* water = hpWater.Get()) {
        water->SetActive(false);
    }
    gameObject().tag = std::string(GameTag::Name(GameTag::InGameObjectType::Empty));
    if (AcquireEffectManager* effects = AcquireEffectManager::instance.Get()) {
        effects->DoEffect(GameTag::UnitType::Water);
    }
    if (PlayerHeath* health = PlayerHeath::instance.Get()) {
        health->PlusHp(HealAmount(health->fullHp()));
    }
    if (MatrixSpawner* spawner = MatrixSpawner::instance.Get()) {
        spawner->ChangeUnit(posList(), static_cast<int>(GameTag::UnitType::EmptyWater));
    }
    if (TutorialManager::isOn) {
        if (EventManager* events = EventManager::instance.Get()) {
            events->PostNotification(EVENT_TYPE::Tutorial_Action_Done, this);
        }
    }
    // The running loop does not look at isDestroyed, which just keeps Init from starting it again,
    // so it has to be stopped here.
    StopRoutine("DoWaterWaveSound");
}

}  // namespace dw
