/*
 * Runs a potion block that is reused from a pool. Init restores its health and draws a new potion
 * through SetType, which stores the type and shows its picture. Die reads that type to choose the
 * reward, then hands the block back to the endless map. A missing hero component or renderer skips
 * only its own step.
 */
#include "game/monsters/InfSoilObject.h"

#include <cstddef>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "game/hero/PlayerHeath.h"
#include "game/hero/PlayerMatchless.h"
#include "game/monsters/EndlessMonsterActions.h"
#include "game/progression/AcquireEffectManager.h"
#include "game/world/BalanceManager.h"
#include "game/world/GameTag.h"

namespace dw {
namespace {

// Where the potion sits inside the block.
constexpr engine::Vec3 kPotionAt{-0.12f, 0.21f, 0};

}  // namespace

void InfSoilObject::Init() {
    hp = fullHp = 1;
    SetType();
    if (subSr) {
        subSr->transform().SetLocalPosition(kPotionAt);
    }
}

void InfSoilObject::SetType() {
    if (subSr) {
        subSr->SetSprite("");
    }
    const BalanceManager* balance = BalanceManager::instance.Get();
    const std::vector<float> none;
    // A missing balance manager counts as an empty table, so both cases end in the blue potion.
    const std::vector<float>& ratios = balance != nullptr ? balance->InfSoilSpawnRatios : none;
    if (ratios.empty()) {
        engine::Log::Error("monsters", "no potion shares for the endless soil: a blue potion");
        type = Type::WithBluePotion;
    } else {
        const float r = engine::Random::Range(0.0f, 100.0f);
        // The first running sum to reach r picks; the last entry takes what
        // is left without a test.
        std::size_t pick = ratios.size() - 1;
        // With shares 30 and 70, r = 20 stops at sum 30 and picks 0, blue; r = 45 passes it, so
        // the loop ends and pick keeps 1, red.
        float sum = 0;
        for (std::size_t i = 0; i + 1 < ratios.size(); ++i) {
            sum += ratios[i];
            if (sum >= r) {
                pick = i;
                break;
            }
        }
        type = static_cast<Type>(pick);
    }
    const std::size_t index = static_cast<std::size_t>(type);
    if (index >= subImages.size() || subImages[index].images.empty()) {
        engine::Log::Error("monsters", "no picture of endless potion " + std::to_string(index));
        // The type is already set, so the block still gives its reward when broken.
        return;
    }
    if (subSr) {
        subSr->SetSprite(subImages[index].images.front());
    }
}

void InfSoilObject::Die() {
    if (type == Type::WithBluePotion) {
        if (PlayerMatchless* matchless = PlayerMatchless::instance.Get()) {
            matchless->RentBeingMathless();
        }
    } else {
        // Every type other than blue is rewarded as red; at difficulty 3 the heal is 50 x 3 = 150.
        if (AcquireEffectManager* effects = AcquireEffectManager::instance.Get()) {
            effects->DoEffect(GameTag::UnitType::Water);
        }
        if (PlayerHeath* health = PlayerHeath::instance.Get()) {
            health->PlusHp(
                static_cast<float>(kRedPotionHeal * EndlessMonsterActions::Difficulty()));
        }
    }
    EndlessMonsterActions::ReturnToEndlessMap(*this);
}

}  // namespace dw
