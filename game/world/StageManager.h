#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/PlayerPrefs.h"
#include "engine/Ref.h"
#include "game/world/MapData.h"

namespace dw {

// Stage progress for the whole run of the app: the six built-in maps, the
// stage being played, the highest unlocked stage with the stone plates taken
// in it and the number of its starts, the map-paper pieces of the current
// stage, its difficulty bands, and whether the endless mode is running.
// Progress is saved the moment it changes.
class StageManager : public engine::Component {
public:
    // The registered manager; it stays across scene loads. A copy created
    // later destroys its object, but its creation-time set-up still runs.
    inline static engine::Ref<StageManager> instance;
    // True until this app run's first-run wipe has been done.
    inline static bool isTutorialFirst = true;
    // True while the endless mode runs; set by the scene change into a game
    // scene and kept across the return to the lobby.
    inline static bool isInfinityMode = false;

    // The maps in stage order (Map0, the tutorial, to Map5).
    explicit StageManager(std::vector<std::unique_ptr<MapData>> maps);

    // The stage being played, 0 to 5.
    static int currentStage() { return currentStage_; }
    static void SetCurrentStage(int stage) { currentStage_ = stage; }
    // The highest unlocked stage (saved as "Stage"; the setter does not save).
    static int latestStage() { return latestStage_; }
    static void SetLatestStage(int stage) { latestStage_ = stage; }
    // Plates taken in the highest unlocked stage, whichever stage is played
    // (saved as "StonePlateCount"; the setter does not save).
    static int currentStonePlateCount() { return currentStonePlateCount_; }
    static void SetCurrentStonePlateCount(int count) { currentStonePlateCount_ = count; }

    // The four map-paper pieces of the current stage (quarters top-left,
    // top-right, bottom-left, bottom-right), 0 = not found, 1 = found.
    const engine::Bytes& mapPaperBools() const { return mapPaperBools_; }
    void SetMapPaperBools(engine::Bytes bools) { mapPaperBools_ = std::move(bools); }
    // The current map's difficulty lines (the map's own array).
    const std::vector<int>& difficultyLines() const;
    // Starts of the highest unlocked stage (saved as "PyramidTryCount").
    int tryCount() const { return tryCount_; }
    void SetTryCount(int count) { tryCount_ = count; }

    const MapData& GetMapData() const { return GetMapData(currentStage_); }
    const MapData& GetMapData(int stage) const;
    int GetStageCount() const { return static_cast<int>(mapData.size()); }
    // difficultyLines := the current map's lines.
    void SetDifficultyLine();
    // The band of a row in the current map: 1 plus the lines smaller than
    // it (a row on a line belongs to the band above).
    int GetOriginDifficulty(int value) const;
    // The band counted across all maps: the lines of every earlier map plus
    // the band in this one.
    int GetDifficulty(int value) const;
    void PlusTryCount();
    void PlusStonePlateCount();
    // When the current map's plates are all taken: reports the clear to
    // attribution and unlocks the next stage. True only when a stage was
    // unlocked; on the last map nothing unlocks and nothing is saved.
    bool CheckNextStage();
    // Raises latestStage unless it is the last map; does not save.
    bool PlusLatestStage();
    bool IsLastestStage() const { return latestStage_ == currentStage_; }
    // Marks one not-yet-found piece, chosen at random, and saves the flags.
    void SetMapPaperBools();
    // Loads the current stage's pieces (none found when absent or damaged).
    void LoadMapPaperBools();
    // Deletes every saved cell of the current stage.
    void RemoveMapDataInLocal();

    // Saved world progress, which the first-run wipe deletes: "Stage",
    // "StonePlateCount", "PyramidTryCount", every saved cell, every
    // map-paper key and the endless mode's "InfinityScore", "InfinitySlot"
    // and "InfinityFirstUnlock". Everything else (wallet, purchases, consent,
    // settings) is the player's and survives.
    static bool IsWorldKey(std::string_view key);
    static void DeleteWorldKeys();

    // Creation-time set-up (registration, progress loading, first-run wipe).
    void Awake() override;

private:
    static std::string MapPaperKey(int stage);
    static int LoadCount(std::string_view key);

    std::vector<std::unique_ptr<MapData>> mapData;
    engine::Bytes mapPaperBools_ = engine::Bytes(4, 0);
    const std::vector<int>* difficultyLines_ = nullptr;
    int tryCount_ = 0;

    inline static int currentStage_ = 0;
    inline static int latestStage_ = 0;
    inline static int currentStonePlateCount_ = 0;
};

}  // namespace dw
