/*
 * Hides the pet in Awake unless the relic is held, and rolls for a heal on each DoHeal call. The
 * effect and the heal are independent: a missing manager skips only its own step.
 */
#include "game/hero/HealPet.h"

#include "engine/Random.h"
#include "engine/Singleton.h"
#include "game/hero/PlayerHeath.h"
#include "game/progression/AcquireEffectManager.h"
#include "game/progression/RelicStat.h"

namespace dw {
namespace {

// Out of 100 draws.
constexpr int kHealChance = 4;

}  // namespace

void HealPet::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
    if (!RelicStat::Get(GameTag::RelicType::HealPet).isHas) {
        if (engine::GameObject* pet = healPet.Get()) {
            pet->SetActive(false);
        }
    }
}

void HealPet::DoHeal() {
    const Relic& relic = RelicStat::Get(GameTag::RelicType::HealPet);
    // The draw is 0 to 99, so 0, 1, 2 and 3 heal.
    if (!relic.isHas || engine::Random::Range(0, 100) >= kHealChance) {
        return;
    }
    if (AcquireEffectManager* effects = AcquireEffectManager::instance.Get()) {
        effects->DoEffect(GameTag::UnitType::Water);
    }
    if (PlayerHeath* health = PlayerHeath::instance.Get()) {
        // effectValue is a percentage: with a full health of 200 and a value of 5, 200 * 0.01 * 5
        // heals 10.
        health->PlusHp(health->fullHp() * 0.01f * relic.effectValue);
    }
}

}  // namespace dw
