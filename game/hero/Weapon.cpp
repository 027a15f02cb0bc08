/*
 * Resolves one attack on a grid cell: the sound, then the optional side shots, then the main hit.
 * Each side shot needs its skill owned and a chance roll of its own, and reaches neighbouring
 * monsters through SubHit. Attack reports only the main hit's result; what the side shots did is
 * not returned.
 */
#include "game/hero/Weapon.h"

#include <optional>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Singleton.h"
#include "game/hero/PlayerPower.h"
#include "game/shell/GameEsmPlayer.h"
#include "game/world/BalanceManager.h"
#include "game/world/InfinityStat.h"
#include "game/world/UnitObject.h"

namespace dw {
namespace {

using Dir = GameTag::Direction;

// Takes column then row, while unitList wants row then column. The result is null both off the map
// and for an empty cell, so callers need a single test.
engine::GameObject* ObjectAt(int xIdx, int yIdx) {
    if (xIdx < 0 || yIdx < 0 || xIdx >= Matrix::mapWidth() || yIdx >= Matrix::mapHeight() ||
        !Matrix::unitList.Contains(yIdx, xIdx)) {
        return nullptr;
    }
    return Matrix::unitList.At(yIdx, xIdx).Get();
}

bool Owned(GameTag::InfSkillType skill) {
    return InfinityStat::Get(skill).isHas();
}

// The caller picks the field by member pointer. With no BalanceManager the chance is 0, which a
// roll meets only at exactly 0.
float SkillValue(float BalanceManager::*field) {
    const BalanceManager* balance = BalanceManager::instance.Get();
    return balance ? balance->*field : 0.0f;
}

}  // namespace

void Weapon::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
}

bool Weapon::Attack(GameTag::Direction dir, Position targetPosition, bool isPenetrated) {
    engine::GameObject* target = ObjectAt(targetPosition.xIdx, targetPosition.yIdx);
    if (!target) {
        return false;
    }
    if (GameEsmPlayer* sounds = GameEsmPlayer::instance.Get()) {
        sounds->DoAttackSounds();
    }
    // The side shots land before the main hit.
    if (isPenetrated && Owned(GameTag::InfSkillType::PenetrateShot) &&
        engine::Random::Range(0.0f, 100.0f) <=
            SkillValue(&BalanceManager::skill2_penetrateShotRatio)) {
        // With a ratio of 30, a roll of 25.4 gets here and one of 61.0 does not.
        PenetrateLiner(dir, targetPosition);
    }
    // Rolled separately from the shot above, so one attack can fire both, either or neither.
    if (isPenetrated && Owned(GameTag::InfSkillType::PenetrateTShot) &&
        engine::Random::Range(0.0f, 100.0f) <=
            SkillValue(&BalanceManager::skill5_penetrateTShotRatio)) {
        PenetrateT(dir, targetPosition);
    }
    bool isInstantKill = false;
    if (Owned(GameTag::InfSkillType::InstantShot)) {
        isInstantKill = static_cast<float>(engine::Random::Range(0, 100)) <=
                        SkillValue(&BalanceManager::skill4_instantKillRatio);
    }
    PlayerPower* power = PlayerPower::instance.Get();
    // GetDamage() has to come before isCritical is read, because the flag describes the latest
    // roll.
    const float damage = power ? power->GetDamage() : 0.0f;
    const bool isCritical = power && power->isCritical;
    // The side shots may have killed the target and freed its cell.
    target = ObjectAt(targetPosition.xIdx, targetPosition.yIdx);
    UnitObject* unit = target ? target->GetComponent<UnitObject>() : nullptr;
    if (!unit) {
        return false;
    }
    return unit->DoHit(damage, isCritical, false, isInstantKill);
}

bool Weapon::SubHit(int xIdx, int yIdx) {
    engine::GameObject* object = ObjectAt(xIdx, yIdx);
    if (!object || !object->CompareTag(GameTag::Name(GameTag::InGameObjectType::Monster))) {
        return false;
    }
    if (UnitObject* unit = object->GetComponent<UnitObject>()) {
        // Half the base power, and the flag the previous roll left: this
        // attack rolls only after its side shots.
        const PlayerPower* power = PlayerPower::instance.Get();
        // A base power of 30 makes a sub hit of 15; without a PlayerPower it is 0 and not
        // critical.
        unit->DoHit(power ? power->power() * 0.5f : 0.0f, power && power->isCritical, true, false);
    }
    // True means a monster stood here, not that it died; PenetrateT goes on to its second cell on
    // this answer.
    return true;
}

void Weapon::PenetrateLiner(GameTag::Direction dir, Position targetPosition) {
    int x = targetPosition.xIdx;
    int y = targetPosition.yIdx;
    // Rows count downward, so Up lowers y: a target at (4, 2) attacked upward puts the sub hit on
    // (4, 1). A target at the map's edge has no cell behind it, and a direction other than these
    // four gets no shot.
    switch (dir) {
        case Dir::Left:
            if (IsObjectOnLeftEnd(x)) {
                return;
            }
            --x;
            break;
        case Dir::Right:
            if (IsObjectOnRightEnd(x)) {
                return;
            }
            ++x;
            break;
        case Dir::Up:
            if (IsObjectOnTopEnd(y)) {
                return;
            }
            --y;
            break;
        case Dir::Down:
            if (IsObjectOnBottomEnd(y)) {
                return;
            }
            ++y;
            break;
        default:
            return;
    }
    SubHit(x, y);
}

void Weapon::PenetrateT(GameTag::Direction dir, Position targetPosition) {
    const int x = targetPosition.xIdx;
    const int y = targetPosition.yIdx;
    std::optional<Position> first;
    std::optional<Position> second;
    // The order matters because the first cell can end the shot: Left tries below then above,
    // Right above then below, Up and Down left then right. For a target at (4, 2) attacked to the
    // left that is (4, 3), then (4, 1).
    switch (dir) {
        case Dir::Left:
            if (!IsObjectOnBottomEnd(y)) {
                first = Position(x, y + 1);
            }
            if (!IsObjectOnTopEnd(y)) {
                second = Position(x, y - 1);
            }
            break;
        case Dir::Right:
            if (!IsObjectOnTopEnd(y)) {
                first = Position(x, y - 1);
            }
            if (!IsObjectOnBottomEnd(y)) {
                second = Position(x, y + 1);
            }
            break;
        case Dir::Up:
        case Dir::Down:
            if (!IsObjectOnLeftEnd(x)) {
                first = Position(x - 1, y);
            }
            if (!IsObjectOnRightEnd(x)) {
                second = Position(x + 1, y);
            }
            break;
        default:
            return;
    }
    // A first side cell without a monster ends the shot there.
    if (first && !SubHit(first->xIdx, first->yIdx)) {
        return;
    }
    // Also reached when the first cell would lie off the map: a Left attack in the bottom row
    // still tries the cell above.
    if (second) {
        SubHit(second->xIdx, second->yIdx);
    }
}

}  // namespace dw
