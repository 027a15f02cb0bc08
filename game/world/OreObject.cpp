/*
 * Decides at set-up whether a vein holds jewels, scales its health and counter damage with the map
 * band, and turns hits into a cost for the hero and at last a payout. An empty vein is marked by
 * isDead together with a health of -1. DoHit runs the counter-attack and then Die, which sets
 * isDead and calls the subclass's DieInChild.
 */
#include "game/world/OreObject.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "game/hero/AttackText.h"
#include "game/hero/PlayerHeath.h"
#include "game/progression/AcquireEffectManager.h"
#include "game/progression/Inventory.h"
#include "game/shell/GameEsmPlayer.h"
#include "game/world/BalanceManager.h"
#include "game/world/StageManager.h"

namespace dw {

void OreObject::InitOnce() {
    const BalanceManager* balance = BalanceManager::instance.Get();
    const StageManager* stages = StageManager::instance.Get();
    if (balance == nullptr || stages == nullptr || posList().empty()) {
        engine::Log::Error("map", "ore set up without its stage, tuning values or cell");
        isDead = true;
        hp = fullHp = -1;
        return;
    }
    // The ratio is a percentage: at 30, a draw of 12 fills the vein and a draw of 45 leaves it
    // empty.
    if (engine::Random::Range(0.0f, 100.0f) >= balance->oreReMakingRatio) {
        ClearOverlay();
        isDead = true;
        hp = fullHp = -1;
        return;
    }
    isDead = false;
    // The vein grows with its band in this map only, where soil grows with
    // the difficulty counted across all maps.
    difficulty = stages->GetOriginDifficulty(posList().front().yIdx);
    defaultHp = 3;
    hpWeight = 2;
    // Difficulty 1 gives 3 health, 2 gives 6 and 3 gives 12.
    hp = fullHp = defaultHp * std::pow(hpWeight, static_cast<float>(difficulty - 1));
    counterDamage = balance->deaultActionHpPenalty *
                    std::pow(balance->actionHpPenaltyWeights, static_cast<float>(difficulty - 1));
}

bool OreObject::DoHit(float damage, bool isCritical, bool isSubHit, bool isInstantKill) {
    // Only an empty vein has negative health. A mined-out one rests at 0 and passes this test, but
    // isDead then stops both the counter-attack and a second payout.
    if (hp < 0) {
        return false;
    }
    hp = std::clamp(hp - damage, 0.0f, std::max(fullHp, 0.0f));
    // This comes before Die, which sets isDead; the other way round, the last hit would cost the
    // hero nothing and show no number.
    DoCounterAttack(damage, isCritical, isSubHit, isInstantKill);
    if (hp <= 0) {
        Die();
    }
    return false;
}

void OreObject::DoCounterAttack(float damage, bool isCritical, bool, bool isInstantKill) {
    if (isDead) {
        return;
    }
    if (PlayerHeath* health = PlayerHeath::instance.Get()) {
        health->MinusHp(counterDamage, false);
    }
    if (AttackText* numbers = AttackText::instance.Get()) {
        const engine::Vec3 at = transform().position();
        numbers->Show({at.x, at.y}, damage, isCritical, isInstantKill);
    }
}

void OreObject::Die() {
    if (isDead) {
        return;
    }
    ClearOverlay();
    isDead = true;
    if (GameEsmPlayer* sounds = GameEsmPlayer::instance.Get()) {
        sounds->MoneyGettingSounds();
    }
    DieInChild();
}

void OreObject::PayJewels(GameTag::Jewerly kind, GameTag::UnitType oreEffect) {
    const BalanceManager* balance = BalanceManager::instance.Get();
    if (balance == nullptr) {
        return;
    }
    const int count = engine::Random::Range(balance->minOreGetCount, balance->maxOreGetCount);
    if (Inventory* wallet = Inventory::instance.Get()) {
        wallet->PlusJewerly(count, kind);
    }
    if (AcquireEffectManager* effects = AcquireEffectManager::instance.Get()) {
        effects->DoEffect(oreEffect);
    }
}

void OreObject::ClearOverlay() {
    if (subSr) {
        subSr->SetSprite("");
    }
}

}  // namespace dw
