/*
 * Sets the reward box up with a single hit point, then on its death plays the effect and sounds,
 * has the spawner remove it and raises the relic box count. A manager that is not registered drops
 * only its own step.
 */
#include "game/world/RewardBoxObject.h"

#include "game/progression/AcquireEffectManager.h"
#include "game/progression/RelicStat.h"
#include "game/shell/EventManager.h"
#include "game/shell/GameEsmPlayer.h"
#include "game/shell/TutorialManager.h"
#include "game/world/MatrixSpawner.h"

namespace dw {
namespace {

// The reward box's picture sits a little below the cell's centre.
constexpr engine::Vec3 kShift{0, -0.252f, 0};

}  // namespace

void RewardBoxObject::InitOnce() {
    hp = 1;
    // Added to the position already held, so a second call would lower the box again.
    transform().SetLocalPosition(transform().localPosition() + kShift);
}

void RewardBoxObject::Die() {
    if (AcquireEffectManager* effects = AcquireEffectManager::instance.Get()) {
        effects->DoEffect(GameTag::UnitType::RewardBox);
    }
    if (MatrixSpawner* spawner = MatrixSpawner::instance.Get()) {
        spawner->RemoveUnit(posList(), gameObject());
    }
    if (RelicStat* relics = RelicStat::instance.Get()) {
        relics->PlusRelicBoxCount();
    }
    // Posted after the spawner and relic calls, so a listener finds both already done.
    if (TutorialManager::isOn) {
        if (EventManager* events = EventManager::instance.Get()) {
            events->PostNotification(EVENT_TYPE::Tutorial_Action_Done, this);
        }
    }
    if (GameEsmPlayer* sounds = GameEsmPlayer::instance.Get()) {
        sounds->BoxOpenSounds();
        sounds->MoneyGettingSounds();
    }
}

}  // namespace dw
