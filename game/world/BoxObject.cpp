/*
 * Turns a box's death into a payout. InitOnce gives it 1 hp and takes the difficulty from the row
 * of its first cell; Die plays the effects, takes the box off the grid, draws an outcome from
 * boxSpawnRatio and credits it to the wallet. DrawOutcome supplies the random number, so
 * PickOutcome gives the same result for the same input.
 */
#include "game/world/BoxObject.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "game/hero/DeadAnimManager.h"
#include "game/progression/AcquireEffectManager.h"
#include "game/progression/Inventory.h"
#include "game/shell/GameEsmPlayer.h"
#include "game/world/BalanceManager.h"
#include "game/world/MatrixSpawner.h"
#include "game/world/StageManager.h"

namespace dw {
namespace {

// The box's picture stands a little left of and below the cell's centre.
constexpr engine::Vec3 kShift{-0.18f, -0.39f, 0};

// The values are indices into boxSpawnRatio, so their order has to match the order of its entries.
enum Outcome { kGold, kDiamonds, kJewels };

void Credit(int outcome, int gold) {
    Inventory* wallet = Inventory::instance.Get();
    if (wallet == nullptr) {
        engine::Log::Error("map", "a box opened without a wallet in the scene; nothing credited");
        return;
    }
    switch (outcome) {
        case kGold:
            wallet->PlusGold(gold);
            break;
        case kDiamonds:
            // The upper bound is excluded, so this pays 1 to 5.
            wallet->PlusDiamond(engine::Random::Range(1, 6));
            break;
        case kJewels: {
            const int amount = engine::Random::Range(1, 6);
            // Count is excluded as well, which leaves the five real jewel kinds.
            const int kind = engine::Random::Range(0, static_cast<int>(GameTag::Jewerly::Count));
            wallet->PlusJewerly(amount, static_cast<GameTag::Jewerly>(kind));
            break;
        }
        default:
            // A longer table than the three outcomes credits nothing.
            break;
    }
}

}  // namespace

// With ratios {50, 30, 20}, r = 60 passes the first sum of 50 and stops at 80, giving 1; r = 50
// still gives 0 because the comparison includes the sum itself.
int BoxObject::PickOutcome(std::span<const float> ratios, float r) {
    float sum = 0;
    for (std::size_t i = 0; i < ratios.size(); ++i) {
        sum += ratios[i];
        if (r <= sum) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

int BoxObject::DrawOutcome(std::span<const float> ratios) {
    return PickOutcome(ratios, engine::Random::Range(0.0f, 100.0f));
}

void BoxObject::InitOnce() {
    hp = 1;
    transform().SetLocalPosition(transform().localPosition() + kShift);
    const StageManager* stages = StageManager::instance.Get();
    if (stages != nullptr && !posList().empty()) {
        difficulty = stages->GetDifficulty(posList().front().yIdx);
    }
}

void BoxObject::Die() {
    if (DeadAnimManager* deaths = DeadAnimManager::instance.Get()) {
        deaths->DoAnim(spList);
    }
    if (AcquireEffectManager* effects = AcquireEffectManager::instance.Get()) {
        effects->DoEffect(GameTag::UnitType::Box);
    }
    if (MatrixSpawner* spawner = MatrixSpawner::instance.Get()) {
        spawner->RemoveUnit(posList(), gameObject());
    }
    const BalanceManager* balance = BalanceManager::instance.Get();
    if (balance == nullptr) {
        engine::Log::Error("map", "a box opened without its tuning values; nothing credited");
    } else {
        // Only gold grows with difficulty: at the default of 100, a box at difficulty 3 pays 300.
        Credit(DrawOutcome(balance->boxSpawnRatio), balance->boxGoldGettingValue * difficulty);
    }
    if (GameEsmPlayer* sounds = GameEsmPlayer::instance.Get()) {
        sounds->BoxOpenSounds();
        sounds->MoneyGettingSounds();
    }
}

}  // namespace dw
