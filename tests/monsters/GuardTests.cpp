// The mimic, the middle bosses and the bosses on a staged map built by the
// game's own builders: growth by stage and band, the strike cycle on the
// engine clock, turning, hits, the health bar, breath and death.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/GuardClips.h"
#include "content/scenes/GameSceneHero.h"
#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/RecordingAudioBackend.h"
#include "engine/Transform.h"
#include "engine/WorldText.h"
#include "game/hero/AttackText.h"
#include "game/hero/DeadAnimManager.h"
#include "game/hero/PopUpTextMover.h"
#include "game/monsters/GuardPose.h"
#include "game/monsters/GuardTriggerTable.h"
#include "game/shell/GameEsmPlayer.h"
#include "game/shell/TutorialManager.h"
#include "game/world/MapSaver.h"
#include "game/world/NoMobileObject.h"
#include "tests/world/StagedWorld.h"

namespace {

using dw::GameTag;
using dw::Matrix;
using dw::NoMobileObject;
using dw::Position;
using dw::testing::StagedWorld;
using dw::testing::TestMap;
using Kind = GameTag::UnitType;

constexpr int DesignCode(Kind kind) {
    return 101 + static_cast<int>(kind);
}

// Every test map: 12 by 12 and open, bands split after rows 3 and 5 (rows
// 0 to 3 are band 1, rows 6 on band 3). The hero enters at column 5 of row
// 0; the guard under test stands with its anchor at column 4 of row 3,
// inside the start window, out of reach of the entry cell.
constexpr int kSide = 12;
const Position kAnchor{4, 3};
const std::vector<int> kLines{3, 5};

class Arena {
public:
    // Maps for stages 0 to `stage`, each holding the same cells, entered
    // at `stage` with the hero's health, an effect-sound player heard
    // through a recorder, the break-apart death and the hit numbers.
    Arena(std::vector<TestMap::Cell> cells, int stage,
          const std::function<void(dw::BalanceManager&)>& tune = nullptr) {
        dw::PlayerStat::SetHpLv(10);
        dw::TutorialManager::isOn = false;
        std::vector<std::unique_ptr<dw::MapData>> maps;
        for (int s = 0; s <= stage; ++s) {
            auto map = std::make_unique<TestMap>(kSide, dw::testing::kEmptyCode,
                                                 std::initializer_list<TestMap::Cell>{}, kLines);
            for (const TestMap::Cell& c : cells) {
                const dw::Unit f = dw::UnitFootprintTable::Of(
                    static_cast<Kind>(dw::UnitCodeParser().GetResult(c.code)));
                for (int j = 0; j < f.yLength; ++j) {
                    for (int k = 0; k < f.xLength; ++k) {
                        map->data[c.row + j][c.column + k] = c.code;
                    }
                }
            }
            maps.push_back(std::move(map));
        }
        world = std::make_unique<StagedWorld>(std::move(maps));
        auto backend = std::make_unique<engine::RecordingAudioBackend>(rt().clock());
        audio = backend.get();
        engine::Audio::Of(rt()).SetBackend(std::move(backend));
        rt().BeginBuild();
        auto& sounds = rt().CreateObject("GameEsmPlayer").AddComponent<dw::GameEsmPlayer>();
        sounds.underAttackSound = "UnderAttack";
        sounds.bossBreathSound = "BossBreath";
        sounds.bossSpearSound = "BossSpear";
        sounds.golemAttackSound = "GolemAttack";
        sounds.boxOpenSound = "BoxOpen";
        sounds.zombieDeadSound = "ZombieDead";
        rt().CreateObject("DeadAnimManager").AddComponent<dw::DeadAnimManager>();
        rt().EndBuild();
        if (tune) {
            tune(*dw::BalanceManager::instance);
        }
        world->Enter(stage, stage, true);
        // The numbers over hit units use the pools the scene has just made.
        rt().BeginBuild();
        rt().CreateObject("AttackText").AddComponent<dw::AttackText>().attackTextEffectPrefab =
            dw::scenes::FloatingTextTemplate("AttackTextEffect");
        rt().EndBuild();
    }

    // The texts of the numbers floating now.
    std::vector<std::string> Numbers() const {
        std::vector<std::string> out;
        for (const dw::PopUpTextMover* m : world->runtime.FindObjectsOfType<dw::PopUpTextMover>()) {
            if (const engine::WorldText* t = m->textMesh.Get()) {
                out.push_back(t->text());
            }
        }
        return out;
    }

    engine::Runtime& rt() { return world->runtime; }
    NoMobileObject& unit(Position at = kAnchor) {
        NoMobileObject* u = StagedWorld::UnitAt<NoMobileObject>(at.xIdx, at.yIdx);
        EXPECT_NE(u, nullptr);
        return *u;
    }
    static void PutHero(Position cell) {
        Matrix::playerXIdx = cell.xIdx;
        Matrix::playerYIdx = cell.yIdx;
    }
    int Heard(std::string_view clip) const { return audio->Count(clip); }
    int Blows() const { return Heard("UnderAttack"); }

    std::unique_ptr<StagedWorld> world;
    engine::RecordingAudioBackend* audio = nullptr;
};

Position Plus(Position p, int dx, int dy) {
    return {p.xIdx + dx, p.yIdx + dy};
}

float ClipLength(Kind kind, std::string_view state) {
    const engine::AnimatorController c = dw::GuardAnimatorController(kind);
    const int i = c.FindState(state);
    return i < 0 ? 0 : c.states[static_cast<std::size_t>(i)].length;
}

std::string KindName(Kind kind) {
    return std::string(GameTag::Name(kind));
}

// --- Growth by stage and band ---------------------------------------------

// Tuning tables with a different number for every table, stage and kind
// group, so that reading the wrong one shows.
void UseTestTables(dw::BalanceManager& b) {
    b.normalUnitDefaultPowers = {1, 2, 3};
    b.normalUnitDefaultHps = {10, 20, 30};
    b.middleBossDefaultPowers = {4, 5, 6};
    b.middleBossDefaultHps = {40, 50, 60};
    b.bossDefaultPowers = {7, 8, 9};
    b.bossDefaultHps = {70, 80, 90};
    b.unitPowerWeights = {1, 2, 3};
    b.unitHpWeights = {1, 1.5f, 0.5f};
}

struct Growth {
    Kind kind;
    int stage;
    float damage1, hp1;  // anchor in band 1
    float damage3, hp3;  // anchor in band 3
    engine::Vec2 offset;
};

class Grows : public testing::TestWithParam<Growth> {};

TEST_P(Grows, ByTheStagesTablesAndTheAnchorRowsBand) {
    const Growth& g = GetParam();
    const Position kShallow{4, 1};
    const Position kDeep{4, 6};
    Arena arena({{kShallow.xIdx, kShallow.yIdx, DesignCode(g.kind)},
                 {kDeep.xIdx, kDeep.yIdx, DesignCode(g.kind)}},
                g.stage, UseTestTables);
    struct Expect {
        Position at;
        int band;
        float damage, hp;
    };
    for (const Expect& e :
         {Expect{kShallow, 1, g.damage1, g.hp1}, Expect{kDeep, 3, g.damage3, g.hp3}}) {
        SCOPED_TRACE("band " + std::to_string(e.band));
        NoMobileObject& u = arena.unit(e.at);
        EXPECT_EQ(u.difficulty, e.band);
        EXPECT_FLOAT_EQ(u.damage, e.damage);
        EXPECT_FLOAT_EQ(u.hp, e.hp);
        EXPECT_FLOAT_EQ(u.fullHp, e.hp);
        const engine::Vec2 placed = arena.world->spawner().StagedUnitPosition(
            e.at.xIdx, e.at.yIdx, dw::UnitFootprintTable::Of(g.kind));
        const engine::Vec3 p = u.transform().position();
        EXPECT_NEAR(p.x, placed.x + g.offset.x, 1e-4f);
        EXPECT_NEAR(p.y, placed.y + g.offset.y, 1e-4f);
        // The offset is added once, not at every activation.
        u.gameObject().SetActive(false);
        u.gameObject().SetActive(true);
        EXPECT_NEAR(u.transform().position().x, p.x, 1e-6f);
        EXPECT_NEAR(u.transform().position().y, p.y, 1e-6f);
        EXPECT_EQ(u.gameObject().layer, arena.rt().NameToLayer("Monster"));
    }
}

std::string GrowthName(const testing::TestParamInfo<Growth>& caseInfo) {
    return KindName(caseInfo.param.kind) + "_Stage" + std::to_string(caseInfo.param.stage);
}

// Band 3 grows by weight ^ 2: stage 1 x4 damage and x2.25 health, stage 2
// x9 damage and x0.25 health.
INSTANTIATE_TEST_SUITE_P(
    Guards, Grows,
    testing::Values(Growth{Kind::Mimic, 1, 2, 20, 8, 45, {0.18f, -0.11f}},
                    Growth{Kind::Mimic, 2, 3, 30, 27, 7.5f, {0.18f, -0.11f}},
                    Growth{Kind::Cobra, 1, 5, 50, 20, 112.5f, {0.6f, -1.26f}},
                    Growth{Kind::Cobra, 2, 6, 60, 54, 15, {0.6f, -1.26f}},
                    Growth{Kind::Scorpion, 1, 5, 50, 20, 112.5f, {-1.04f, -0.59f}},
                    Growth{Kind::Scorpion, 2, 6, 60, 54, 15, {-1.04f, -0.59f}},
                    Growth{Kind::Golem, 1, 5, 50, 20, 112.5f, {0.19f, -0.69f}},
                    Growth{Kind::Golem, 2, 6, 60, 54, 15, {0.19f, -0.69f}},
                    Growth{Kind::Coffin, 1, 5, 50, 20, 112.5f, {0, -0.83f}},
                    Growth{Kind::Coffin, 2, 6, 60, 54, 15, {0, -0.83f}},
                    Growth{Kind::Anubis, 1, 8, 80, 32, 180, {0, -0.41f}},
                    Growth{Kind::Anubis, 2, 9, 90, 81, 22.5f, {0, -0.41f}},
                    Growth{Kind::Osiris, 1, 8, 80, 32, 180, {0.25f, -1.66f}},
                    Growth{Kind::Osiris, 2, 9, 90, 81, 22.5f, {0.25f, -1.66f}},
                    Growth{Kind::Set, 1, 8, 80, 32, 180, {0.22f, -0.38f}},
                    Growth{Kind::Set, 2, 9, 90, 81, 22.5f, {0.22f, -0.38f}},
                    Growth{Kind::Sekhmet, 1, 8, 80, 32, 180, {0.23f, -0.33f}},
                    Growth{Kind::Sekhmet, 2, 9, 90, 81, 22.5f, {0.23f, -0.33f}},
                    Growth{Kind::La, 1, 8, 80, 32, 180, {0, -2.49f}},
                    Growth{Kind::La, 2, 9, 90, 81, 22.5f, {0, -2.49f}}),
    GrowthName);

// A tuning table without the stage's entry is logged and leaves a unit
// that can be killed and does no harm, instead of reading past the table.
TEST(Guards, AShortTableLeavesAHarmlessUnitAndSaysSo) {
    engine::LogCapture log;
    Arena arena({{kAnchor.xIdx, kAnchor.yIdx, DesignCode(Kind::Anubis)}}, 1,
                [](dw::BalanceManager& b) {
                    b.bossDefaultPowers = {7};
                    b.unitHpWeights = {1};
                });
    NoMobileObject& u = arena.unit();
    EXPECT_FLOAT_EQ(u.damage, 0);
    EXPECT_FLOAT_EQ(u.hp, 1);
    EXPECT_TRUE(log.Contains("the damage table has no entry for stage 1"));
    EXPECT_TRUE(log.Contains("unitHpWeights has no entry for stage 1"));
    EXPECT_TRUE(u.DoHit(1, false, false, false));
}

// --- The strike cycle -----------------------------------------------------

// What differs by kind in the fight: the sound of its swing, whether it
// takes side shots and instant kills, whether its bar shows, and its death.
struct Facts {
    Kind kind;
    std::string_view swingClip;  // empty: no swing sound
    bool takesSpecialHits;
    bool barShown;
    std::string_view deathClip;
    bool deathAtUnit;  // false: heard at the camera
};

constexpr Facts kFacts[] = {
    {Kind::Mimic, "", true, false, "BoxOpen", false},
    {Kind::Cobra, "", false, true, "BossBreath", true},
    {Kind::Scorpion, "BossSpear", false, true, "BossBreath", true},
    {Kind::Golem, "GolemAttack", false, true, "BossBreath", true},
    {Kind::Coffin, "", false, true, "ZombieDead", true},
    {Kind::Anubis, "", false, true, "BossBreath", true},
    {Kind::Osiris, "", false, true, "BossBreath", true},
    {Kind::Set, "BossSpear", false, true, "BossBreath", true},
    {Kind::Sekhmet, "BossSpear", false, true, "BossBreath", true},
    {Kind::La, "", false, true, "BossBreath", true},
};

std::string FactsName(const testing::TestParamInfo<Facts>& caseInfo) {
    return KindName(caseInfo.param.kind);
}

class Fights : public testing::TestWithParam<Facts> {
protected:
    Fights() : arena({{kAnchor.xIdx, kAnchor.yIdx, DesignCode(GetParam().kind)}}, 1) {}

    // The first trigger cell of the kind, its state and a cell diagonal to
    // the anchor, from which no kind strikes.
    Position Trigger() const {
        const auto& cell = dw::GuardTriggerTable::Of(GetParam().kind).front();
        return Plus(kAnchor, cell.dx, cell.dy);
    }
    std::string_view TriggerState() const {
        return dw::GuardTriggerTable::Of(GetParam().kind).front().state;
    }
    static Position Aside() { return Plus(kAnchor, -1, -1); }
    std::string_view State() { return arena.unit().animator->currentStateName(); }

    Arena arena;
};

TEST_P(Fights, StrikesOncePerArmingAndReArmsAtTheAttacksEnd) {
    NoMobileObject& u = arena.unit();
    const float length = ClipLength(GetParam().kind, TriggerState());
    ASSERT_GT(length, 0.2f);
    const float fullHp = arena.world->health->currentHp;
    Arena::PutHero(Trigger());
    arena.rt().RunSeconds(length - 0.1);
    EXPECT_EQ(arena.Blows(), 1);
    EXPECT_FALSE(u.isAttackMode) << "disarmed until the state ends";
    EXPECT_EQ(State(), TriggerState());
    // Still there when the state ends: the next attack starts at once.
    arena.rt().RunSeconds(length);
    EXPECT_EQ(arena.Blows(), 2);
    // Gone: the attack under way ends and the monster rests, armed.
    Arena::PutHero(Aside());
    arena.rt().RunSeconds(length);
    EXPECT_EQ(arena.Blows(), 2);
    EXPECT_TRUE(u.isAttackMode);
    EXPECT_EQ(State(), "Idle");
    EXPECT_FLOAT_EQ(arena.world->health->currentHp, fullHp - 2 * u.damage);
    if (!GetParam().swingClip.empty()) {
        EXPECT_EQ(arena.Heard(GetParam().swingClip), 2);
    }
}

TEST_P(Fights, AHeroWhoStepsOffDuringTheWindUpIsStillHit) {
    const float length = ClipLength(GetParam().kind, TriggerState());
    Arena::PutHero(Trigger());
    arena.rt().RunSeconds(0.1);
    Arena::PutHero(Aside());
    arena.rt().RunSeconds(length);
    EXPECT_EQ(arena.Blows(), 1);
}

// Kills its target in the frame whose animation step reaches the blow of
// the target's attack state, before the animators run, as the hero's own
// blow may.
class KillAsTheBlowFalls : public engine::Component {
public:
    NoMobileObject* target = nullptr;
    std::string state;
    float blowAt = 0;
    void Update() override {
        if (target != nullptr && target->animator->IsInState(state) &&
            target->animator->stateTime() + 1.0f / 60 >= blowAt) {
            target->Hit(target->fullHp, false, false, false);
            target = nullptr;
        }
    }
};

TEST_P(Fights, AGuardKilledInTheFrameOfItsBlowDealsNone) {
    const engine::AnimatorController c = dw::GuardAnimatorController(GetParam().kind);
    const int state = c.FindState(TriggerState());
    ASSERT_GE(state, 0);
    float blowAt = -1;
    for (const engine::AnimationEvent& e : c.states[static_cast<std::size_t>(state)].events) {
        if (e.method == "Attack") {
            blowAt = e.time;
        }
    }
    ASSERT_GT(blowAt, 0);
    NoMobileObject& u = arena.unit();
    const float full = arena.world->health->currentHp;
    Arena::PutHero(Trigger());
    arena.rt().BeginBuild();
    auto& killer = arena.rt().CreateObject("Killer").AddComponent<KillAsTheBlowFalls>();
    killer.target = &u;
    killer.state = std::string(TriggerState());
    killer.blowAt = blowAt;
    arena.rt().EndBuild();
    arena.rt().RunSeconds(ClipLength(GetParam().kind, TriggerState()) + 0.5);
    ASSERT_EQ(killer.target, nullptr) << "the guard was not struck down";
    EXPECT_EQ(arena.Blows(), 0);
    EXPECT_FLOAT_EQ(arena.world->health->currentHp, full);
}

TEST_P(Fights, NeverStrikesAHeroOffItsTriggerCells) {
    Arena::PutHero(Aside());
    arena.rt().RunSeconds(3);
    EXPECT_EQ(arena.Blows(), 0);
    EXPECT_EQ(State(), "Idle");
}

// An attack cut off by leaving the activity window does not leave the
// monster disarmed: its next activation arms it again.
TEST_P(Fights, ReactivationReArmsAnAttackCutShort) {
    NoMobileObject& u = arena.unit();
    Arena::PutHero(Trigger());
    arena.rt().RunSeconds(0.1);
    ASSERT_FALSE(u.isAttackMode);
    u.gameObject().SetActive(false);
    Arena::PutHero(Aside());
    arena.rt().RunSeconds(3);
    u.gameObject().SetActive(true);
    arena.rt().RunSeconds(0.1);
    EXPECT_TRUE(u.isAttackMode);
    EXPECT_EQ(State(), "Idle");
    EXPECT_EQ(arena.Blows(), 0);
    Arena::PutHero(Trigger());
    arena.rt().RunSeconds(ClipLength(GetParam().kind, TriggerState()));
    EXPECT_EQ(arena.Blows(), 1);
}

TEST_P(Fights, SideShotsAndInstantKillsAsTheKindTakesThem) {
    NoMobileObject& u = arena.unit();
    const float hp = u.hp;
    EXPECT_FALSE(u.DoHit(1, false, true, false));
    if (GetParam().takesSpecialHits) {
        EXPECT_FLOAT_EQ(u.hp, hp - 1);
        EXPECT_EQ(arena.Numbers(), std::vector<std::string>{"1"});
    } else {
        EXPECT_FLOAT_EQ(u.hp, hp) << "a side shot passes it by";
        EXPECT_TRUE(arena.Numbers().empty()) << "and shows nothing";
    }
    arena.rt().RunSeconds(2);
    ASSERT_TRUE(arena.Numbers().empty());
    const float before = u.hp;
    const bool died = u.DoHit(2, false, false, true);
    if (GetParam().takesSpecialHits) {
        EXPECT_TRUE(died);
        EXPECT_FLOAT_EQ(u.hp, 0);
        EXPECT_EQ(arena.Numbers(), std::vector<std::string>{"HEAD SHOT"});
    } else {
        EXPECT_FALSE(died) << "an instant kill is an ordinary hit";
        EXPECT_FLOAT_EQ(u.hp, before - 2);
        EXPECT_EQ(arena.Numbers(), std::vector<std::string>{"2"});
    }
}

TEST_P(Fights, TheBarFollowsHealthAndIsShownOnlyByTheBosses) {
    NoMobileObject& u = arena.unit();
    ASSERT_NE(u.hpTr, nullptr);
    engine::GameObject& bar = u.hpTr->parent()->gameObject();
    EXPECT_EQ(bar.activeSelf(), GetParam().barShown);
    for (int i = 0; i < 3; ++i) {
        u.DoHit(u.fullHp / 4, false, false, false);
        arena.rt().RunFrames(1);
        EXPECT_EQ(bar.activeSelf(), GetParam().barShown) << "after hit " << i + 1;
    }
    EXPECT_NEAR(u.hpTr->localScale().x, 0.25f, 1e-5f);
    u.gameObject().SetActive(false);
    u.gameObject().SetActive(true);
    EXPECT_EQ(bar.activeSelf(), GetParam().barShown);
}

TEST_P(Fights, DeathLeavesSavedSoilEmptyCellsTheSoundAndTheLooseParts) {
    NoMobileObject& u = arena.unit();
    const std::vector<Position> cells = u.posList();
    const engine::Vec3 at = u.transform().position();
    const std::vector<engine::Ref<engine::SpriteRenderer>> parts = u.spList;
    ASSERT_FALSE(parts.empty());
    engine::Ref<engine::GameObject> object = u.gameObject().ref();
    arena.audio->Clear();
    EXPECT_TRUE(u.DoHit(u.fullHp, false, false, false));
    arena.rt().RunFrames(1);
    EXPECT_FALSE(object.Get() != nullptr && !object->destroyed()) << "the unit is gone";
    const int soilEmpty = static_cast<int>(Kind::SoilEmpty);
    for (const Position& c : cells) {
        EXPECT_EQ(Matrix::unitStateList[c.yIdx][c.xIdx], soilEmpty);
        EXPECT_EQ(Matrix::unitList[c.yIdx][c.xIdx].Get(), nullptr);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(dw::MapSaver::CellKey(1, c.yIdx, c.xIdx), -1),
                  soilEmpty);
    }
    ASSERT_EQ(arena.Heard(GetParam().deathClip), 1);
    const auto& shot = arena.audio->shots().back();
    EXPECT_EQ(shot.clip, GetParam().deathClip);
    ASSERT_EQ(shot.position.has_value(), GetParam().deathAtUnit);
    if (shot.position) {
        EXPECT_FLOAT_EQ(shot.position->x, at.x);
        EXPECT_FLOAT_EQ(shot.position->y, at.y);
    }
    for (const auto& part : parts) {
        ASSERT_NE(part.Get(), nullptr) << "the parts outlive the unit";
        EXPECT_EQ(part->transform().parent(), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Guards, Fights, testing::ValuesIn(kFacts), FactsName);

// --- Turning toward the hero ------------------------------------------------

struct Turn {
    Kind kind;
    int dx1, dy1;
    std::string_view state1;
    float scale1;
    int dx2, dy2;
    std::string_view state2;
    float scale2;
};

class Turns : public testing::TestWithParam<Turn> {};

TEST_P(Turns, EachStrikeFacesTheWayItsCellSays) {
    const Turn& t = GetParam();
    Arena arena({{kAnchor.xIdx, kAnchor.yIdx, DesignCode(t.kind)}}, 1);
    NoMobileObject& u = arena.unit();
    Arena::PutHero(Plus(kAnchor, t.dx1, t.dy1));
    arena.rt().RunSeconds(0.1);
    EXPECT_EQ(u.animator->currentStateName(), t.state1);
    EXPECT_FLOAT_EQ(u.transform().localScale().x, t.scale1);
    Arena::PutHero(Plus(kAnchor, t.dx2, t.dy2));
    arena.rt().RunSeconds(ClipLength(t.kind, t.state1) + 0.1);
    EXPECT_EQ(u.animator->currentStateName(), t.state2);
    EXPECT_FLOAT_EQ(u.transform().localScale().x, t.scale2);
}

std::string TurnName(const testing::TestParamInfo<Turn>& caseInfo) {
    return KindName(caseInfo.param.kind) + std::to_string(caseInfo.index);
}

INSTANTIATE_TEST_SUITE_P(
    Guards, Turns,
    testing::Values(
        // The mimic bites right mirrored, and up with its drawn facing again.
        Turn{Kind::Mimic, 1, 0, "AttackNext", -1, 0, -1, "AttackTop", 1},
        // Anubis is drawn facing right: its left side is the mirrored one.
        Turn{Kind::Anubis, -1, 1, "AttackRightBottom", -1, 1, 1, "AttackRightBottom", 1},
        Turn{Kind::Osiris, 1, 1, "Attack", -1, -1, 0, "Attack", 1},
        Turn{Kind::Set, 1, 0, "AttackLeftTop", -1, -1, 1, "AttackLeftBottom", 1},
        // La's middle row: normal on the left, mirrored on the right.
        Turn{Kind::La, -1, 1, "AttackLeft", 1, 2, 1, "AttackLeft", -1},
        // Never turning: the wide middle bosses and Sekhmet.
        Turn{Kind::Golem, 1, -1, "AttackTop", 1, 2, -1, "AttackRightTop", 1},
        Turn{Kind::Coffin, 2, 0, "AttackRight", 1, -1, 0, "AttackLeft", 1},
        Turn{Kind::Sekhmet, 1, 0, "AttackTop", 1, 1, 1, "AttackDown", 1}),
    TurnName);

// --- Breath -----------------------------------------------------------------

class Breathes : public testing::TestWithParam<Kind> {};

// At once on activation, then after each drawn wait of 5 to 8 s; leaving
// the window and coming back starts again with a breath at once.
TEST_P(Breathes, AtOnceAndThenAfterEachDrawnWait) {
    Arena arena({{kAnchor.xIdx, kAnchor.yIdx, DesignCode(GetParam())}}, 1);
    NoMobileObject& u = arena.unit();
    EXPECT_EQ(arena.Heard("BossBreath"), 1) << "on the first activation";
    u.gameObject().SetActive(false);
    arena.rt().RunSeconds(10);
    EXPECT_EQ(arena.Heard("BossBreath"), 1) << "silent while inactive";
    const std::vector<double> waits{6.0, 5.0};
    arena.rt().random().Script(waits);
    u.gameObject().SetActive(true);
    EXPECT_EQ(arena.Heard("BossBreath"), 2);
    const auto& shot = arena.audio->shots().back();
    ASSERT_TRUE(shot.position.has_value());
    EXPECT_FLOAT_EQ(shot.position->x, u.transform().position().x);
    EXPECT_FLOAT_EQ(shot.position->y, u.transform().position().y);
    arena.rt().RunSeconds(5.9);
    EXPECT_EQ(arena.Heard("BossBreath"), 2);
    arena.rt().RunSeconds(0.2);
    EXPECT_EQ(arena.Heard("BossBreath"), 3);
    arena.rt().RunSeconds(4.8);
    EXPECT_EQ(arena.Heard("BossBreath"), 3);
    arena.rt().RunSeconds(0.2);
    EXPECT_EQ(arena.Heard("BossBreath"), 4);
}

INSTANTIATE_TEST_SUITE_P(Bosses, Breathes,
                         testing::Values(Kind::Anubis, Kind::Osiris, Kind::Set, Kind::Sekhmet,
                                         Kind::La),
                         [](const testing::TestParamInfo<Kind>& caseInfo) {
                             return KindName(caseInfo.param);
                         });

TEST(Guards, MiddleBossesAndTheMimicDoNotBreathe) {
    Arena arena(
        {{kAnchor.xIdx, kAnchor.yIdx, DesignCode(Kind::Golem)}, {0, 8, DesignCode(Kind::Mimic)}},
        1);
    arena.rt().RunSeconds(10);
    EXPECT_EQ(arena.Heard("BossBreath"), 0);
}

// --- The readable wind-up -------------------------------------------------

TEST(GuardPose, StrikeWaysFollowTheStateNamesInTheDrawnSpace) {
    struct Way {
        std::string_view state;
        float x, y;
    };
    const float d = 1 / std::sqrt(2.0f);
    constexpr Way kWays[] = {{"AttackTop", 0, 1},   {"AttackBottom", 0, -1}, {"AttackDown", 0, -1},
                             {"AttackNext", -1, 0}, {"Attack", -1, 0},       {"AttackLeft", -1, 0},
                             {"AttackRight", 1, 0}, {"Idle", 0, 0}};
    for (const Way& w : kWays) {
        EXPECT_EQ(dw::GuardPose::StrikeWay(w.state), (engine::Vec2{w.x, w.y})) << w.state;
    }
    EXPECT_NEAR(dw::GuardPose::StrikeWay("AttackLeftTop").x, -d, 1e-6f);
    EXPECT_NEAR(dw::GuardPose::StrikeWay("AttackRightBottom").y, -d, 1e-6f);
}

// The golem struck from above its middle cell draws back down and squats
// before the blow, lunges up after it and rests again once idle.
TEST(GuardPose, DrawsBackBeforeTheBlowAndLungesAfterIt) {
    Arena arena({{kAnchor.xIdx, kAnchor.yIdx, DesignCode(Kind::Golem)}}, 1);
    NoMobileObject& u = arena.unit();
    auto* pose = u.GetComponent<dw::GuardPose>();
    ASSERT_NE(pose, nullptr);
    ASSERT_NE(pose->figure, nullptr);
    const float restY = pose->figure->localPosition().y;
    Arena::PutHero(Plus(kAnchor, 1, -1));
    arena.rt().RunSeconds(0.4);
    ASSERT_EQ(arena.Blows(), 0);
    EXPECT_LT(pose->figure->localPosition().y, restY);
    EXPECT_LT(pose->figure->localScale().y, 1);
    arena.rt().RunSeconds(0.4);
    ASSERT_EQ(arena.Blows(), 1);
    EXPECT_GT(pose->figure->localPosition().y, restY);
    Arena::PutHero(Plus(kAnchor, -1, -1));
    arena.rt().RunSeconds(1);
    EXPECT_FLOAT_EQ(pose->figure->localPosition().y, restY);
    EXPECT_FLOAT_EQ(pose->figure->localScale().y, 1);
}

}  // namespace
