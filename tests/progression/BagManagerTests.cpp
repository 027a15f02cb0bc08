/*
 * Checks the bag panel: the map painted into a texture with one pixel per cell, the labels for
 * what was taken, and the pause held while it is open. Grid writes the shared static Matrix map,
 * ShowMap or OpenBagPanel paints from it, and Pixel reads one cell back. A cell is uncovered by
 * being dug, by lying in the square around the hero or by lying in a quarter whose map paper was
 * found. The map must be written before it is painted, so each test calls Grid before either.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/maps/BuiltInMaps.h"
#include "engine/Image.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "engine/Texture2D.h"
#include "game/progression/BagManager.h"
#include "game/progression/BagUIManager.h"
#include "game/progression/Inventory.h"
#include "game/world/BalanceManager.h"
#include "game/world/GameTag.h"
#include "game/world/Matrix.h"
#include "game/world/ResultUIManager.h"
#include "game/world/StageManager.h"

namespace {

using dw::BagManager;
using dw::BagUIManager;
using dw::GameTag;
using dw::Matrix;
using dw::StageManager;
using engine::Color32;
using Code = GameTag::UnitType;

constexpr double kFrame = 1.0 / 60;
constexpr Color32 kBlack{0, 0, 0, 255};
// What a pixel reads as when ShowMap wrote nothing to it; kBlack, by contrast, is the colour
// expected for hidden cells.
constexpr Color32 kUnwritten{};

int C(Code code) {
    return static_cast<int>(code);
}

class Bag : public testing::Test {
protected:
    Bag() {
        runtime.CreateObject("balance").AddComponent<dw::BalanceManager>();
        stages =
            &runtime.CreateObject("stages").AddComponent<StageManager>(dw::BuiltInMaps::Make());
        StageManager::SetCurrentStage(1);
        StageManager::SetLatestStage(1);
        // No quarter's map paper is found by default, so only the hero's square and dug cells show
        // unless a test sets a flag.
        stages->SetMapPaperBools({0, 0, 0, 0});
        wallet = &runtime.CreateObject("Inventory").AddComponent<dw::Inventory>();
        engine::GameObject& object = runtime.CreateObject("BagManager");
        ui = &object.AddComponent<BagUIManager>();
        engine::GameObject& panel = runtime.CreateObject("BagPanel");
        ui->bagPanel = panel.ref();
        auto& map = runtime.CreateObject("Map").AddComponent<engine::Image>();
        ui->mapImage = map.RefTo(&map);
        for (auto* label :
             {&ui->stonePlateText, &ui->goldText, &ui->diamondText, &ui->goldKeyText, &ui->rubyText,
              &ui->emeraldText, &ui->sapphireText, &ui->amethystText, &ui->opalText}) {
            auto& text = runtime.CreateObject("Label").AddComponent<engine::Text>();
            *label = text.RefTo(&text);
        }
        // Run by hand after the bindings above, which did not exist yet when AddComponent made the
        // component.
        ui->Awake();
        bag = &object.AddComponent<BagManager>();
    }

    // A rows x columns map of `fill` with the hero at (column, row).
    static void Grid(int rows, int columns, Code fill, int heroColumn, int heroRow) {
        Matrix::SetMapHeight(rows);
        Matrix::SetMapWidth(columns);
        Matrix::unitStateList = dw::Grid2D<int>(rows, columns, C(fill));
        // The map is indexed by row and then column, while playerXIdx is the column and playerYIdx
        // the row.
        Matrix::unitStateList[heroRow][heroColumn] = C(Code::Player);
        Matrix::playerXIdx = heroColumn;
        Matrix::playerYIdx = heroRow;
    }
    // GetPixel takes x before y, so the arguments are turned round.
    Color32 Pixel(int row, int column) const { return bag->texture()->GetPixel(column, row); }
    void Run(double seconds) {
        // The small margin stops rounding in the summed 1/60 steps from adding a frame: 0.1 s
        // gives 6 ticks, not 7.
        for (double t = 0; t < seconds - 1e-9; t += kFrame) {
            runtime.Tick(kFrame);
        }
    }

    engine::Runtime runtime{{}};
    StageManager* stages = nullptr;
    dw::Inventory* wallet = nullptr;
    BagUIManager* ui = nullptr;
    BagManager* bag = nullptr;
};

TEST_F(Bag, EveryCellCodeHasItsColourOrIsLeftUnwritten) {
    // One row holding every cell code, all quarters found.
    const int codes = C(Code::SoilEmpty) + 1;
    // The hero stands in the column equal to his own code, so the loop below writes Player over
    // Player and he keeps his place.
    Grid(1, codes, Code::Soil, C(Code::Player), 0);
    for (int code = 0; code < codes; ++code) {
        Matrix::unitStateList[0][code] = code;
    }
    stages->SetMapPaperBools({1, 1, 1, 1});
    bag->ShowMap(Matrix::playerXIdx, 0);

    auto expected = [&](Code code) -> Color32 {
        switch (code) {
            case Code::Mummy:
            case Code::Skeleton:
            case Code::Zombie:
            case Code::Skull:
            case Code::Mimic:
            case Code::Box:
            case Code::Soil:
                return bag->noVisibleColor;
            case Code::Cobra:
            case Code::Coffin:
            case Code::Scorpion:
            case Code::Golem:
            case Code::Anubis:
            case Code::Osiris:
            case Code::Set:
            case Code::Sekhmet:
            case Code::La:
                return bag->bossColor;
            case Code::RewardBox:
            case Code::MapPaper:
                return bag->itemColor;
            case Code::Water:
            case Code::EmptyWater:
                return bag->waterColor;
            case Code::StonePlate:
                return bag->stonePlateColor;
            case Code::EmptyMapPaper:
            case Code::SoilEmpty:
                return bag->emptyColor;
            case Code::Empty:
                return kBlack;
            case Code::Player:
                return bag->playerColor;
            case Code::EmptyStonePlate:
            case Code::GoldBox:
            case Code::RubyOre:
            case Code::EmeraldOre:
            case Code::SapphireOre:
            case Code::AmethystOre:
            case Code::OpalOre:
                // These codes get no colour at all, so the pixel stays as it was before painting.
                return kUnwritten;
            default:
                return bag->noBreakColor;  // columns, stones, the trap, the shooters
        }
    };
    for (int code = 0; code < codes; ++code) {
        SCOPED_TRACE(std::string(GameTag::Name(static_cast<Code>(code))));
        EXPECT_EQ(Pixel(0, code), expected(static_cast<Code>(code)));
    }
    EXPECT_EQ(bag->texture()->filterMode, engine::FilterMode::Point);
    EXPECT_EQ(ui->mapImage->texture(), bag->texture());
}

TEST_F(Bag, WithoutMapPaperOnlyDugCellsAndTheSquareAroundTheHeroShow) {
    Grid(20, 20, Code::Soil, 10, 10);
    Matrix::unitStateList[1][1] = C(Code::SoilEmpty);
    Matrix::unitStateList[2][2] = C(Code::Water);
    Matrix::unitStateList[15][15] = C(Code::Water);  // inside the square
    bag->ShowMap(10, 10);
    EXPECT_EQ(Pixel(1, 1), bag->emptyColor);
    EXPECT_EQ(Pixel(2, 2), kBlack);
    EXPECT_EQ(Pixel(15, 15), bag->waterColor);
    // The square reaches 5 cells from the hero at (10, 10): row 5 shows and row 4 does not, and
    // column 16 is one too far. Its corner (15, 15) shows too, so the distance is taken per axis.
    EXPECT_EQ(Pixel(4, 10), kBlack);
    EXPECT_EQ(Pixel(5, 10), bag->noVisibleColor);
    EXPECT_EQ(Pixel(10, 16), kBlack);
    EXPECT_EQ(Pixel(10, 10), bag->playerColor);
}

TEST_F(Bag, TheSquareIsCutAtEveryEdgeOfTheMap) {
    for (const auto& [column, row] : {std::pair{0, 0}, std::pair{6, 6}, std::pair{0, 6}}) {
        SCOPED_TRACE(std::to_string(column) + "," + std::to_string(row));
        Grid(7, 7, Code::Stone, column, row);
        bag->ShowMap(column, row);
        for (int r = 0; r < 7; ++r) {
            for (int c = 0; c < 7; ++c) {
                // With the hero at column 0 the square covers columns 0 to 5 and leaves out 6; at
                // column 6 it covers 1 to 6. The part beyond the map must be dropped, not read.
                const bool inSquare = std::abs(r - row) <= 5 && std::abs(c - column) <= 5;
                const Color32 want = r == row && c == column ? bag->playerColor
                                     : inSquare              ? bag->noBreakColor
                                                             : kBlack;
                EXPECT_EQ(Pixel(r, c), want) << r << "," << c;
            }
        }
    }
}

// The quarters split at integer halves: in 9 rows, rows 0 to 3 are the top.
TEST_F(Bag, EachFoundPaperUncoversItsQuarter) {
    for (int quarter = 0; quarter < 4; ++quarter) {
        SCOPED_TRACE(quarter);
        // 29 rows and 27 columns split at 14 and 13. The hero in the last row and column has a
        // square from row 23 and column 21 on, so he does not disturb the rows read below.
        Grid(29, 27, Code::Soil, 26, 28);
        engine::Bytes flags{0, 0, 0, 0};
        flags[static_cast<std::size_t>(quarter)] = 1;
        stages->SetMapPaperBools(flags);
        bag->ShowMap(26, 28);
        for (int r = 0; r < 17; ++r) {  // clear of the hero's square
            for (int c = 0; c < 27; ++c) {
                // Quarters are numbered 0 top left, 1 top right, 2 bottom left, 3 bottom right:
                // row 14, column 12 gives 2 + 0 = 2.
                const int at = (r < 14 ? 0 : 2) + (c < 13 ? 0 : 1);
                ASSERT_EQ(Pixel(r, c), at == quarter ? bag->noVisibleColor : kBlack)
                    << r << "," << c;
            }
        }
    }
}

TEST_F(Bag, OpeningPausesCountsTheTakeAndTheHeroBlinksOnRealTime) {
    Grid(12, 12, Code::Soil, 3, 4);
    wallet->PlusGold(40);
    wallet->PlusJewerly(3, GameTag::Jewerly::Sapphire);
    dw::Inventory::totalGoldKey = 2;
    StageManager::SetCurrentStonePlateCount(1);

    bag->OpenBagPanel();
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_TRUE(ui->IsBagPanelOpened());
    EXPECT_EQ(ui->stonePlateText->text(),
              "1/" + std::to_string(stages->GetMapData().stonePlateCount()));
    EXPECT_EQ(Pixel(4, 3), bag->playerColor);
    // With the time scale at 0 these frames add no game time, so the counts and the blink must run
    // on real time. The hero's cell turns at about 0.5 s and 1.0 s: shown at 0.45, empty at 0.55,
    // shown again at 1.05.
    Run(0.45);
    EXPECT_EQ(ui->goldText->text(), "40");
    EXPECT_EQ(ui->sapphireText->text(), "3");
    EXPECT_EQ(ui->goldKeyText->text(), "2") << "the keys held, not a take";
    EXPECT_EQ(ui->rubyText->text(), "0");
    EXPECT_EQ(Pixel(4, 3), bag->playerColor);
    Run(0.1);
    EXPECT_EQ(Pixel(4, 3), bag->emptyColor);
    Run(0.5);
    EXPECT_EQ(Pixel(4, 3), bag->playerColor);

    bag->CloseBagPanel();
    EXPECT_EQ(engine::Time::timeScale(), 1);
    // A blink still running would turn the cell three more times, at about 1.5, 2.0 and 2.5 s, and
    // leave it empty.
    Run(1.5);
    EXPECT_EQ(Pixel(4, 3), bag->playerColor) << "closing stops the blink";
}

TEST_F(Bag, StaysShutUnderAStandingResult) {
    // The bag pauses the game; under that pause a result button's fade
    // would never run and its cover would stay up.
    Grid(5, 5, Code::Soil, 2, 2);
    engine::GameObject& holder = runtime.CreateObject("ResultUIManager");
    auto& result = holder.AddComponent<dw::ResultUIManager>();
    result.resultPanel = runtime.CreateObject("ResultPanel").ref();
    ASSERT_TRUE(result.IsResultPanelOpened());
    bag->OpenBagPanel();
    EXPECT_FALSE(ui->IsBagPanelOpened());
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(Bag, AnOlderClearedStageShowsItsPlatesFull) {
    Grid(5, 5, Code::Soil, 2, 2);
    // The current stage stays 1, below the latest, so it counts as cleared and the label shows the
    // needed number twice instead of the 1 plate set here.
    StageManager::SetLatestStage(3);
    StageManager::SetCurrentStonePlateCount(1);
    bag->ShowMap(2, 2);
    const std::string needed = std::to_string(stages->GetMapData().stonePlateCount());
    EXPECT_EQ(ui->stonePlateText->text(), needed + "/" + needed);
}

}  // namespace
