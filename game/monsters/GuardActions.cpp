/*
 * Holds the steps that guards and middle bosses share: scaling for the stage, the attack test, the
 * display of hits, and death. The functions keep no state of their own and work on the unit passed
 * in, whose isAttackMode links them: Arm sets it, and AttackTest strikes only while it is set and
 * clears it on a strike. At death, BreakApart has to come before LeaveStagedMap, because it still
 * needs the unit's renderers. Managers that are not registered are skipped or replaced by fallback
 * values.
 */
#include "game/monsters/GuardActions.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "game/hero/AttackText.h"
#include "game/hero/DeadAnimManager.h"
#include "game/hero/HitEffect.h"
#include "game/hero/PlayerSubAnimManager.h"
#include "game/shell/GameEsmPlayer.h"
#include "game/world/BalanceManager.h"
#include "game/world/Matrix.h"
#include "game/world/MatrixSpawner.h"
#include "game/world/StageManager.h"

namespace dw {
namespace {

constexpr const char* kIdle = "Idle";
constexpr float kMinBreathSeconds = 5;
constexpr float kMaxBreathSeconds = 8;

engine::Vec2 Flat(engine::Vec3 p) {
    return {p.x, p.y};
}

}  // namespace

// Compares the hero's cell with the trigger cells around the anchor. A match turns the unit and
// plays the attack state that the matched entry names; without one, a unit in another state is
// asked back to idle.
void GuardActions::AttackTest(NoMobileObject& unit, std::span<const GuardTriggerTable::Cell> cells,
                              Position anchor) {
    if (!unit.isAttackMode) {
        return;
    }
    engine::Animator* animator = unit.animator.Get();
    const GuardTriggerTable::Cell* hit =
        GuardTriggerTable::Match(cells, anchor, {Matrix::playerXIdx, Matrix::playerYIdx});
    if (hit != nullptr) {
        Face(unit, hit->facing);
        if (animator != nullptr) {
            // A return to idle asked for in an earlier step must not cut
            // the new attack short before its events.
            animator->ResetTrigger(kIdle);
            animator->Play(hit->state);
        }
        // One match gives one attack: later tests return at the top until the flag is set again,
        // as Arm does.
        unit.isAttackMode = false;
        return;
    }
    // Asked only outside idle, so that a resting unit does not collect a trigger that would end
    // its next attack.
    if (animator != nullptr && animator->currentStateName() != kIdle) {
        animator->SetTrigger(kIdle);
    }
}

void GuardActions::AttackTestAtAnchor(NoMobileObject& unit,
                                      std::span<const GuardTriggerTable::Cell> cells) {
    // The first listed cell serves as the anchor; a unit without cells is not tested.
    if (!unit.posList().empty()) {
        AttackTest(unit, cells, unit.posList().front());
    }
}

void GuardActions::Face(NoMobileObject& unit, GuardTriggerTable::Facing facing) {
    using F = GuardTriggerTable::Facing;
    if (facing == F::Unchanged) {
        return;
    }
    // Mirrors through a negative x scale. This overwrites the whole local scale, so any other size
    // set on the unit is lost.
    unit.transform().SetLocalScale({facing == F::Mirrored ? -1.0f : 1.0f, 1, 1});
}

// Computes damage and health as base x weight^(difficulty - 1), with the bases from the given
// tables and the weights from the balance manager, all looked up for the current stage. The
// difficulty comes from the unit's anchor row, so its cells must be set beforehand; without cells
// row 0 is used, and without a stage manager the difficulty is 1.
void GuardActions::ScaleForStage(NoMobileObject& unit, std::span<const float> powers,
                                 std::span<const float> hps) {
    const StageManager* stages = StageManager::instance.Get();
    const BalanceManager* balance = BalanceManager::instance.Get();
    const int anchorRow = unit.posList().empty() ? 0 : unit.posList().front().yIdx;
    unit.difficulty = stages != nullptr ? stages->GetOriginDifficulty(anchorRow) : 1;
    const int s = StageManager::currentStage();
    const std::string_view who = unit.gameObject().name;
    const std::optional<float> power =
        BalanceManager::StageValue(powers, s, "the damage table", "monsters", who);
    const std::optional<float> hp =
        BalanceManager::StageValue(hps, s, "the health table", "monsters", who);
    std::optional<float> powerWeight;
    std::optional<float> hpWeight;
    if (balance != nullptr) {
        powerWeight = BalanceManager::StageValue(balance->unitPowerWeights, s, "unitPowerWeights",
                                                 "monsters", who);
        hpWeight =
            BalanceManager::StageValue(balance->unitHpWeights, s, "unitHpWeights", "monsters", who);
    }
    const auto grown = [&unit](float base, float weight) {
        // A base of 10 with weight 1.5 gives 10 at difficulty 1, 15 at 2 and 22.5 at 3.
        return base * std::pow(weight, static_cast<float>(unit.difficulty - 1));
    };
    // Base and weight are needed together. If either is missing the unit deals no damage, while
    // health, decided separately below, may still be scaled.
    if (power && powerWeight) {
        unit.defaultDamage = *power;
        unit.damageWeight = *powerWeight;
        unit.damage = grown(unit.defaultDamage, unit.damageWeight);
    } else {
        unit.damage = 0;
    }
    if (hp && hpWeight) {
        unit.defaultHp = *hp;
        unit.hpWeight = *hpWeight;
        unit.hp = unit.fullHp = grown(unit.defaultHp, unit.hpWeight);
    } else {
        // Health 1 rather than 0 keeps fullHp usable as the divisor of the bar's fill.
        unit.hp = unit.fullHp = 1;
    }
}

// The tables come as member pointers, so a caller can name them without first checking that a
// balance manager exists. Without one, the unit gets damage 0 and health 1.
void GuardActions::SetUpStaged(NoMobileObject& unit, std::vector<float> BalanceManager::*powers,
                               std::vector<float> BalanceManager::*hps, engine::Vec2 offset) {
    if (const BalanceManager* balance = BalanceManager::instance.Get()) {
        ScaleForStage(unit, balance->*powers, balance->*hps);
    } else {
        ScaleForStage(unit, {}, {});
    }
    SetBarFill(unit, 1);
    MoveBy(unit, offset);
}

void GuardActions::RefuseSpecialHits(NoMobileObject& unit) {
    unit.isInstantKillAcceptable = false;
    unit.isSubHitAcceptable = false;
}

void GuardActions::MoveBy(NoMobileObject& unit, engine::Vec2 offset) {
    const engine::Vec3 p = unit.transform().position();
    // The offset is added to the present position, so a second call would shift the unit again.
    unit.transform().SetPosition({p.x + offset.x, p.y + offset.y, p.z});
}

void GuardActions::SetBarFill(NoMobileObject& unit, float fraction) {
    if (unit.hpTr != nullptr) {
        // The fraction becomes the bar's x scale as it is, without clamping: 1 is full and 0 is
        // empty.
        unit.hpTr->SetLocalScale({fraction, 1, 1});
    }
}

void GuardActions::SetBarShown(NoMobileObject& unit, bool shown) {
    if (unit.hpTr != nullptr && unit.hpTr->parent() != nullptr) {
        // Switches the parent of the fill, so whatever else hangs under that parent appears and
        // disappears with it.
        unit.hpTr->parent()->gameObject().SetActive(shown);
    }
}

void GuardActions::Arm(NoMobileObject& unit) {
    unit.isAttackMode = true;
    if (engine::Animator* animator = unit.animator.Get()) {
        animator->Play(kIdle);
    }
}

void GuardActions::ShowHeavyHit(NoMobileObject& unit, float damage, bool isCritical,
                                bool isSubHit) {
    // A side hit leaves no trace here: no number, no change of the bar, no flash.
    if (isSubHit) {
        return;
    }
    if (AttackText* text = AttackText::instance.Get()) {
        text->Show(Flat(PositionOf(unit)), damage, isCritical, false);
    }
    // The damage argument feeds only the number shown; the bar follows unit.hp as it stands, so
    // the loss must already be taken off. With 15 of 60 left the fill is 0.25.
    SetBarFill(unit, unit.fullHp > 0 ? unit.hp / unit.fullHp : 0);
    if (HitEffect* flash = HitEffect::instance.Get()) {
        flash->Show(unit.spList, false);
    }
}

// Unlike ShowHeavyHit, this also shows side hits and instant kills, each with its own mark at the
// unit's position; a hit that is both gets both marks.
void GuardActions::ShowLightHit(NoMobileObject& unit, float damage, bool isCritical, bool isSubHit,
                                bool isInstantKill) {
    const engine::Vec2 at = Flat(PositionOf(unit));
    if (AttackText* text = AttackText::instance.Get()) {
        text->Show(at, damage, isCritical, isInstantKill);
    }
    SetBarFill(unit, unit.fullHp > 0 ? unit.hp / unit.fullHp : 0);
    if (HitEffect* flash = HitEffect::instance.Get()) {
        flash->Show(unit.spList, isInstantKill);
    }
    if (PlayerSubAnimManager* marks = PlayerSubAnimManager::instance.Get()) {
        if (isSubHit) {
            marks->ShowSlashEffect(at);
        }
        if (isInstantKill) {
            marks->ShowHeadShotEffect(at);
        }
    }
}

void GuardActions::BreakApart(NoMobileObject& unit) {
    // The object lingers until the end of the frame: an attack test in a
    // physics step or the attack state's blow event meanwhile would still
    // hurt the hero.
    unit.StopRoutine(NoMobileObject::kAttackingRoutine);
    if (engine::Animator* anim = unit.animator.Get()) {
        anim->SetEnabled(false);
    }
    if (DeadAnimManager* deaths = DeadAnimManager::instance.Get()) {
        deaths->DoAnim(unit.spList);
    }
}

void GuardActions::LeaveStagedMap(NoMobileObject& unit) {
    if (MatrixSpawner* spawner = MatrixSpawner::instance.Get()) {
        spawner->RemoveUnit(unit.posList(), unit.gameObject());
    } else {
        // Without a spawner the error is logged and the object stays where it is.
        engine::Log::Error("monsters", "no map spawner to remove " + unit.gameObject().name);
    }
}

// Sounds once at the start and then after a fresh random wait of 5 to 8 s each time, so that
// several bosses do not fall into step. The loop has no end of its own and holds a reference to
// the unit, so the routine must not outlive it.
engine::Routine GuardActions::Breathe(NoMobileObject& unit) {
    for (;;) {
        if (GameEsmPlayer* sounds = GameEsmPlayer::instance.Get()) {
            sounds->BossBreathSounds(PositionOf(unit));
        }
        co_await engine::WaitForSeconds(
            engine::Random::Range(kMinBreathSeconds, kMaxBreathSeconds));
    }
}

engine::Vec3 GuardActions::PositionOf(const NoMobileObject& unit) {
    return unit.transform().position();
}

}  // namespace dw
