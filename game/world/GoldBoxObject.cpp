/*
 * Opens a locked box in exchange for one gold key and credits one drawn prize. A hit first passes
 * the checks for an already opened box, for a key and for the wallet, and a failed check leaves
 * the box and the key count as they were. Then the key is spent, the effects play and the cell is
 * given up. The prize is drawn last, from the tuning ratios, and Credit adds it to the wallet or
 * to the relic box count.
 */
#include "game/world/GoldBoxObject.h"

#include <vector>

#include "engine/Log.h"
#include "engine/Random.h"
#include "game/hero/DeadAnimManager.h"
#include "game/progression/AcquireEffectManager.h"
#include "game/progression/Inventory.h"
#include "game/progression/RelicStat.h"
#include "game/shell/GameEsmPlayer.h"
#include "game/world/BalanceManager.h"
#include "game/world/BoxObject.h"
#include "game/world/MapData.h"
#include "game/world/MatrixSpawner.h"
#include "game/world/StageManager.h"

namespace dw {
namespace {

constexpr engine::Vec3 kShift{-0.18f, -0.39f, 0};

// The drawn number is compared with these values, so reordering them changes which prize a number
// pays.
enum Outcome { kGold, kDiamonds, kJewels, kRelicBox };

void Credit(Inventory& wallet, int outcome) {
    switch (outcome) {
        case kGold:
            // The payout grows with the stage: on stage 3 it is 3 * 1000 = 3000 gold.
            wallet.PlusGold(GoldBoxObject::kGoldPerStage * StageManager::currentStage());
            break;
        case kDiamonds:
            wallet.PlusDiamond(engine::Random::Range(5, 30));
            break;
        case kJewels: {
            const int amount = engine::Random::Range(5, 30);
            const StageManager* stages = StageManager::instance.Get();
            // A missing stage manager gives an empty list, which ends in the same logged branch as
            // a band without jewels.
            const std::vector<GameTag::Jewerly> kinds =
                stages ? GoldBoxObject::JewelKinds(stages->GetMapData())
                       : std::vector<GameTag::Jewerly>{};
            if (kinds.empty()) {
                engine::Log::Error("map",
                                   "the map's deepest band holds no jewel; gold box pays none");
                break;
            }
            // The pick is a valid index only because Range leaves out its upper bound: three kinds
            // give 0, 1 or 2.
            const int pick = engine::Random::Range(0, static_cast<int>(kinds.size()));
            wallet.PlusJewerly(amount, kinds[static_cast<std::size_t>(pick)]);
            break;
        }
        case kRelicBox:
            if (RelicStat* relics = RelicStat::instance.Get()) {
                relics->PlusRelicBoxCount();
            }
            break;
        default:
            break;
    }
}

}  // namespace

std::vector<GameTag::Jewerly> GoldBoxObject::JewelKinds(const MapData& map) {
    std::vector<GameTag::Jewerly> kinds;
    if (map.jewerlySpawnDatas.empty()) {
        return kinds;
    }
    // The position of a ratio is the jewel's enum value: ratios of 0, 30, 0, 70, 0 give Emerald
    // and Amethyst.
    const auto& ratios = map.jewerlySpawnDatas.back().ratios;
    for (std::size_t i = 0; i < ratios.size(); ++i) {
        if (ratios[i] != 0) {
            kinds.push_back(static_cast<GameTag::Jewerly>(i));
        }
    }
    return kinds;
}

void GoldBoxObject::InitOnce() {
    hp = -1;
    // The shift is added to the present position, so a second call would move the box again.
    transform().SetLocalPosition(transform().localPosition() + kShift);
}

void GoldBoxObject::DoCounterAttack(float, bool, bool, bool) {
    if (opened_) {
        return;
    }
    GameEsmPlayer* sounds = GameEsmPlayer::instance.Get();
    if (Inventory::totalGoldKey <= 0) {
        engine::GameObject* hint = noGoldKeyEffect.Get();
        // A hint that is still showing is left alone, while the locked sound plays on every such
        // hit.
        if (hint != nullptr && !hint->activeSelf()) {
            hint->SetActive(true);
        }
        if (sounds != nullptr) {
            sounds->BoxLockSounds();
        }
        return;
    }
    Inventory* wallet = Inventory::instance.Get();
    if (wallet == nullptr) {
        engine::Log::Error("map", "a gold box hit without a wallet in the scene; it stays shut");
        return;
    }
    if (sounds != nullptr) {
        sounds->BoxOpenSounds();
        sounds->MoneyGettingSounds();
    }
    opened_ = true;
    wallet->PlusGoldKey(-1);
    if (DeadAnimManager* deaths = DeadAnimManager::instance.Get()) {
        deaths->DoAnim(spList);
    }
    if (AcquireEffectManager* effects = AcquireEffectManager::instance.Get()) {
        effects->DoEffect(GameTag::UnitType::GoldBox);
    }
    if (MatrixSpawner* spawner = MatrixSpawner::instance.Get()) {
        spawner->RemoveUnit(posList(), gameObject());
    }
    const BalanceManager* balance = BalanceManager::instance.Get();
    // The key is already spent and the unit removed by now, so only the prize is lost.
    if (balance == nullptr) {
        engine::Log::Error("map", "a gold box opened without its tuning values; nothing credited");
        return;
    }
    Credit(*wallet, BoxObject::DrawOutcome(balance->goldBoxSpawnRatio));
}

}  // namespace dw
