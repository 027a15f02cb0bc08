/*
 * A hit takes the plate once: DoCounterAttack raises the stage's count, changes the cells to
 * EmptyStonePlate and then branches. The tutorial fades to the lobby; a plate that unlocks nothing
 * shows the count popup; one that unlocks the next stage starts RunLastStonePlateEffect, which
 * slows time and then opens the result panel. Because Init holds hp at -1, UnitObject::DoHit
 * passes accepted hits on with damage 0 and never reaches Die.
 */
#include "game/world/StonePlateObject.h"

#include <string>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "game/hero/CameraShaker.h"
#include "game/progression/AcquireEffectManager.h"
#include "game/shell/ButtonInteractionManager.h"
#include "game/shell/EventManager.h"
#include "game/shell/FadeCanvas.h"
#include "game/shell/GameEsmPlayer.h"
#include "game/shell/TutorialManager.h"
#include "game/world/MatrixSpawner.h"
#include "game/world/ResultManager.h"
#include "game/world/StageManager.h"
#include "game/world/StonePlateCountEffect.h"

namespace dw {

namespace {

void Shake(float duration, float strength) {
    if (CameraShaker* shaker = CameraShaker::instance.Get()) {
        shaker->ShakePosition(duration, strength, 50, 90);
    }
}

// Last resort when there is no result panel; without a fade either, it loads the scene itself so
// the run still ends.
void BackToLobby() {
    if (FadeCanvas* fade = FadeCanvas::instance.Get()) {
        fade->FadeIn(FadeCanvas::Type::ToLoby);
        return;
    }
    engine::Log::Warning("world", "no FadeCanvas: loading the lobby directly");
    engine::SceneManager::LoadScene(1);
}

}  // namespace

void StonePlateObject::DoCounterAttack(float, bool, bool, bool) {
    if (isDestroyed) {
        return;
    }
    // Set before any effect, so a second hit returns above and the plate cannot be counted twice.
    isDestroyed = true;
    if (engine::GameObject* plate = stonePalate.Get()) {
        plate->SetActive(false);
    }
    gameObject().tag = std::string(GameTag::Name(GameTag::InGameObjectType::Empty));
    if (AcquireEffectManager* effects = AcquireEffectManager::instance.Get()) {
        effects->DoEffect(GameTag::UnitType::StonePlate);
    }
    StageManager* stages = StageManager::instance.Get();
    if (stages != nullptr) {
        // Counting comes before the unlock check and the popup, so that both can take this plate
        // into account.
        stages->PlusStonePlateCount();
    }
    if (MatrixSpawner* spawner = MatrixSpawner::instance.Get()) {
        spawner->ChangeUnit(posList(), static_cast<int>(GameTag::UnitType::EmptyStonePlate));
    }
    if (GameEsmPlayer* sounds = GameEsmPlayer::instance.Get()) {
        sounds->DoHealSounds();
    }
    if (TutorialManager::isOn) {
        // The tutorial map's plate unlocks stage 1 and goes straight home.
        if (stages != nullptr) {
            stages->CheckNextStage();
        }
        if (FadeCanvas* fade = FadeCanvas::instance.Get()) {
            fade->FadeIn(FadeCanvas::Type::ToLoby);
        }
        if (EventManager* events = EventManager::instance.Get()) {
            events->PostNotification(EVENT_TYPE::Tutorial_Action_Done, this);
        }
        return;
    }
    if (engine::GameObject* effect = lastStonePlateEffect.Get()) {
        effect->SetActive(true);
    }
    // Without a StageManager nothing unlocks, and the hit ends with the weaker shake.
    const bool unlocked = stages != nullptr && stages->CheckNextStage();
    if (!unlocked) {
        Shake(3, 0.1f);
        if (StonePlateCountEffect* popup = StonePlateCountEffect::instance.Get()) {
            popup->ShowStonePlateCount();
        }
        return;
    }
    if (ButtonInteractionManager* buttons = ButtonInteractionManager::instance.Get()) {
        // Both buttons go off before the clear sequence starts, as the routine takes seconds to
        // reach the result panel.
        buttons->ActivateBagButton(false);
        buttons->ActivateOptionButton(false);
    }
    Shake(10, 0.3f);
    StartRoutine("RunLastStonePlateEffect", RunLastStonePlateEffect());
}

engine::Routine StonePlateObject::RunLastStonePlateEffect() {
    engine::Time::SetTimeScale(kSlowTimeScale);
    // The wait counts game time: 0.2 s at a speed of 0.1 lasts about 2 s on the player's clock.
    co_await engine::WaitForSeconds{kSlowSeconds};
    // Normal speed must return before the next wait, which would otherwise stretch from 2 s to
    // about 20 s.
    engine::Time::SetTimeScale(1);
    co_await engine::WaitForSeconds{kAfterSlowSeconds};
    engine::Log::Info("world", "stage cleared: the run ends on its result");
    if (ResultManager* result = ResultManager::instance.Get()) {
        result->OpenResultPanel(true);
        co_return;
    }
    // Without its result panel the run would never end.
    engine::Log::Error("world", "no result panel: back to the lobby");
    BackToLobby();
}

}  // namespace dw
