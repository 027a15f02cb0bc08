/*
 * Runs the walking monsters from set-up to death. Once SetUpOnce has allocated the window and
 * fixed the stats, and SetUpActivation has started the chase, each physics step either rests,
 * waits for the step under way, or plans a path and then walks one cell or strikes. The grid
 * lists, the anchor in posList and the saved cells change together when a step begins, while the
 * tween only carries the picture after them. isMoving holds back new plans during a step and
 * isAttacking holds back new strikes. Being hit and dying are shared here too, the death handing
 * the cells to the map spawner.
 */
#include "game/world/MobileObject.h"

#include <cmath>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "engine/TweenManager.h"
#include "game/hero/AttackText.h"
#include "game/hero/DeadAnimManager.h"
#include "game/hero/HitEffect.h"
#include "game/hero/PlayerSubAnimManager.h"
#include "game/world/BalanceManager.h"
#include "game/world/HeroBlow.h"
#include "game/world/MapSaver.h"
#include "game/world/MatrixSpawner.h"
#include "game/world/StageManager.h"
#include "game/world/pathfind/Pathfinding.h"

namespace dw {
namespace {

using Kind = GameTag::UnitType;
using Dir = GameTag::Direction;

// The three cell codes a walker may enter; any other code is a wall to its search.
constexpr int kEmpty = static_cast<int>(Kind::Empty);
constexpr int kPlayer = static_cast<int>(Kind::Player);
constexpr int kSoilEmpty = static_cast<int>(Kind::SoilEmpty);

// Each name serves both as an animator state, for Play and the currentStateName checks, and as the
// trigger that AskFor sets, so a kind's animator needs both under the same name.
constexpr std::string_view kIdle = "Idle";
constexpr std::string_view kWalk = "Walk";

// Sets the trigger of rest or walk and drops the other: the last request
// wins, so a trigger left over from a strike (which no trigger interrupts)
// cannot turn the next walk back to rest.
void AskFor(engine::Animator& anim, std::string_view trigger) {
    anim.ResetTrigger(trigger == kIdle ? kWalk : kIdle);
    anim.SetTrigger(trigger);
}

// World distance of one cell step. Without the tuning values it falls back to the grid's own unit
// size, so walkers can still move.
float MoveValue() {
    const BalanceManager* tuning = BalanceManager::instance.Get();
    return tuning != nullptr ? tuning->moveValue : Matrix::oneUnitSize;
}

}  // namespace

void MobileObject::Attack() {
    DealBlowToHero(damage);
}

// The side should be odd so that the monster has a centre cell: length 7 gives half 3 and 49
// cells, with the monster at (3, 3). The new cells all start as false, meaning blocked.
void MobileObject::AllocateSearchMap(int length) {
    searchLength = length;
    halfSearchLength = length / 2;
    searchMap = std::make_unique<bool[]>(static_cast<std::size_t>(length * length));
}

engine::Routine MobileObject::Ready() {
    co_await engine::WaitForFixedUpdate{};
    for (;;) {
        ChaseStep();
        co_await engine::WaitForFixedUpdate{};
    }
}

// Decides one physics step: rest when the hero is out of the window, wait while a step is under
// way, otherwise plan and then strike or walk. It does nothing until the walker has a cell and a
// window, so a chase started before SetUpOnce is harmless.
void MobileObject::ChaseStep() {
    if (posList().empty() || searchMap == nullptr) {
        return;
    }
    const int x = posList().front().xIdx;
    const int y = posList().front().yIdx;
    const int half = halfSearchLength;
    const int px = playerXIdx;
    const int py = playerYIdx;
    engine::Animator* anim = animator.Get();
    // The window's edges count as seen: with half 3 and the monster in column 5, a hero in columns
    // 2 to 8 is in view, provided his row is within 3 as well.
    if (px < x - half || px > x + half || py < y - half || py > y + half) {
        if (anim != nullptr && anim->currentStateName() != kIdle) {
            AskFor(*anim, kIdle);
        }
        // A tween may still be running here. Clearing the flag lets the chase plan again as soon
        // as the hero is back in view, and Move then continues from stepTarget_.
        isMoving = false;
        return;
    }
    if (isMoving) {
        return;
    }
    MakeSearchMap();
    // One point left means that the next cell is the hero's own, and none means that no way was
    // found. DoAttack tells the two apart by the hero's position, striking or going idle. Walking
    // only with two or more points keeps the monster out of the hero's cell.
    if (path.size() < 2) {
        DoAttack();
        isMoving = false;
    } else {
        isMoving = true;
        DoMove();
    }
}

void MobileObject::MakeSearchMap() {
    if (posList().empty() || searchMap == nullptr) {
        path.clear();
        return;
    }
    const int x = posList().front().xIdx;
    const int y = posList().front().yIdx;
    const int half = halfSearchLength;
    const int px = playerXIdx;
    const int py = playerYIdx;
    // The hero enters every map on column mapHeight / 2 - 1 of row 0 (the
    // map's square, its height being the record's first size).
    const int entryColumn = mapHeight() / 2 - 1;
    for (int i = 0; i < searchLength; ++i) {
        const int row = y + i - half;
        for (int j = 0; j < searchLength; ++j) {
            const int column = x + j - half;
            bool free = false;
            // Window cells beyond the map's edge stay false, so the window may overhang the map
            // without a read outside the grid.
            if (unitStateList.Contains(row, column)) {
                const int code = unitStateList[row][column];
                free = code == kEmpty || code == kPlayer || code == kSoilEmpty;
                // The hero's cell skips the marker and entry tests below, so he can be reached
                // while standing on either; its code is still tested like that of any other cell.
                const bool heroCell = row == py && column == px;
                if (free && !heroCell) {
                    const engine::GameObject* occupant =
                        unitList.Contains(row, column) ? unitList[row][column].Get() : nullptr;
                    const bool marker =
                        occupant != nullptr &&
                        occupant->CompareTag(GameTag::Name(GameTag::InGameObjectType::Empty));
                    const bool entry = row == 0 && column == entryColumn;
                    free = !marker && !entry;
                }
            }
            searchMap[static_cast<std::size_t>(i * searchLength + j)] = free;
        }
    }
    const std::span<const bool> walkable(searchMap.get(),
                                         static_cast<std::size_t>(searchLength * searchLength));
    if (grid) {
        grid->Assign(searchLength, searchLength, walkable);
    } else {
        grid.emplace(searchLength, searchLength, walkable);
    }
    currentPoint = PathFind::Point(half, half);
    // The target is built column first, unlike currentPoint and the path's points, which are row
    // first. With half 3, the monster at column 5, row 8 and the hero at column 7, row 7, it is
    // (5, 2): window column 5, window row 2.
    currentTargetPoint = PathFind::Point(px + half - x, half + py - y);
    PathFind::Pathfinding::FindPath(*grid, currentPoint, currentTargetPoint, searchStorage, path);
}

void MobileObject::DoMove() {
    if (path.empty()) {
        return;
    }
    // Only this point is used; the next plan replaces the others. currentPoint is updated after
    // Move, which needs the old point to work out the direction.
    const PathFind::Point next = path.front();
    path.erase(path.begin());
    Move(currentPoint, next);
    currentPoint = next;
}

void MobileObject::Move(PathFind::Point current, PathFind::Point nextPoint) {
    engine::Animator* anim = animator.Get();
    if (anim != nullptr && anim->currentStateName() != kWalk) {
        AskFor(*anim, kWalk);
    }
    const float moveValue = MoveValue();
    engine::Transform& t = transform();
    // While a tween runs, the transform is somewhere between two cells. Starting from the old
    // target keeps the picture on the grid: halfway from x 2 to x 3, a further step right of size
    // 1 ends at 4, not at 3.5.
    const engine::Vec3 from = stepUnderWay_ ? stepTarget_ : t.position();
    engine::Vec3 to = from;
    Dir dir;
    // x is the window row, so a smaller x means up, and rows grow downward while world y grows
    // upward. From (3, 3), the point (2, 3) is a step up and (3, 4) a step right. Vertical steps
    // keep the last left or right facing.
    if (nextPoint.x < current.x && nextPoint.y == current.y) {
        dir = Dir::Up;
        to.y += moveValue;
    } else if (nextPoint.x > current.x && nextPoint.y == current.y) {
        dir = Dir::Down;
        to.y -= moveValue;
    } else if (nextPoint.y > current.y && nextPoint.x == current.x) {
        dir = Dir::Right;
        t.SetLocalScale({-1, 1, 1});
        to.x += moveValue;
    } else if (nextPoint.y < current.y && nextPoint.x == current.x) {
        dir = Dir::Left;
        t.SetLocalScale({1, 1, 1});
        to.x -= moveValue;
    } else {
        // Not a 4-neighbour: the search never gives one.
        isMoving = false;
        return;
    }
    to.z = 0;

    Position& anchor = posList().front();
    // MoveMatrix needs the cell being left, so the anchor may change only after it. Both happen
    // before the tween starts, so other plans already find the new cell taken while the monster is
    // still gliding towards it.
    MoveMatrix(type, dir, anchor.xIdx, anchor.yIdx);
    const DirectionOffset step = OffsetOf(dir);
    anchor.xIdx += step.dx;
    anchor.yIdx += step.dy;

    engine::TweenManager& tweens = engine::TweenManager::Of(runtime());
    tweens.Kill(t, false);
    stepTarget_ = to;
    stepUnderWay_ = true;
    // Ends the step: the position is set exactly on the target and the next plan is allowed.
    // Clearing isAttacking lets the monster strike after a walk even if FinishAttacking was not
    // called for an earlier strike.
    tweens.Move(t, to, moveSpeed).OnComplete([this, &t, to] {
        t.SetPosition(to);
        stepUnderWay_ = false;
        isMoving = false;
        isAttacking = false;
    });
}

void MobileObject::MoveMatrix(GameTag::UnitType unitType, GameTag::Direction dir, int xIdx,
                              int yIdx) {
    const DirectionOffset step = OffsetOf(dir);
    const int a = xIdx + step.dx;
    const int c = yIdx + step.dy;
    if (!unitStateList.Contains(yIdx, xIdx) || !unitStateList.Contains(c, a)) {
        engine::Log::Error("monsters", "a walking monster's step leaves the map; not taken");
        return;
    }
    unitStateList[yIdx][xIdx] = kEmpty;
    unitStateList[c][a] = static_cast<int>(unitType);
    // The reference is copied before the old cell is emptied; the other way round, the grid would
    // lose the object.
    engine::Ref<engine::GameObject> moved = unitList[yIdx][xIdx];
    unitList[yIdx][xIdx].Reset();
    unitList[c][a] = moved;
    if (MapSaver* saver = MapSaver::instance.Get()) {
        // The cell left and the cell entered are one change, saved in one
        // commit: never the monster in both cells or in neither.
        engine::PlayerPrefs::Transaction move;
        const int stage = StageManager::currentStage();
        saver->Save(xIdx, yIdx, stage);
        saver->Save(a, c, stage);
        move.Commit();
    } else {
        engine::Log::Error("monsters", "no map saver; a walking monster's step is not saved");
    }
}

void MobileObject::DoAttack() {
    // A strike under way is not restarted, though the chase calls this on every physics step
    // beside the hero. The flag is cleared by FinishAttacking or by the end of a walking step.
    if (isAttacking || posList().empty()) {
        return;
    }
    const int x = posList().front().xIdx;
    const int y = posList().front().yIdx;
    const int px = playerXIdx;
    const int py = playerYIdx;
    engine::Animator* anim = animator.Get();
    // Play enters the attack state directly instead of through a trigger. No damage is dealt here;
    // that waits for the animation event that calls Attack.
    auto strike = [this, anim](std::string_view state) {
        isAttacking = true;
        if (anim != nullptr) {
            anim->Play(state);
        }
    };
    if (px == x + 1 && py == y) {
        transform().SetLocalScale({-1, 1, 1});
        strike("Attack");
    } else if (px == x - 1 && py == y) {
        transform().SetLocalScale({1, 1, 1});
        strike("Attack");
    } else if (py == y + 1 && px == x) {
        // Rows grow downward, so a hero one row further on stands below the monster.
        strike("AttackBottom");
    } else if (py == y - 1 && px == x) {
        strike("AttackTop");
    } else {
        isAttacking = false;
        if (anim != nullptr && anim->currentStateName() != kIdle) {
            AskFor(*anim, kIdle);
        }
    }
}

// Must run once per object: the offset is added to the current position, so a second call would
// shift the walker again. The anchor has to be in posList beforehand, or the difficulty falls back
// to 1.
void MobileObject::SetUpOnce(
    GameTag::UnitType kind,
    std::span<const std::array<std::string, kStageCount>* const> stageImages, int length,
    engine::Vec2 offset) {
    type = kind;
    const int stage = StageManager::currentStage();
    if (stage >= 0 && stage < kStageCount) {
        // Stops at the shorter of the two lists, and an empty sprite name leaves the part with the
        // sprite it has.
        for (std::size_t i = 0; i < stageImages.size() && i < spList.size(); ++i) {
            const std::string& sprite = (*stageImages[i])[static_cast<std::size_t>(stage)];
            if (engine::SpriteRenderer* part = spList[i].Get();
                part != nullptr && !sprite.empty()) {
                part->SetSprite(sprite);
            }
        }
    } else {
        engine::Log::Error("monsters", "no walker sprites for stage " + std::to_string(stage));
    }

    const StageManager* stages = StageManager::instance.Get();
    difficulty = stages != nullptr && !posList().empty()
                     ? stages->GetOriginDifficulty(posList().front().yIdx)
                     : 1;
    AllocateSearchMap(length);

    engine::Transform& t = transform();
    const engine::Vec3 p = t.position();
    t.SetPosition({p.x + offset.x, p.y + offset.y, p.z});

    const BalanceManager* tuning = BalanceManager::instance.Get();
    if (tuning == nullptr) {
        engine::Log::Error("monsters", "no tuning values; a walker keeps 1 health and no damage");
        defaultDamage = 0;
        damageWeight = 1;
        defaultHp = 1;
        hpWeight = 1;
    } else {
        // A stage value that cannot be found falls back to the same numbers as missing tuning: no
        // damage, 1 health, and weights of 1, which leave the base unchanged in every band.
        defaultDamage = BalanceManager::StageValue(tuning->normalUnitDefaultPowers, stage,
                                                   "normalUnitDefaultPowers", "monsters")
                            .value_or(0);
        damageWeight = BalanceManager::StageValue(tuning->unitPowerWeights, stage,
                                                  "unitPowerWeights", "monsters")
                           .value_or(1);
        defaultHp = BalanceManager::StageValue(tuning->normalUnitDefaultHps, stage,
                                               "normalUnitDefaultHps", "monsters")
                        .value_or(1);
        hpWeight =
            BalanceManager::StageValue(tuning->unitHpWeights, stage, "unitHpWeights", "monsters")
                .value_or(1);
    }
    // The first band uses the base values, since a weight to the power 0 is 1. With base damage
    // 10, weight 1.5 and difficulty 3, the damage is 10 * 1.5 * 1.5 = 22.5.
    const float band = static_cast<float>(difficulty - 1);
    damage = defaultDamage * std::pow(damageWeight, band);
    hp = fullHp = defaultHp * std::pow(hpWeight, band);
    if (hpTr != nullptr) {
        hpTr->SetLocalScale({1, 1, 1});
    }
}

void MobileObject::SetUpActivation() {
    ShowBar(false);
    if (engine::Animator* anim = animator.Get()) {
        anim->Play(kIdle);
    }
    StartChase();
}

// Switches the parent of hpTr, so the whole bar appears or vanishes and not just the part that is
// scaled.
void MobileObject::ShowBar(bool shown) {
    if (hpTr == nullptr || hpTr->parent() == nullptr) {
        return;
    }
    engine::GameObject& bar = hpTr->parent()->gameObject();
    if (bar.activeSelf() != shown) {
        bar.SetActive(shown);
    }
}

// Reads hp as it stands, so the caller takes the damage off first: 30 left of 40 scales the bar to
// 0.75. The bar is hidden at activation and first appears here.
void MobileObject::ShowHit(float damageTaken, bool isCritical, bool isSubHit, bool isInstantKill) {
    const engine::Vec3 p = WorldPosition();
    if (AttackText* text = AttackText::instance.Get()) {
        text->Show({p.x, p.y}, damageTaken, isCritical, isInstantKill);
    }
    ShowBar(true);
    if (hpTr != nullptr && fullHp > 0) {
        hpTr->SetLocalScale({hp / fullHp, 1, 1});
    }
    if (HitEffect* flash = HitEffect::instance.Get()) {
        flash->Show(spList, isInstantKill);
    }
    if (PlayerSubAnimManager* marks = PlayerSubAnimManager::instance.Get()) {
        if (isSubHit) {
            marks->ShowSlashEffect({p.x, p.y});
        }
        if (isInstantKill) {
            marks->ShowHeadShotEffect({p.x, p.y});
        }
    }
}

void MobileObject::BreakApartAndLeave() {
    // The object lingers until the end of the frame; a chase step meanwhile
    // would write the dead walker back into the grid and the save, and a
    // strike's event would still hurt the hero.
    StopRoutine(kChaseRoutine);
    if (engine::Animator* anim = animator.Get()) {
        anim->SetEnabled(false);
    }
    // The death animation gets the body parts before RemoveUnit, which destroys the object they
    // belong to and therefore comes last.
    if (DeadAnimManager* deaths = DeadAnimManager::instance.Get()) {
        deaths->DoAnim(spList);
    }
    if (MatrixSpawner* spawner = MatrixSpawner::instance.Get()) {
        spawner->RemoveUnit(posList(), gameObject());
    } else {
        engine::Log::Error("monsters", "no map spawner; a dead walker stays on its cell");
    }
}

}  // namespace dw
