#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SpriteRenderer.h"
#include "engine/Template.h"
#include "game/world/Matrix.h"

namespace dw {

// The attack pet bought with the AttackPet upgrade. Every few seconds it
// looks for monsters around the hero that the hero can see, plays its
// attack animation, and at the animation's shot event sends homing bullets
// at the nearest of them; more bullets fly as the pet levels up. At level 0
// the pet's parent object is hidden, so it never searches.
class AttackPet : public Matrix {
public:
    // Seconds between searches, and the search reach in cells (up and left;
    // the window reaches one cell less down and right).
    static constexpr float time = 3.0f;
    static constexpr int range = 4;

    // The most bullets any salvo may fire, from the tuning values.
    int fullMaxCount = 0;
    // The most bullets one salvo fires at the current level.
    int currentMaxCount = 1;
    // The targets of the current search, nearest first once sorted.
    std::vector<engine::Ref<engine::GameObject>> targetList;
    // The object tag of monsters.
    std::string targetStr;

    // Scene data.
    engine::Template bulletPrefab;
    engine::Template hitEffectPrefab;
    // The hero, origin of the sight test and of the distances.
    engine::Ref<engine::GameObject> playerTr;
    // Head, body, tail, right wing, left wing (GameTag::AttackPet order).
    std::array<engine::Ref<engine::SpriteRenderer>, 5> attackPetImages;
    // States "Idle" and "Attack"; the attack clip raises Shoot and then
    // ReturnToIdle.
    engine::Ref<engine::Animator> animator;

    std::string bulletKey;
    std::string hitEffectKey;
    // The layers that stop the hero's sight or are looked for: Map, Monster.
    std::uint32_t mask = 0;

    // The search routine "Check": a search every `time` seconds until one
    // finds a target.
    engine::Routine Check();
    void SearchEnemy();
    void RemoveFakeEnemy();
    void SortEnemy();
    void DoShootAnim();

    // Animation events of the "Attack" clip; no callers in code.
    void Shoot();
    void ReturnToIdle();

    // Dresses the pet for its level (or hides it at level 0) and makes the
    // bullet and hit-effect pools.
    void Awake() override;
    void OnEnable() override;

    // clamp(level / 10 + 1, 1, fullMaxCount).
    static int MaxCountAt(int level, int fullMaxCount);

private:
    engine::Vec2 PlayerPosition() const;
};

}  // namespace dw
