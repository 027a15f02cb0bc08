/*
 * Keeps the hero's health between 0 and a maximum worked out at creation, and turns a fall to 0
 * into the end of the run. A blow must get past invincibility and then an evasion roll before it
 * lowers currentHp, and the health bar then receives both the old and the new value. Death has two
 * stages: DoThingsForDie sets isDead and starts the animation, while DoThingsAfterDie opens the
 * result panel or returns to the lobby. The level, relics and balance values behind the maximum
 * and the evasion ratio are read in InitHp alone, so later changes to them have no effect until it
 * runs again.
 */
#include "game/hero/PlayerHeath.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/Singleton.h"
#include "engine/Transform.h"
#include "game/hero/HitText.h"
#include "game/hero/PlayerAnimController.h"
#include "game/hero/PlayerHeathUI.h"
#include "game/hero/PlayerMatchless.h"
#include "game/hero/PlayerStat.h"
#include "game/progression/RelicStat.h"
#include "game/shell/FadeCanvas.h"
#include "game/shell/GameEsmPlayer.h"
#include "game/world/BalanceManager.h"
#include "game/world/InfinityResultManager.h"
#include "game/world/InfinityStat.h"
#include "game/world/ObjectPoolingManager.h"
#include "game/world/ResultManager.h"
#include "game/world/StageManager.h"

namespace dw {
namespace {

constexpr engine::Color kDamageColor{1, 0, 0, 1};
constexpr int kHitTextCopies = 10;
constexpr const char* kHitTextKey = "HitTextEffect";

}  // namespace

void PlayerHeath::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
    InitHp();
}

void PlayerHeath::InitHp() {
    isDead = false;
    if (const BalanceManager* balance = BalanceManager::instance.Get()) {
        defaultHp = balance->defaultHp;
        risingHp = balance->hpRisingValue;
        weight = balance->hpWeight;
    } else {
        engine::Log::Error("hero", "no BalanceManager: the hero's health uses the code defaults");
        const BalanceManager defaults;
        defaultHp = defaults.defaultHp;
        risingHp = defaults.hpRisingValue;
        weight = defaults.hpWeight;
    }
    // At level 0 the second term vanishes and leaves defaultHp; at level 25 it is risingHp * 25 *
    // weight^2.5.
    const float level = static_cast<float>(PlayerStat::hpLv());
    // The exponent is the float level / 10 here, unlike power and strength.
    fullHp_ = defaultHp + risingHp * level * std::pow(weight, level * 0.1f);
    if (const Relic& relic = RelicStat::Get(GameTag::RelicType::MaxHpRising); relic.isHas) {
        // The effect is a percentage of the levelled health: 20 turns 100 into 120. It has to come
        // before currentHp is set, or the hero would start below full.
        fullHp_ = fullHp_ + fullHp_ * relic.effectValue / 100.0f;
    }
    currentHp = fullHp_;

    if (PlayerHeathUI* ui = PlayerHeathUI::instance.Get()) {
        ui->DrawGuage(currentHp, fullHp_);
    }
    if (ObjectPoolingManager* pools = ObjectPoolingManager::instance.Get()) {
        pools->MakePool(kHitTextKey, hitTextEffectPrefab, kHitTextCopies);
    }

    // A ratio of -1 means no evasion, since MinusHp rolls only above 0. The endless skill alone
    // therefore ends one point lower than its value: 10 gives 9.
    evasiveRatio = -1;
    if (const Relic& relic = RelicStat::Get(GameTag::RelicType::Evasion); relic.isHas) {
        evasiveRatio = relic.effectValue;
    }
    if (InfinityStat::Get(GameTag::InfSkillType::Evasion).isHas()) {
        // Added to whatever the ratio holds, the -1 of no relic included.
        const BalanceManager* balance = BalanceManager::instance.Get();
        evasiveRatio += balance ? balance->skill7_evasionRatio : 0.0f;
    }
}

engine::Vec2 PlayerHeath::HeroPosition() const {
    const engine::Vec3 p = transform().position();
    return {p.x, p.y};
}

void PlayerHeath::ShowNumber(float value, engine::Color color) const {
    if (HitText* text = HitText::instance.Get()) {
        text->Show(HeroPosition(), value, color);
    }
}

void PlayerHeath::MinusHp(float value, bool isEffectOn) {
    // This comes before the roll and the number, so an invincible hero shows no damage text at
    // all, unlike one who evades.
    if (const PlayerMatchless* matchless = PlayerMatchless::instance.Get();
        matchless && matchless->isMathless()) {
        return;
    }
    // A ratio of 25 evades about a quarter of the blows. The test above 0 keeps a roll of exactly
    // 0 from evading when the ratio is 0.
    if (evasiveRatio > 0 && engine::Random::Range(0.0f, 100.0f) <= evasiveRatio) {
        // An evaded blow looks like a real one; only health is spared.
        if (isEffectOn) {
            ShowNumber(value, kDamageColor);
        }
        return;
    }
    if (isEffectOn) {
        ShowNumber(value, kDamageColor);
    }
    const float old = currentHp;
    // With 30 health left a blow of 50 stops at 0, although the text has shown the full 50.
    currentHp = std::clamp(old - value, 0.0f, fullHp_);
    if (PlayerHeathUI* ui = PlayerHeathUI::instance.Get()) {
        ui->DrawGuageWithMove(old, currentHp, fullHp_);
    }
    // On the staged tutorial map the hero plays on at 0.
    const bool canDie = StageManager::currentStage() != 0 || StageManager::isInfinityMode;
    // The isDead test lets later blows at 0 health pass without starting the death again.
    if (currentHp <= 0 && canDie && !isDead) {
        DoThingsForDie();
    }
}

void PlayerHeath::PlusHp(float value) {
    // Healing cannot raise a hero from 0, which also holds on the tutorial map where play
    // continues at 0.
    if (currentHp <= 0) {
        return;
    }
    ShowNumber(value, recoveryTextColor);
    const float old = currentHp;
    // At 90 of 100 a heal of 30 ends at 100, while the text still shows 30.
    currentHp = std::clamp(old + value, 0.0f, fullHp_);
    if (PlayerHeathUI* ui = PlayerHeathUI::instance.Get()) {
        ui->DrawGuageWithMove(old, currentHp, fullHp_);
    }
    if (GameEsmPlayer* sounds = GameEsmPlayer::instance.Get()) {
        sounds->DoHealSounds();
    }
}

void PlayerHeath::DoThingsForDie() {
    isDead = true;
    if (PlayerAnimController* anim = PlayerAnimController::instance.Get()) {
        anim->PlayDead();
    } else {
        // Without the animation nothing would ever end the run.
        engine::Log::Error("hero", "no PlayerAnimController: the death ends the run at once");
        DoThingsAfterDie();
    }
}

namespace {

void BackToLobby() {
    if (FadeCanvas* fade = FadeCanvas::instance.Get()) {
        fade->FadeIn(FadeCanvas::Type::ToLoby);
        return;
    }
    engine::Log::Warning("hero", "no FadeCanvas: loading the lobby directly");
    engine::SceneManager::LoadScene(1);
}

}  // namespace

void PlayerHeath::DoThingsAfterDie() {
    if (StageManager::isInfinityMode) {
        if (InfinityResultManager* result = InfinityResultManager::instance.Get()) {
            result->OpenResultPanel();
            return;
        }
        engine::Log::Error("hero", "no endless result panel: the death returns to the lobby");
        BackToLobby();
        return;
    }
    if (ResultManager* result = ResultManager::instance.Get()) {
        result->OpenResultPanel(false);
        return;
    }
    engine::Log::Error("hero", "no result panel: the death returns to the lobby");
    BackToLobby();
}

}  // namespace dw
