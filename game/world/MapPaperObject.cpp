/*
 * Turns the first hit on the paper into its pickup: the picture is hidden, the cells are recoded
 * and saved through the spawner, and the effect, map-piece, tutorial and sound calls follow, each
 * skipped when its manager is absent.
 */
#include "game/world/MapPaperObject.h"

#include <string>

#include "game/progression/AcquireEffectManager.h"
#include "game/shell/EventManager.h"
#include "game/shell/GameEsmPlayer.h"
#include "game/shell/TutorialManager.h"
#include "game/world/MatrixSpawner.h"
#include "game/world/StageManager.h"

namespace dw {

void MapPaperObject::DoCounterAttack(float, bool, bool, bool) {
    if (isDestroyed) {
        return;
    }
    // Set before any other work, so a second hit returns above and cannot count another map piece.
    isDestroyed = true;
    if (engine::GameObject* paper = mapPaper.Get()) {
        paper->SetActive(false);
    }
    gameObject().tag = std::string(GameTag::Name(GameTag::InGameObjectType::Empty));
    if (MatrixSpawner* spawner = MatrixSpawner::instance.Get()) {
        // ChangeUnit rewrites and saves only the codes; unitList still points at this object,
        // unlike after RemoveUnit.
        spawner->ChangeUnit(posList(), static_cast<int>(GameTag::UnitType::EmptyMapPaper));
    }
    if (AcquireEffectManager* effects = AcquireEffectManager::instance.Get()) {
        effects->DoEffect(GameTag::UnitType::MapPaper);
    }
    if (StageManager* stages = StageManager::instance.Get()) {
        stages->SetMapPaperBools();
    }
    if (TutorialManager::isOn) {
        if (EventManager* events = EventManager::instance.Get()) {
            events->PostNotification(EVENT_TYPE::Tutorial_Action_Done, this);
        }
    }
    if (GameEsmPlayer* sounds = GameEsmPlayer::instance.Get()) {
        sounds->DoPopUpSound();
    }
}

}  // namespace dw
