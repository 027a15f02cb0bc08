/*
 * Flies a pooled bullet to a target and applies its hit on contact. Shoot stores the flight data
 * and starts Move, which advances once per physics step until the path ends or the target is gone;
 * a trigger contact ends the flight sooner. Both ways finish in ReturnToPool, which stops the
 * routine, releases the object and plays the sound.
 */
#include "game/hero/PetBullet.h"

#include <algorithm>
#include <cmath>

#include "engine/Collider2D.h"
#include "engine/FrameClock.h"
#include "engine/LayerMask.h"
#include "engine/Transform.h"
#include "game/hero/PlayerStat.h"
#include "game/shell/GameEsmPlayer.h"
#include "game/world/BalanceManager.h"
#include "game/world/ObjectPoolingManager.h"
#include "game/world/UnitObject.h"

namespace dw {

float PetBullet::DamageAt(int attackPetLv, const BalanceManager& balance) {
    const float level = static_cast<float>(attackPetLv);
    // Levels 5 to 9 share the exponent 1, 10 to 14 the exponent 2, and so on.
    const float growth = std::pow(balance.attackPetWeight, static_cast<float>(attackPetLv / 5));
    // With a default of 10, a rising value of 2 and a weight of 1.5, level 12 has the exponent 12
    // / 5 = 2 and gives 10 + 2 * 12 * 2.25 = 64.
    return balance.defaultAttackPetDamage + balance.attackPetRisingValue * level * growth;
}

void PetBullet::Awake() {
    if (const BalanceManager* balance = BalanceManager::instance.Get()) {
        damage = DamageAt(PlayerStat::attackPetLv(), *balance);
    } else {
        // Without a balance manager, the initial values of a default-built one are used.
        damage = DamageAt(PlayerStat::attackPetLv(), BalanceManager());
    }
    contactMask_ = engine::LayerMask::GetMask({"Map", "Monster"});
}

void PetBullet::Shoot(engine::Vec2 from, engine::Ref<engine::GameObject> target) {
    startPos = from;
    endPosTr = std::move(target);
    StartRoutine("Move", Move());
}

engine::Routine PetBullet::Move() {
    const float step = static_cast<float>(engine::FrameClock::kFixedDeltaTime) * speed;
    float fraction = 0;
    transform().SetPosition({startPos.x, startPos.y, 0});
    // The first move comes in the frame of the shot; a moving target is
    // followed, a destroyed one ends the flight.
    while (const engine::GameObject* target = endPosTr.Get()) {
        fraction = std::min(fraction + step, 1.0f);
        const engine::Vec2 end = target->transform().position().xy();
        // Interpolates from the fixed start to the target's present position, so the flight takes
        // the same time at any distance and the bullet speeds up or slows down as the target
        // moves.
        const engine::Vec2 at = startPos + (end - startPos) * fraction;
        transform().SetPosition({at.x, at.y, 0});
        if (fraction >= 1) {
            break;
        }
        co_await engine::WaitForFixedUpdate{};
    }
    ReturnToPool();
}

void PetBullet::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& touched = other.gameObject();
    // Several contacts can arrive in one physics step; once the first has made the bullet
    // inactive, the others are ignored, so one shot hits once.
    if (!gameObject().activeInHierarchy() ||
        !engine::LayerMask::Contains(contactMask_, touched.layer)) {
        return;
    }
    // The monster touched first takes the hit, target or not.
    if (touched.CompareTag(targetStr)) {
        // The touched collider may belong to a child object, so the unit is searched for up the
        // parents too.
        if (UnitObject* unit = touched.GetComponentInParent<UnitObject>()) {
            unit->Hit(damage, false, false, false);
        }
    }
    // Spawned before the bullet is returned, while its position is still the point of contact.
    if (ObjectPoolingManager* pools = ObjectPoolingManager::instance.Get()) {
        pools->Spawn(hitEffectKey, transform().position().xy());
    }
    ReturnToPool();
}

void PetBullet::ReturnToPool() {
    // Stopped first, so that a reused bullet isn't still driven along its old path.
    StopRoutine("Move");
    if (ObjectPoolingManager* pools = ObjectPoolingManager::instance.Get()) {
        pools->Disspawn(gameObject());
    } else {
        gameObject().SetActive(false);
    }
    if (GameEsmPlayer* sounds = GameEsmPlayer::instance.Get()) {
        sounds->DoAttackPetSounds();
    }
}

}  // namespace dw
