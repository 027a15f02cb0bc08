/*
 * Runs the set-up hooks on activation and holds the default hit rule. DoHit lowers hp first, then
 * calls DoCounterAttack and last Die, so a subclass showing the hit already sees the remaining
 * health.
 */
#include "game/world/UnitObject.h"

#include <algorithm>

#include "engine/Random.h"

namespace dw {

void UnitObject::SetImage() {
    if (images.size() > 1 && sr) {
        const int i = engine::Random::Range(0, static_cast<int>(images.size()));
        sr->SetSprite(images[static_cast<std::size_t>(i)]);
    }
}

bool UnitObject::DoHit(float damage, bool isCritical, bool isSubHit, bool isInstantKill) {
    if (!isSubHitAcceptable && isSubHit) {
        return false;
    }
    if (hp <= 0) {
        // Already dead or emptied: the hit still shows, with nothing dealt.
        DoCounterAttack(0, isCritical, isSubHit, isInstantKill);
        return false;
    }
    if (isInstantKill && isInstantKillAcceptable) {
        hp = 0;
    } else {
        hp -= damage;
    }
    // With hp 5 and fullHp 30, a hit of 8 gives -3, which becomes 0 and leads to Die. The inner
    // max keeps the upper bound from dropping below 0, as std::clamp requires.
    hp = std::clamp(hp, 0.0f, std::max(fullHp, 0.0f));
    DoCounterAttack(damage, isCritical, isSubHit, isInstantKill);
    if (hp <= 0) {
        Die();
        return true;
    }
    return false;
}

void UnitObject::Awake() {
    InitOnce();
    SetImage();
}

void UnitObject::OnEnable() {
    Init();
}

}  // namespace dw
