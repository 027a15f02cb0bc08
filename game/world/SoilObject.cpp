/*
 * Takes a soil cell from set-up to dug ground. InitOnce derives health, dig cost and potion
 * healing from the tuning values and the row's bands, then has SetType roll the hidden reward. The
 * rolled type and jewel wait in the object until Die hands them to PayReward, after which the soil
 * gets its dug look and the spawner is told to change the cell. Counter attacks in between only
 * cost the hero health and show a number.
 */
#include "game/world/SoilObject.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "game/hero/AttackText.h"
#include "game/hero/HealPet.h"
#include "game/hero/PlayerHeath.h"
#include "game/hero/PlayerMatchless.h"
#include "game/hero/PlayerStat.h"
#include "game/progression/AcquireEffectManager.h"
#include "game/progression/Inventory.h"
#include "game/shell/GameEsmPlayer.h"
#include "game/world/BalanceManager.h"
#include "game/world/MapData.h"
#include "game/world/MatrixSpawner.h"
#include "game/world/StageManager.h"

namespace dw {
namespace {

// Does nothing while no effect manager is registered, so the payout that follows still goes ahead.
void PlayEffect(GameTag::UnitType kind) {
    if (AcquireEffectManager* effects = AcquireEffectManager::instance.Get()) {
        effects->DoEffect(kind);
    }
}

void MoneySound() {
    if (GameEsmPlayer* sounds = GameEsmPlayer::instance.Get()) {
        sounds->MoneyGettingSounds();
    }
}

}  // namespace

void SoilObject::InitOnce() {
    const StageManager* stages = StageManager::instance.Get();
    const BalanceManager* balance = BalanceManager::instance.Get();
    if (stages == nullptr || balance == nullptr || posList().empty()) {
        engine::Log::Error("map", "soil set up without its stage, tuning values or cell");
        return;
    }
    const int stage = StageManager::currentStage();
    const int row = posList().front().yIdx;
    // originDifficulty counts bands inside this map and drives health, tint and jewel shares.
    // difficulty also counts the earlier maps and drives dig cost and gold.
    originDifficulty = stages->GetOriginDifficulty(row);
    difficulty = stages->GetDifficulty(row);

    defaultHp = BalanceManager::StageValue(balance->soilDefaultHps, stage, "soilDefaultHps", "map")
                    .value_or(1);
    hpWeight = BalanceManager::StageValue(balance->unitHpWeights, stage, "unitHpWeights", "map")
                   .value_or(1);
    // Band 1 has exponent 0 and so gets exactly the default health. With a default of 10 and a
    // weight of 2, band 3 gets 10 x 2 x 2 = 40. A missing weight falls back to 1, which keeps
    // health flat over the bands.
    hp = fullHp = defaultHp * std::pow(hpWeight, static_cast<float>(originDifficulty - 1));

    // Has to follow the band set-up, because the jewel roll picks its shares by originDifficulty.
    SetType();
    Tint(originDifficulty - 1);

    counterDamage = balance->deaultActionHpPenalty *
                    std::pow(balance->actionHpPenaltyWeights, static_cast<float>(difficulty - 1));

    const int level = PlayerStat::redPotionLv();
    // The rising value counts every potion level, but level / 10 is an integer division, so the
    // weight's exponent steps up once per ten levels: level 25 adds rising value x 25 x weight
    // squared.
    redPotionHp = balance->defaultredPotionHp +
                  balance->redPotionRisingValue * static_cast<float>(level) *
                      std::pow(balance->redPotionWeight, static_cast<float>(level / 10));
}

void SoilObject::SetType() {
    // Cleared before the roll, because the early returns below leave the soil without a reward and
    // must not keep an older overlay.
    ClearOverlay();
    static const std::vector<float> kNone;
    const BalanceManager* balance = BalanceManager::instance.Get();
    const std::vector<float>& ratios = balance != nullptr ? balance->soilSpawnRatios : kNone;
    const float r = engine::Random::Range(0.0f, 100.0f);
    if (ratios.empty()) {
        engine::Log::Error("map", "soilSpawnRatios is empty; the soil holds nothing");
        type = Type::WithNone;
        return;
    }
    if (ratios.size() == 1 || r <= ratios[0]) {
        type = Type::WithNone;
        return;
    }
    // The last type is what is left over: its own entry is never read.
    int picked = static_cast<int>(ratios.size()) - 1;
    // The roll is compared with a running sum. With ratios 60, 25 and 15, a roll of 70 is above 60
    // but within 85 and picks entry 1, while a roll of 90 passes both and keeps the last entry.
    float sum = ratios[0];
    for (std::size_t k = 1; k + 1 < ratios.size(); ++k) {
        sum += ratios[k];
        if (r <= sum) {
            picked = static_cast<int>(k);
            break;
        }
    }
    // Keeps the cast below within the enum; a larger index would give a type that PayReward has no
    // case for.
    if (picked >= kTypeCount) {
        engine::Log::Error("map", "soilSpawnRatios has more entries than there are rewards");
        picked = static_cast<int>(Type::WithNone);
    }
    type = static_cast<Type>(picked);

    // A potion the hero has not bought yet does not appear.
    if ((type == Type::WithBluePotion && PlayerStat::matchlessLv() == 0) ||
        (type == Type::WithRedPotion && PlayerStat::redPotionLv() == 0)) {
        // The roll is not repeated, so the share of a locked potion turns into empty soil and the
        // other rewards get no likelier.
        type = Type::WithNone;
        return;
    }
    if (type == Type::WithNone) {
        return;
    }
    // WithNone has already returned, so the subtraction cannot wrap around.
    const std::size_t entry = static_cast<std::size_t>(type) - 1;
    if (type == Type::WithJewelry) {
        const StageManager* stages = StageManager::instance.Get();
        const MapData& map = stages->GetMapData();
        const std::size_t band = static_cast<std::size_t>(originDifficulty - 1);
        if (band >= map.jewerlySpawnDatas.size()) {
            engine::Log::Error("map", "no jewel shares for band " +
                                          std::to_string(originDifficulty) + "; no jewel");
            type = Type::WithNone;
            return;
        }
        const auto& shares = map.jewerlySpawnDatas[band].ratios;
        const float r2 = engine::Random::Range(0.0f, 100.0f);
        float running = 0;
        int chosen = -1;
        int lastShared = -1;
        for (std::size_t kind = 0; kind < shares.size(); ++kind) {
            // Skipped before the comparison, so a roll of exactly 0 cannot land on a jewel this
            // band does not hold.
            if (shares[kind] == 0) {
                continue;
            }
            lastShared = static_cast<int>(kind);
            running += shares[kind];
            if (r2 <= running) {
                chosen = static_cast<int>(kind);
                break;
            }
        }
        // Shares that add up to less than 100 leave a gap at the top; it
        // goes to the last kind the band holds at all.
        if (chosen < 0) {
            chosen = lastShared;
        }
        // Still negative only when the band has no share above or below zero, so there is no jewel
        // to hide.
        if (chosen < 0) {
            type = Type::WithNone;
            return;
        }
        // Stored even when no picture matches, since PayReward reads it to choose the jewel.
        jewerlyType = static_cast<GameTag::Jewerly>(chosen);
        if (entry < subImages.size() &&
            static_cast<std::size_t>(chosen) < subImages[entry].images.size()) {
            ShowOverlay(subImages[entry].images[static_cast<std::size_t>(chosen)]);
        }
        return;
    }
    if (entry < subImages.size() && !subImages[entry].images.empty()) {
        const auto& looks = subImages[entry].images;
        ShowOverlay(looks[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(looks.size())))]);
    }
}

void SoilObject::DoCounterAttack(float damage, bool isCritical, bool, bool isInstantKill) {
    if (PlayerHeath* health = PlayerHeath::instance.Get()) {
        // The cost is the one fixed in InitOnce, whatever the strength of the hit; the damage
        // passed in is used only for the number shown.
        health->MinusHp(counterDamage, false);
    }
    if (AttackText* numbers = AttackText::instance.Get()) {
        const engine::Vec3 at = transform().position();
        numbers->Show({at.x, at.y}, damage, isCritical, isInstantKill);
    }
}

void SoilObject::PayReward() {
    const BalanceManager* balance = BalanceManager::instance.Get();
    Inventory* wallet = Inventory::instance.Get();
    // Without tuning values nothing is paid, including the potions and the key, which do not read
    // them here.
    if (balance == nullptr) {
        return;
    }
    switch (type) {
        case Type::WithNone:
            break;
        case Type::WithGold:
            PlayEffect(GameTag::UnitType::Gold);
            if (wallet != nullptr) {
                // Grows in step with the band counted over all maps: a base value of 5 in band 4
                // passes on 20.
                wallet->PlusGoldWithRelic(balance->defaultGoldGettingValue * difficulty);
            }
            MoneySound();
            break;
        case Type::WithBigGold:
            PlayEffect(GameTag::UnitType::BigGold);
            if (wallet != nullptr) {
                wallet->PlusGoldWithRelic(balance->defaultBigGoldGettingValue * difficulty);
            }
            MoneySound();
            break;
        case Type::WithJewelry: {
            // Relies on the jewel unit types following Ruby in the same order as GameTag::Jewerly;
            // reordering either enum alone would play the wrong effect.
            PlayEffect(static_cast<GameTag::UnitType>(static_cast<int>(GameTag::UnitType::Ruby) +
                                                      static_cast<int>(jewerlyType)));
            // The integer range leaves out its upper end, so the + 1 makes the maximum reachable:
            // a maximum of 3 gives 1, 2 or 3.
            const int count = engine::Random::Range(1, balance->maxJewerlyGettingValue + 1);
            if (wallet != nullptr) {
                wallet->PlusJewerly(count, jewerlyType);
            }
            MoneySound();
            break;
        }
        case Type::WithDiamond: {
            PlayEffect(GameTag::UnitType::Diamond);
            const int count = engine::Random::Range(1, balance->maxDiamondGettingValue + 1);
            if (wallet != nullptr) {
                wallet->PlusDiamond(count);
            }
            MoneySound();
            break;
        }
        case Type::WithBluePotion:
            if (PlayerMatchless* matchless = PlayerMatchless::instance.Get()) {
                matchless->DoBeingMathless();
            }
            break;
        case Type::WithRedPotion:
            PlayEffect(GameTag::UnitType::Water);
            if (PlayerHeath* health = PlayerHeath::instance.Get()) {
                // Uses the amount worked out in InitOnce, from the potion level held at that time.
                health->PlusHp(redPotionHp);
            }
            break;
        case Type::WithGoldKey:
            PlayEffect(GameTag::UnitType::GoldKey);
            if (wallet != nullptr) {
                wallet->PlusGoldKey(1);
            }
            MoneySound();
            break;
    }
}

void SoilObject::Die() {
    PayReward();
    ClearOverlay();
    if (!emptyImages.empty() && sr) {
        sr->SetSprite(emptyImages[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(emptyImages.size())))]);
    }
    // One entry past the intact tint, so the deepest band needs one more colour at the end of the
    // table. Without it, Tint logs a warning and the old colour stays.
    Tint(originDifficulty);
    if (HealPet* pet = HealPet::instance.Get()) {
        pet->DoHeal();
    }
    if (MatrixSpawner* spawner = MatrixSpawner::instance.Get()) {
        spawner->ChangeUnit(posList(), static_cast<int>(GameTag::UnitType::SoilEmpty));
    }
    if (engine::BoxCollider2D* collider = cd.Get()) {
        // The object stays in place as the dug ground, so its collider has to be switched off
        // separately.
        collider->SetEnabled(false);
    }
}

void SoilObject::Tint(int index) {
    if (!sr) {
        return;
    }
    if (index < 0 || index >= static_cast<int>(colors.size())) {
        engine::Log::Warning("map", "no soil tint for band entry " + std::to_string(index));
        return;
    }
    sr->SetColor(colors[static_cast<std::size_t>(index)]);
}

void SoilObject::ClearOverlay() {
    if (subSr) {
        subSr->SetSprite("");
    }
}

void SoilObject::ShowOverlay(const std::string& sprite) {
    if (subSr) {
        subSr->SetSprite(sprite);
    }
}

}  // namespace dw
