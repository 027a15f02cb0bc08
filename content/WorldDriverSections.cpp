/*
 * Turns the live game state into JSON sections for the headless driver's dump. Each Add function
 * registers one builder from the unnamed namespace, and the builders only read: they combine the
 * static data of Matrix, Inventory and StageManager with the scene's current instances. Since the
 * static data can outlive a scene, the builders test an instance before they report anything that
 * belongs to the scene.
 */
#include "content/WorldDriverSections.h"

#include <string>

#include "engine/ScriptDriver.h"
#include "game/hero/PlayerHeath.h"
#include "game/hero/PlayerMatchless.h"
#include "game/progression/Inventory.h"
#include "game/world/GameTag.h"
#include "game/world/InfinityMapSpawner.h"
#include "game/world/Matrix.h"
#include "game/world/MatrixSpawner.h"
#include "game/world/StageManager.h"

namespace dw {
namespace {

nlohmann::json Grid() {
    // The grid is static and outlives its scene: only a live spawner means
    // it describes the map being played.
    if (!MatrixSpawner::instance || Matrix::unitStateList.empty()) {
        return nullptr;
    }
    nlohmann::json codes = nlohmann::json::array();
    for (int row = 0; row < Matrix::unitStateList.rows(); ++row) {
        const auto cells = Matrix::unitStateList[row];
        // The row is copied into a vector of int so that it becomes a JSON array of plain numbers.
        codes.push_back(nlohmann::json(std::vector<int>(cells.begin(), cells.end())));
    }
    return {{"width", Matrix::mapWidth()},
            {"height", Matrix::mapHeight()},
            {"player", {Matrix::playerXIdx, Matrix::playerYIdx}},
            {"codes", std::move(codes)}};
}

// The endless map's rows that hold objects, oldest first.
nlohmann::json Endless() {
    const InfinityMapSpawner* spawner = InfinityMapSpawner::instance.Get();
    if (spawner == nullptr) {
        return nullptr;
    }
    nlohmann::json codes = nlohmann::json::array();
    // totalSpawnIdx is one past the last row laid: with top 12 and laid 15, rows 12, 13 and 14 are
    // read.
    for (int row = spawner->topPatternIdx; row < spawner->totalSpawnIdx; ++row) {
        // A row the matrix does not hold is left out without a gap, so codes can be shorter than
        // laid - top, and an index into it is then not simply row - top.
        if (!Matrix::unitStateList.Contains(row, 0)) {
            continue;
        }
        const auto cells = Matrix::unitStateList[row];
        codes.push_back(nlohmann::json(std::vector<int>(cells.begin(), cells.end())));
    }
    return {{"top", spawner->topPatternIdx},
            {"laid", spawner->totalSpawnIdx},
            {"player", {Matrix::playerXIdx, Matrix::playerYIdx}},
            {"codes", std::move(codes)}};
}

nlohmann::json Hero() {
    const PlayerHeath* health = PlayerHeath::instance.Get();
    if (health == nullptr) {
        return nullptr;
    }
    // This component may be missing while the health is there; the hero then counts as not
    // invincible.
    const PlayerMatchless* matchless = PlayerMatchless::instance.Get();
    return {{"health", health->currentHp},
            {"fullHealth", health->fullHp()},
            {"invincible", matchless != nullptr && matchless->isMathless()},
            {"dead", health->isDead}};
}

// Unlike the other sections this one is an object even without a scene instance: the totals are
// static, and only "run" turns null.
nlohmann::json Wallet() {
    nlohmann::json wallet = {
        {"gold", Inventory::totalMoney[static_cast<std::size_t>(GameTag::Money::Gold)]},
        {"diamond", Inventory::totalMoney[static_cast<std::size_t>(GameTag::Money::Diamond)]},
        {"goldKey", Inventory::totalGoldKey}};
    for (int i = 0; i < static_cast<int>(Inventory::totalJewerly.size()); ++i) {
        std::string name(GameTag::Name(static_cast<GameTag::Jewerly>(i)));
        // Lowers the first letter to match the other keys, 'R' to 'r' for example. The name must
        // be non-empty and begin with a capital A to Z.
        name[0] = static_cast<char>(name[0] - 'A' + 'a');
        wallet[name] = Inventory::totalJewerly[static_cast<std::size_t>(i)];
    }
    const Inventory* inventory = Inventory::instance.Get();
    if (inventory == nullptr) {
        wallet["run"] = nullptr;
        return wallet;
    }
    // This scene's money is read by bare index, while the totals above go through GameTag::Money,
    // so a change in that enum's order has to be carried over here.
    wallet["run"] = {{"gold", inventory->currentMoney[0]},
                     {"diamond", inventory->currentMoney[1]},
                     {"jewels", inventory->currentJewerly}};
    return wallet;
}

nlohmann::json Stage() {
    // Most values below are static, but the tries and the map paper need the instance, so without
    // it the whole section is null.
    const StageManager* stages = StageManager::instance.Get();
    if (stages == nullptr) {
        return nullptr;
    }
    return {{"current", StageManager::currentStage()},
            {"latest", StageManager::latestStage()},
            {"stonePlates", StageManager::currentStonePlateCount()},
            {"tries", stages->tryCount()},
            {"infinityMode", StageManager::isInfinityMode},
            {"mapPaper", stages->mapPaperBools()}};
}

}  // namespace

void AddGridSection(engine::ScriptDriver& driver) {
    // The function itself is handed over, not its result, so the values are not fixed at
    // registration.
    driver.AddDumpSection("grid", Grid);
}

void AddEndlessSection(engine::ScriptDriver& driver) {
    driver.AddDumpSection("endless", Endless);
}

void AddHeroSection(engine::ScriptDriver& driver) {
    driver.AddDumpSection("hero", Hero);
}

void AddWalletSection(engine::ScriptDriver& driver) {
    driver.AddDumpSection("wallet", Wallet);
}

void AddStageSection(engine::ScriptDriver& driver) {
    driver.AddDumpSection("stage", Stage);
}

}  // namespace dw
