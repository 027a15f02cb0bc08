/*
 * Holds stage progress, loads it at set-up, and turns map rows into difficulty bands. The current
 * stage, latest stage and plate count are static and so shared by all instances, while the try
 * count, map-paper flags and difficulty lines belong to one instance. Changing the current stage
 * refreshes neither the lines nor the flags, so SetDifficultyLine and LoadMapPaperBools have to be
 * called after it. Plates counted by PlusStonePlateCount lead to an unlock only once
 * CheckNextStage is called.
 */
#include "game/world/StageManager.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <string>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/Singleton.h"
#include "game/progression/Saturating.h"
#include "game/progression/SavedInt.h"
#include "game/services/Appsflyer.h"
#include "game/shell/TutorialManager.h"
#include "game/world/GameTag.h"
#include "game/world/MapSaver.h"

namespace dw {
namespace {

using Key = GameTag::LocalKey;

std::string KeyOf(Key key) {
    return std::string(GameTag::Name(key));
}

// Stands in for a map when the manager was given none, so that a wrongly
// built scene logs instead of crashing.
class NoMap final : public MapData {};

const std::vector<int> kNoLines;

}  // namespace

StageManager::StageManager(std::vector<std::unique_ptr<MapData>> maps) : mapData(std::move(maps)) {}

void StageManager::Awake() {
    if (engine::singleton::ClaimFirst(instance, *this)) {
        runtime().DontDestroyOnLoad(gameObject());
    } else {
        // The destruction takes effect after this set-up; the rest still runs.
        runtime().Destroy(gameObject());
    }
    currentStage_ = 0;

    // With six maps the accepted range is 0 to 5; with none it is 0 to 0 instead of ending at -1.
    latestStage_ = LoadSavedInt(KeyOf(Key::Stage), {0, std::max(GetStageCount() - 1, 0)},
                                OutOfRange::Ignore, 0, "stage");
    currentStonePlateCount_ = LoadCount(KeyOf(Key::StonePlateCount));
    tryCount_ = LoadCount(KeyOf(Key::PyramidTryCount));

    if (TutorialManager::isOn && isTutorialFirst) {
        DeleteWorldKeys();
        isTutorialFirst = false;
        latestStage_ = 0;
    }
}

int StageManager::LoadCount(std::string_view key) {
    return LoadSavedInt(key, SavedRange::AtLeast(0), OutOfRange::Ignore, 0, "stage");
}

// Six keys have fixed names and are compared whole; cell and map-paper keys are many, so MapSaver
// recognises those.
bool StageManager::IsWorldKey(std::string_view key) {
    static const std::array<std::string, 6> kNamed = {
        KeyOf(Key::Stage),         KeyOf(Key::StonePlateCount), KeyOf(Key::PyramidTryCount),
        KeyOf(Key::InfinityScore), KeyOf(Key::InfinitySlot),    KeyOf(Key::InfinityFirstUnlock),
    };
    for (const std::string& named : kNamed) {
        if (key == named) {
            return true;
        }
    }
    return MapSaver::IsCellKey(key) || MapSaver::IsMapPaperKey(key);
}

void StageManager::DeleteWorldKeys() {
    // Keys are gathered first and deleted afterwards, so the store is not changed while it is
    // being walked.
    std::vector<std::string> doomed;
    for (const auto& [key, value] : engine::PlayerPrefs::Store().All()) {
        if (IsWorldKey(key)) {
            doomed.push_back(key);
        }
    }
    for (const std::string& key : doomed) {
        engine::PlayerPrefs::DeleteKey(key);
    }
    engine::Log::Info(
        "stage", "fresh start: " + std::to_string(doomed.size()) + " saved world values deleted");
}

const MapData& StageManager::GetMapData(int stage) const {
    // Stops a debug build at once; where asserts are compiled out, the branch below logs and
    // returns an empty map instead.
    assert(!mapData.empty() && "the stage manager holds no maps");
    if (mapData.empty()) {
        static const NoMap none;
        engine::Log::Error("stage", "no built-in maps");
        return none;
    }
    if (stage < 0 || stage >= GetStageCount()) {
        engine::Log::Error("stage", "stage " + std::to_string(stage) + " does not exist");
        // Falls back to the nearest map that exists: with six maps, -1 becomes 0 and 9 becomes 5.
        stage = stage < 0 ? 0 : GetStageCount() - 1;
    }
    return *mapData[static_cast<std::size_t>(stage)];
}

const std::vector<int>& StageManager::difficultyLines() const {
    // Until SetDifficultyLine has run the list is empty, which puts every row in band 1.
    return difficultyLines_ != nullptr ? *difficultyLines_ : kNoLines;
}

void StageManager::SetDifficultyLine() {
    // Points into the map instead of copying, so it is valid only while mapData keeps that map.
    difficultyLines_ = &GetMapData().difficultyLines;
}

int StageManager::GetOriginDifficulty(int value) const {
    int smaller = 0;
    for (int line : difficultyLines()) {
        if (line >= value) {
            break;
        }
        ++smaller;
    }
    return smaller + 1;
}

int StageManager::GetDifficulty(int value) const {
    int earlier = 0;
    for (int stage = 0; stage < currentStage_ && stage < GetStageCount(); ++stage) {
        // Adds the number of lines, which is one less than the number of bands. If the first map
        // has 3 lines, its last band is 4 and the next map's first band is 3 + 1 = 4 as well.
        earlier += static_cast<int>(GetMapData(stage).difficultyLines.size());
    }
    return earlier + GetOriginDifficulty(value);
}

void StageManager::PlusTryCount() {
    // Stays at the integer limit instead of overflowing.
    tryCount_ = SaturatingAdd(tryCount_, 1);
    engine::PlayerPrefs::SetInt(KeyOf(Key::PyramidTryCount), tryCount_);
}

void StageManager::PlusStonePlateCount() {
    currentStonePlateCount_ = SaturatingAdd(currentStonePlateCount_, 1);
    engine::PlayerPrefs::SetInt(KeyOf(Key::StonePlateCount), currentStonePlateCount_);
}

bool StageManager::CheckNextStage() {
    if (currentStonePlateCount_ < GetMapData().stonePlateCount()) {
        return false;
    }
    // Sent before the unlock is tried, so the last map reports its clear too.
    if (Appsflyer* attribution = Appsflyer::instance.Get()) {
        // latestStage_ is still the stage just cleared here; it is raised further down.
        attribution->SendMessage_AppsFlyer("Stage",
                                           "Clear\"" + std::to_string(latestStage_) + "\"");
    } else {
        engine::Log::Warning("stage", "no attribution wrapper; stage clear not reported");
    }
    // Leaves before any write on the last map, so its plate count is kept.
    if (!PlusLatestStage()) {
        return false;
    }
    const std::string countKey = KeyOf(Key::StonePlateCount);
    engine::PlayerPrefs::SetInt(KeyOf(Key::Stage), latestStage_);
    engine::PlayerPrefs::DeleteKey(countKey);
    currentStonePlateCount_ = 0;
    engine::PlayerPrefs::DeleteKey(countKey);
    return true;
}

bool StageManager::PlusLatestStage() {
    if (latestStage_ >= GetStageCount() - 1) {
        return false;
    }
    ++latestStage_;
    return true;
}

std::string StageManager::MapPaperKey(int stage) {
    return GameTag::PrefixedKey(Key::MapPaperBools, stage);
}

void StageManager::SetMapPaperBools() {
    // Drawing from the missing pieces alone means each call finds a new one: with pieces 1 and 3
    // missing, a draw of 1 marks piece 3.
    std::vector<int> missing;
    for (std::size_t i = 0; i < mapPaperBools_.size(); ++i) {
        if (mapPaperBools_[i] == 0) {
            missing.push_back(static_cast<int>(i));
        }
    }
    if (missing.empty()) {
        return;
    }
    const int pick = engine::Random::Range(0, static_cast<int>(missing.size()));
    mapPaperBools_[static_cast<std::size_t>(missing[static_cast<std::size_t>(pick)])] = 1;
    engine::PlayerPrefs::SetBytes(MapPaperKey(currentStage_), mapPaperBools_);
}

void StageManager::LoadMapPaperBools() {
    const std::string key = MapPaperKey(currentStage_);
    // Reset first, so the early returns below do not leave the flags of a stage loaded before.
    mapPaperBools_ = engine::Bytes(4, 0);
    if (!engine::PlayerPrefs::HasKey(key)) {
        return;
    }
    const std::optional<engine::Bytes> stored = engine::PlayerPrefs::GetBytes(key);
    // Accepted as a whole or not at all: a wrong length or a single flag above 1 discards all
    // four.
    const bool valid =
        stored && stored->size() == 4 &&
        std::all_of(stored->begin(), stored->end(), [](std::uint8_t flag) { return flag <= 1; });
    if (!valid) {
        engine::Log::Warning("stage", "saved \"" + key + "\" is not four flags; none found");
        return;
    }
    mapPaperBools_ = *stored;
}

void StageManager::RemoveMapDataInLocal() {
    MapSaver* saver = MapSaver::instance.Get();
    if (saver == nullptr) {
        engine::Log::Error("stage", "no map saver; saved cells kept");
        return;
    }
    const MapData& map = GetMapData();
    // Visits every coordinate of the map, whether or not a cell was saved there; a 5 by 4 map
    // makes 20 calls.
    for (int y = 0; y < map.sizeY; ++y) {
        for (int x = 0; x < map.sizeX; ++x) {
            saver->Remove(x, y, currentStage_);
        }
    }
}

}  // namespace dw
