#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/HeroClips.h"
#include "content/HeroSetup.h"
#include "content/scenes/GameSceneHero.h"
#include "engine/Animator.h"
#include "engine/AnimatorSystem.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Runtime.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/WorldText.h"
#include "game/hero/AttackText.h"
#include "game/hero/HitText.h"
#include "game/hero/PlayerAnimController.h"
#include "game/hero/PlayerControl.h"
#include "game/hero/PlayerHeath.h"
#include "game/hero/PlayerHeathUI.h"
#include "game/hero/PlayerMatchless.h"
#include "game/hero/PlayerMatchlessUI.h"
#include "game/hero/PlayerMover.h"
#include "game/hero/PlayerPower.h"
#include "game/hero/PlayerStat.h"
#include "game/hero/PlayerStrength.h"
#include "game/hero/Shovels.h"
#include "game/hero/Weapon.h"
#include "game/progression/RelicStat.h"
#include "game/world/BalanceManager.h"
#include "game/world/GameTag.h"
#include "game/world/InfinityStat.h"
#include "game/world/Matrix.h"
#include "game/world/ObjectPoolingManager.h"
#include "game/world/StageManager.h"
#include "game/world/UnitObject.h"

namespace herotest {

// One struck cell's log line: which cell, by which tool, with what flags.
struct Strike {
    std::string cell;
    float damage;
    bool isCritical;
    bool isSubHit;
    bool isInstantKill;
};

// A grid occupant that answers hits from a script and logs them.
class FakeUnit final : public dw::UnitObject {
public:
    std::string cellName;
    std::deque<bool> answers;  // one per hit; false once used up
    std::vector<Strike>* log = nullptr;

    bool DoHit(float damage, bool isCritical, bool isSubHit, bool isInstantKill) override {
        if (log) {
            log->push_back({cellName, damage, isCritical, isSubHit, isInstantKill});
        }
        if (answers.empty()) {
            return false;
        }
        const bool a = answers.front();
        answers.pop_front();
        return a;
    }
    void Die() override {}
    void Init() override {}
    void InitOnce() override {}
    void DoCounterAttack(float, bool, bool, bool) override {}
};

// Power and strength the rig gives the hero, so a log line tells an attack
// (kPower) from a dig (kStrength) and a sub hit (kPower / 2).
inline constexpr float kPower = 100;
inline constexpr float kStrength = 7;

// The hero's rule components on a small hand-made grid, without the scene:
// cells are laid with Empty, Lay (an object with a tag) or Block (a code
// without an object, which the hero treats as off the map).
class HeroRig {
public:
    // `before` runs first inside the build, to set the saved levels, relics
    // and skills the hero reads when it is created.
    explicit HeroRig(int width = 5, int height = 5, int heroX = 2, int heroY = 2,
                     const std::function<void(HeroRig&)>& before = {}) {
        dw::PlayerStat::ResetForNewRun();
        dw::RelicStat::ResetForNewRun();
        dw::InfinityStat::ResetForNewRun();
        dw::StageManager::SetCurrentStage(1);
        dw::StageManager::isInfinityMode = false;
        // The project settings: the hero's animator table and bindings.
        dw::InstallHero(rt);

        // Wired first, then every creation hook runs in creation order, as
        // in a scene build.
        rt.BeginBuild();
        balance = &rt.CreateObject("BalanceManager").AddComponent<dw::BalanceManager>();
        balance->defaultPower = kPower - 1;  // level 1: default + 1
        balance->defaultStrength = kStrength - 1;
        if (before) {
            before(*this);
        }
        rt.CreateObject("Pools").AddComponent<dw::ObjectPoolingManager>();
        rt.CreateObject("PlayerStat").AddComponent<dw::PlayerStat>();
        engine::GameObject& feedback = rt.CreateObject("Feedback");
        attackText = &feedback.AddComponent<dw::AttackText>();
        attackText->attackTextEffectPrefab = dw::scenes::FloatingTextTemplate("AttackTextEffect");
        hitText = &feedback.AddComponent<dw::HitText>();
        hitText->hitTextEffectPrefab = dw::scenes::FloatingTextTemplate("HitTextEffect");
        engine::GameObject& ui = rt.CreateObject("HeroUi");
        gauge = &rt.CreateObject("Gauge", &ui.transform()).AddComponent<engine::Image>();
        label = &rt.CreateObject("Label", &ui.transform()).AddComponent<engine::Text>();
        matchlessBar = &rt.CreateObject("Bar", &ui.transform()).AddComponent<engine::Image>();
        auto& healthUi = ui.AddComponent<dw::PlayerHeathUI>();
        healthUi.guage = gauge->RefTo(gauge);
        healthUi.hpText = label->RefTo(label);
        ui.AddComponent<dw::PlayerMatchlessUI>().matchlessBar = matchlessBar->RefTo(matchlessBar);

        dw::Matrix::SetMapWidth(width);
        dw::Matrix::SetMapHeight(height);
        dw::Matrix::unitStateList = dw::Grid2D<int>(height, width, kEmpty);
        dw::Matrix::unitList = dw::Grid2D<engine::Ref<engine::GameObject>>(height, width);
        dw::Matrix::playerXIdx = heroX;
        dw::Matrix::playerYIdx = heroY;
        dw::Matrix::unitStateList.At(heroY, heroX) = static_cast<int>(UT::Player);

        hero = &rt.CreateObject("Player");
        mover = &hero->AddComponent<dw::PlayerMover>();
        control = &hero->AddComponent<dw::PlayerControl>();
        hero->AddComponent<dw::Weapon>();
        hero->AddComponent<dw::Shovels>();
        power = &hero->AddComponent<dw::PlayerPower>();
        strength = &hero->AddComponent<dw::PlayerStrength>();

        engine::GameObject& art = rt.CreateObject("PlayerArt", &hero->transform());
        for (int i = 0; i < 8; ++i) {
            auto& sr =
                rt.CreateObject("Part", &art.transform()).AddComponent<engine::SpriteRenderer>();
            parts.push_back(sr.RefTo(&sr));
        }
        animator = &art.AddComponent<engine::Animator>(std::string(dw::kHeroController));
        anim = &art.AddComponent<dw::PlayerAnimController>();
        anim->animator = animator->RefTo(animator);
        anim->playerTr = art.ref();
        health = &art.AddComponent<dw::PlayerHeath>();
        matchless = &rt.CreateObject("PlayerMatchless").AddComponent<dw::PlayerMatchless>();
        matchless->playerSr = parts;
        rt.EndBuild();
    }

    ~HeroRig() {
        dw::RelicStat::ResetForNewRun();
        dw::InfinityStat::ResetForNewRun();
    }

    // An object with a tag on a cell; it answers its hits in order.
    FakeUnit& Lay(int x, int y, const std::string& tag, std::vector<bool> answers,
                  std::string name = "unit") {
        engine::GameObject& o = rt.CreateObject(name);
        o.tag = tag;
        auto& unit = o.AddComponent<FakeUnit>();
        unit.cellName = std::move(name);
        unit.answers.assign(answers.begin(), answers.end());
        unit.log = &strikes;
        dw::Matrix::unitList.At(y, x) = o.ref();
        dw::Matrix::unitStateList.At(y, x) = static_cast<int>(UT::Soil);
        return unit;
    }
    // A cell coded as soil with no object.
    static void Block(int x, int y) {
        dw::Matrix::unitStateList.At(y, x) = static_cast<int>(UT::Soil);
    }

    // The texts of the floating numbers now on screen, under a pool's key.
    std::vector<engine::WorldText*> Numbers(const std::string& key) const {
        std::vector<engine::WorldText*> out;
        for (engine::GameObject* o : rt.AllObjects()) {
            if (o->name == key && o->activeInHierarchy()) {
                out.push_back(o->GetComponent<engine::WorldText>());
            }
        }
        return out;
    }

    // Runs one frame so the animator takes the last request.
    std::string StateAfterAFrame() {
        rt.Tick(1.0 / 60);
        return std::string(animator->currentStateName());
    }

    using UT = dw::GameTag::UnitType;
    static constexpr int kEmpty = static_cast<int>(UT::Empty);

    engine::Runtime rt{{}};
    dw::BalanceManager* balance = nullptr;
    dw::AttackText* attackText = nullptr;
    dw::HitText* hitText = nullptr;
    engine::Image* gauge = nullptr;
    engine::Text* label = nullptr;
    engine::Image* matchlessBar = nullptr;
    engine::GameObject* hero = nullptr;
    dw::PlayerMover* mover = nullptr;
    dw::PlayerControl* control = nullptr;
    dw::PlayerPower* power = nullptr;
    dw::PlayerStrength* strength = nullptr;
    engine::Animator* animator = nullptr;
    dw::PlayerAnimController* anim = nullptr;
    dw::PlayerHeath* health = nullptr;
    dw::PlayerMatchless* matchless = nullptr;
    std::vector<engine::Ref<engine::SpriteRenderer>> parts;
    std::vector<Strike> strikes;
};

}  // namespace herotest
