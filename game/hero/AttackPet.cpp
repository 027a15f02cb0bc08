/*
 * Runs the pet's attack as a cycle between a timed search routine and two animation events. Awake
 * prepares the bullet limit, pool keys, monster tag and layer mask that later steps read. Enabling
 * starts Check, whose steps hand targetList along: fill it from the grid, drop monsters out of
 * sight, sort by distance, then, if some remain, play the attack and stop searching. Shoot spends
 * the list on pooled bullets, and ReturnToIdle starts the search again.
 */
#include "game/hero/AttackPet.h"

#include <algorithm>
#include <cstddef>

#include "engine/Collider2D.h"
#include "engine/LayerMask.h"
#include "engine/Log.h"
#include "engine/Physics2D.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "game/hero/PetBullet.h"
#include "game/hero/PlayerDecoManager.h"
#include "game/hero/PlayerStat.h"
#include "game/world/BalanceManager.h"
#include "game/world/GameTag.h"
#include "game/world/ObjectPoolingManager.h"

namespace dw {

// One more bullet per ten levels: level 25 gives 25 / 10 + 1 = 3, and level 95 gives 10, cut to 5
// if that is the full count. The inner max keeps the upper bound from falling below 1, since
// std::clamp needs ordered bounds.
int AttackPet::MaxCountAt(int level, int fullMaxCount) {
    return std::clamp(level / 10 + 1, 1, std::max(1, fullMaxCount));
}

void AttackPet::Awake() {
    const int level = PlayerStat::attackPetLv();
    if (level == 0) {
        if (engine::Transform* parent = transform().parent()) {
            parent->gameObject().SetActive(false);
        } else {
            gameObject().SetActive(false);
        }
    }
    if (const PlayerDecoManager* deco = PlayerDecoManager::instance.Get()) {
        const std::vector<std::string> sprites = deco->GetAllAttackPetSprite(level);
        // Stops at the shorter of the two lists; parts without a sprite keep the one they have.
        for (std::size_t i = 0; i < attackPetImages.size() && i < sprites.size(); ++i) {
            if (engine::SpriteRenderer* part = attackPetImages[i].Get()) {
                part->SetSprite(sprites[i]);
            }
        }
    }
    if (const BalanceManager* balance = BalanceManager::instance.Get()) {
        fullMaxCount = balance->fullMaxCount;
    } else {
        engine::Log::Warning("hero", "attack pet without tuning values: default bullet count");
        // A default-constructed manager supplies its built-in value.
        fullMaxCount = BalanceManager().fullMaxCount;
    }
    currentMaxCount = MaxCountAt(level, fullMaxCount);

    bulletKey = std::string(GameTag::Name(GameTag::AttackPet::AttackPetBullet));
    hitEffectKey = std::string(GameTag::Name(GameTag::AttackPet::AttackPetBulletHitEffect));
    targetStr = std::string(GameTag::Name(GameTag::InGameObjectType::Monster));
    // Even a hidden pet makes its pools (one copy each), so a bullet key is
    // always known to the pool service.
    if (ObjectPoolingManager* pools = ObjectPoolingManager::instance.Get()) {
        pools->MakePool(bulletKey, bulletPrefab, currentMaxCount);
        pools->MakePool(hitEffectKey, hitEffectPrefab, currentMaxCount);
    }
    mask = engine::LayerMask::GetMask({"Map", "Monster"});
}

void AttackPet::OnEnable() {
    StartRoutine("Check", Check());
}

// The wait comes first, so enabling the pet never fires at once. The order of the steps matters:
// sight is tested before sorting, and DoShootAnim relies on the list being final.
engine::Routine AttackPet::Check() {
    while (true) {
        co_await engine::WaitForSeconds(time);
        SearchEnemy();
        RemoveFakeEnemy();
        SortEnemy();
        DoShootAnim();
    }
}

void AttackPet::SearchEnemy() {
    targetList.clear();
    const int x = playerXIdx;
    const int y = playerYIdx;
    // An 8 by 8 window: 4 cells up and left of the hero, 3 down and right.
    for (int row = y - range; row < y + range; ++row) {
        // With the hero at column 10, row 6, this visits columns 6 to 13 and rows 2 to 9.
        for (int column = x - range; column < x + range; ++column) {
            // Near the map's edge the window hangs over it, so the bounds are checked before the
            // cell is read.
            if (!unitList.Contains(row, column)) {
                continue;
            }
            engine::GameObject* unit = unitList.At(row, column).Get();
            if (unit == nullptr || !unit->CompareTag(targetStr)) {
                continue;
            }
            // A unit covering several cells is met once per cell.
            const bool known = std::any_of(targetList.begin(), targetList.end(),
                                           [&](const auto& t) { return t.Get() == unit; });
            if (!known) {
                targetList.push_back(unit->ref());
            }
        }
    }
}

// Casts a line from the hero to each target and keeps those whose hit is not on the "Map" layer.
// The mask comes from Awake.
void AttackPet::RemoveFakeEnemy() {
    if (targetList.empty()) {
        return;
    }
    const engine::Vec2 from = PlayerPosition();
    const int mapLayer = runtime().NameToLayer("Map");
    std::vector<engine::Ref<engine::GameObject>> seen;
    for (const auto& target : targetList) {
        const engine::GameObject* unit = target.Get();
        if (unit == nullptr) {
            continue;
        }
        // Another monster in front still lets the shot through; a map
        // object in front, or nothing at all, does not.
        const engine::RaycastHit2D hit =
            engine::Physics2D::Linecast(from, unit->transform().position().xy(), mask);
        if (hit && hit.collider->gameObject().layer != mapLayer) {
            seen.push_back(target);
        }
    }
    targetList = std::move(seen);
}

void AttackPet::SortEnemy() {
    const engine::Vec2 from = PlayerPosition();
    auto distance = [&](const engine::Ref<engine::GameObject>& t) {
        const engine::GameObject* unit = t.Get();
        // RemoveFakeEnemy has just dropped dead references, so the 0 is only a guard against a
        // null unit.
        return unit ? (unit->transform().position().xy() - from).Length() : 0.0f;
    };
    // Equal distances keep their search order.
    std::stable_sort(targetList.begin(), targetList.end(),
                     [&](const auto& a, const auto& b) { return distance(a) < distance(b); });
}

// With no target left this does nothing and Check goes on to its next wait.
void AttackPet::DoShootAnim() {
    if (targetList.empty()) {
        return;
    }
    if (engine::Animator* anim = animator.Get()) {
        anim->Play("Attack");
    }
    // Ending the search keeps targetList as sorted until the clip's Shoot event reads it;
    // ReturnToIdle starts a new search.
    StopRoutine("Check");
}

void AttackPet::Shoot() {
    ObjectPoolingManager* pools = ObjectPoolingManager::instance.Get();
    if (pools == nullptr) {
        return;
    }
    const engine::Vec2 at = transform().position().xy();
    // At most one bullet per target: a limit of 3 with 5 targets fires at the nearest 3, with 2
    // targets it fires 2.
    const std::size_t shots =
        std::min(targetList.size(), static_cast<std::size_t>(currentMaxCount));
    for (std::size_t i = 0; i < shots; ++i) {
        // A target gone or put away since the search still uses its shot.
        engine::GameObject* target = targetList[i].Get();
        if (target == nullptr || !target->activeInHierarchy()) {
            continue;
        }
        engine::GameObject* copy = pools->Spawn(bulletKey, at);
        // Covers both a failed spawn and a copy that carries no PetBullet.
        PetBullet* bullet = copy ? copy->GetComponent<PetBullet>() : nullptr;
        if (bullet == nullptr) {
            engine::Log::Warning("hero", "no free attack pet bullet for a shot");
            continue;
        }
        bullet->Shoot(at, targetList[i]);
    }
}

void AttackPet::ReturnToIdle() {
    if (engine::Animator* anim = animator.Get()) {
        anim->Play("Idle");
    }
    // The new routine waits first, so the next search comes `time` seconds after the attack ends.
    StartRoutine("Check", Check());
}

// Falls back to the pet's own position when the hero is gone, so sight and distance still have an
// origin.
engine::Vec2 AttackPet::PlayerPosition() const {
    if (const engine::GameObject* hero = playerTr.Get()) {
        return hero->transform().position().xy();
    }
    return transform().position().xy();
}

}  // namespace dw
