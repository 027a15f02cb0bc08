/*
 * Keeps changed cell codes in PlayerPrefs, one key per cell, and moves them between that store and
 * the shared static grid. Save copies from grid to store and Load from store to grid, so the grid
 * needs its size and built-in codes before a Load. CellKey writes the key format and IsCellKey
 * recognises it when ResetMap picks what to delete, so the two must change together.
 */
#include "game/world/MapSaver.h"

#include <vector>

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Singleton.h"
#include "game/progression/SavedInt.h"
#include "game/world/GameTag.h"

namespace dw {
namespace {

constexpr int kHighestCellCode = static_cast<int>(GameTag::UnitType::SoilEmpty);

// A sign, a space or an empty string fails, so "1_-2_3" is not taken for a cell key.
bool IsDecimal(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    for (char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

}  // namespace

bool MapSaver::IsMapPaperKey(std::string_view key) {
    const std::string_view prefix = GameTag::Name(GameTag::LocalKey::MapPaperBools);
    return key.starts_with(prefix) && IsDecimal(key.substr(prefix.size()));
}

// On a 5 by 5 map both halves are 2, so row 2, column 1 gives 2 + 0 = 2; the middle row and column
// of an odd side count as bottom and right.
int MapSaver::MapPaperQuarter(int yIdx, int xIdx, int height, int width) {
    const int bottom = yIdx >= height / 2 ? 2 : 0;
    const int right = xIdx >= width / 2 ? 1 : 0;
    return bottom + right;
}

void MapSaver::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
}

std::string MapSaver::CellKey(int stage, int yIdx, int xIdx) {
    return std::to_string(stage) + "_" + std::to_string(yIdx) + "_" + std::to_string(xIdx);
}

bool MapSaver::IsCellKey(std::string_view key) {
    const auto first = key.find('_');
    if (first == std::string_view::npos) {
        return false;
    }
    const auto second = key.find('_', first + 1);
    if (second == std::string_view::npos) {
        return false;
    }
    // A third underscore ends up in the last part, where IsDecimal rejects it.
    return IsDecimal(key.substr(0, first)) &&
           IsDecimal(key.substr(first + 1, second - first - 1)) &&
           IsDecimal(key.substr(second + 1));
}

bool MapSaver::OnGrid(int xIdx, int yIdx, std::string_view what) {
    if (unitStateList.Contains(yIdx, xIdx)) {
        return true;
    }
    engine::Log::Error("map", std::string(what) + " of cell " + std::to_string(xIdx) + "," +
                                  std::to_string(yIdx) + " outside the grid ignored");
    return false;
}

void MapSaver::Save(int xIdx, int yIdx, int stage) {
    if (OnGrid(xIdx, yIdx, "save")) {
        engine::PlayerPrefs::SetInt(CellKey(stage, yIdx, xIdx), unitStateList[yIdx][xIdx]);
    }
}

void MapSaver::Load(int xIdx, int yIdx, int stage) {
    const std::string key = CellKey(stage, yIdx, xIdx);
    // The key is tested first, so a cell with nothing saved returns without an off-grid error.
    if (!engine::PlayerPrefs::HasKey(key) || !OnGrid(xIdx, yIdx, "load")) {
        return;
    }
    // A stored value that is no cell code leaves the map's own code.
    if (const auto code = LoadSavedInt(key, {0, kHighestCellCode}, OutOfRange::Ignore, "map")) {
        unitStateList[yIdx][xIdx] = *code;
    }
}

void MapSaver::Remove(int xIdx, int yIdx, int stage) {
    engine::PlayerPrefs::DeleteKey(CellKey(stage, yIdx, xIdx));
}

bool MapSaver::IsDone(int xIdx, int yIdx, int stage) const {
    return engine::PlayerPrefs::HasKey(CellKey(stage, yIdx, xIdx));
}

void MapSaver::ResetMap() {
    // Keys are copied out first, because deleting inside the loop could invalidate the walk over
    // the store.
    std::vector<std::string> doomed;
    for (const auto& [key, value] : engine::PlayerPrefs::Store().All()) {
        if (IsCellKey(key) || IsMapPaperKey(key)) {
            doomed.push_back(key);
        }
    }
    for (const std::string& key : doomed) {
        engine::PlayerPrefs::DeleteKey(key);
    }
}

}  // namespace dw
