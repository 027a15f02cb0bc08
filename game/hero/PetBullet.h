#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace dw {

class BalanceManager;

// The attack pet's pooled bullet. It homes on its target over two thirds of
// a second of physics time; touching a monster on the way hits it, touching
// a map object only ends the flight. A bullet that reaches the end of its
// flight, or loses its target, vanishes without a hit.
class PetBullet : public engine::Component {
public:
    // Fraction of the flight covered per second.
    static constexpr float speed = 1.5f;

    engine::Vec2 startPos;
    engine::Ref<engine::GameObject> endPosTr;
    // Fixed when the bullet is first made, from the pet level of that time.
    float damage = 0;
    std::string targetStr = "Monster";
    std::string hitEffectKey = "AttackPetBulletHitEffect";

    // Starts the flight ("Move") from startPos toward the target.
    void Shoot(engine::Vec2 from, engine::Ref<engine::GameObject> target);
    engine::Routine Move();

    // defaultAttackPetDamage + attackPetRisingValue * L * attackPetWeight ^ (L / 5),
    // the exponent an integer division.
    static float DamageAt(int attackPetLv, const BalanceManager& balance);

    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    void ReturnToPool();
    // Only map objects and monsters stop a bullet: the hero it starts over
    // and the other bullets of its salvo fly through.
    std::uint32_t contactMask_ = 0;
};

}  // namespace dw
