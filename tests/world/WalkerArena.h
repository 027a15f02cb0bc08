#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

#include "content/scenes/DeathEffectParts.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/PlayerPrefs.h"
#include "engine/RecordingAudioBackend.h"
#include "engine/Runtime.h"
#include "game/hero/PlayerMatchless.h"
#include "game/hero/WarningEffect.h"
#include "game/shell/GameEsmPlayer.h"
#include "game/shell/TutorialManager.h"
#include "game/world/BalanceManager.h"
#include "game/world/GameTag.h"
#include "game/world/MapSaver.h"
#include "game/world/Matrix.h"
#include "game/world/MobileObject.h"
#include "game/world/Position.h"
#include "tests/world/StagedWorld.h"

namespace dw::testing {

// A staged map of walking monsters built by the game's own builders: open
// floor (Empty) except the listed cells, the same on every stage up to the
// one entered, with the hero's health, invincibility, the warning flash, an
// effect-sound player heard through a recorder and the break-apart death in
// the scene.
//
// The map is kSide square, so the hero enters at column 7 of row 0 and the
// start window holds columns 2 to 12 and rows 0 to 9. Bands split after
// rows 3 and 6: rows 0 to 3 are band 1, rows 7 on band 3.
class WalkerArena {
public:
    static constexpr int kSide = 16;
    static constexpr int kEntryColumn = kSide / 2 - 1;
    static constexpr double kFrame = 1.0 / 60;

    // Design codes of the walkers: 100 + 1 + their cell code.
    static constexpr int Code(GameTag::UnitType kind) { return 101 + static_cast<int>(kind); }

    WalkerArena(std::vector<TestMap::Cell> cells, int stage = 1,
                const std::function<void(BalanceManager&)>& tune = nullptr) {
        PlayerStat::SetHpLv(10);
        TutorialManager::isOn = false;
        std::vector<std::unique_ptr<MapData>> maps;
        for (int s = 0; s <= stage; ++s) {
            auto map = std::make_unique<TestMap>(
                kSide, kEmptyCode, std::initializer_list<TestMap::Cell>{}, std::vector<int>{3, 6});
            for (const TestMap::Cell& c : cells) {
                map->data[c.row][c.column] = c.code;
            }
            maps.push_back(std::move(map));
        }
        world = std::make_unique<StagedWorld>(std::move(maps));
        auto backend = std::make_unique<engine::RecordingAudioBackend>(rt().clock());
        audio = backend.get();
        engine::Audio::Of(rt()).SetBackend(std::move(backend));
        rt().BeginBuild();
        auto& sounds = rt().CreateObject("GameEsmPlayer").AddComponent<GameEsmPlayer>();
        sounds.underAttackSound = "UnderAttack";
        sounds.zombieSound = "Zombie";
        sounds.zombieDeadSound = "ZombieDead";
        sounds.skeletonMoveSound = "SkeletonMove";
        sounds.skeletonDeadSound = "SkeletonDead";
        matchless = &rt().CreateObject("PlayerMatchless").AddComponent<PlayerMatchless>();
        engine::GameObject& flash = rt().CreateObject("Warning");
        auto& overlay = flash.AddComponent<engine::Image>();
        warning = &flash.AddComponent<WarningEffect>();
        warning->sr = overlay.RefTo(&overlay);
        rt().EndBuild();
        if (tune) {
            tune(*BalanceManager::instance);
        }
        world->Enter(stage, stage, true);
        rt().BeginBuild();
        scenes::AddDeathEffects(rt());
        rt().EndBuild();
        PutHero({kEntryColumn, 0});
    }

    engine::Runtime& rt() { return world->runtime; }
    PlayerHeath& health() { return *world->health; }

    static MobileObject* WalkerAt(Position at) {
        return StagedWorld::UnitAt<MobileObject>(at.xIdx, at.yIdx);
    }
    static int CodeAt(Position at) { return Matrix::unitStateList[at.yIdx][at.xIdx]; }

    // The hero's cell as his own steps leave it: dug ground behind, Player
    // under him.
    static void PutHero(Position cell) {
        if (Matrix::unitStateList.Contains(Matrix::playerYIdx, Matrix::playerXIdx) &&
            CodeAt({Matrix::playerXIdx, Matrix::playerYIdx}) ==
                static_cast<int>(GameTag::UnitType::Player)) {
            Matrix::unitStateList[Matrix::playerYIdx][Matrix::playerXIdx] =
                static_cast<int>(GameTag::UnitType::SoilEmpty);
        }
        Matrix::playerXIdx = cell.xIdx;
        Matrix::playerYIdx = cell.yIdx;
        Matrix::unitStateList[cell.yIdx][cell.xIdx] = static_cast<int>(GameTag::UnitType::Player);
    }

    // Game time in whole frames.
    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += kFrame) {
            rt().Tick(kFrame);
        }
    }

    // The saved code of a cell of the entered stage, or -1.
    static int Saved(Position at) {
        const std::string key = MapSaver::CellKey(StageManager::currentStage(), at.yIdx, at.xIdx);
        return engine::PlayerPrefs::HasKey(key) ? engine::PlayerPrefs::GetInt(key) : -1;
    }

    int Heard(std::string_view clip) const { return audio->Count(clip); }
    int Blows() const { return Heard("UnderAttack"); }

    std::unique_ptr<StagedWorld> world;
    engine::RecordingAudioBackend* audio = nullptr;
    PlayerMatchless* matchless = nullptr;
    WarningEffect* warning = nullptr;
};

}  // namespace dw::testing
