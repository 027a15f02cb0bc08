/*
 * Opens and closes the in-run bag and paints its minimap. OpenBagPanel starts the count-ups in
 * BagUIManager, lets ShowMap build the picture and then stops game time; CloseBagPanel ends the
 * blink and starts time again. ShowMap paints in two passes, first by quarter and then around the
 * hero, handing each cell to Draw or SetDefaultColor, which turn its code in unitStateList into a
 * pixel of texture_.
 */
#include "game/progression/BagManager.h"

#include <cstddef>
#include <optional>

#include "engine/Runtime.h"
#include "engine/Singleton.h"
#include "game/progression/BagUIManager.h"
#include "game/progression/Inventory.h"
#include "game/shell/GameEsmPlayer.h"
#include "game/shell/PopUpPanelEffect.h"
#include "game/shell/RunIsOver.h"
#include "game/world/GameTag.h"
#include "game/world/MapData.h"
#include "game/world/StageManager.h"

namespace dw {
namespace {

using UnitType = GameTag::UnitType;

constexpr engine::Color32 kBlack{0, 0, 0, 255};

// The minimap's sprite name, for the image's look while a texture is shown.
constexpr const char* kMapSprite = "MiniMap";

// Whether the flag of quarter q (0 top-left, 1 top-right, 2 bottom-left,
// 3 bottom-right) says its map paper was found; no flag counts as not found.
bool IsQuarterFound(int quarter) {
    const StageManager* stages = StageManager::instance.Get();
    if (stages == nullptr) {
        return false;
    }
    const engine::Bytes& flags = stages->mapPaperBools();
    const auto index = static_cast<std::size_t>(quarter);
    // The size test comes first, so a list shorter than four flags reads as not found instead of
    // being indexed past its end.
    return index < flags.size() && flags[index] != 0;
}

}  // namespace

void BagManager::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
}

void BagManager::OpenBagPanel() {
    if (RunIsOver()) {
        return;
    }
    if (GameEsmPlayer* sounds = GameEsmPlayer::instance.Get()) {
        sounds->DoPopUpSound();
    }
    BagUIManager* ui = BagUIManager::instance.Get();
    if (ui != nullptr) {
        ui->ShowBagPanel(true);
        const Inventory* wallet = Inventory::instance.Get();
        for (const GameTag::Money money : {GameTag::Money::Gold, GameTag::Money::Diamond}) {
            const int take = wallet ? wallet->currentMoney[static_cast<std::size_t>(money)] : 0;
            ui->SetMoneyTextWithAnim(0, take, money);
        }
        for (int j = 0; j < static_cast<int>(GameTag::Jewerly::Count); ++j) {
            const int take = wallet ? wallet->currentJewerly[static_cast<std::size_t>(j)] : 0;
            ui->SetJewelryTextWithAnim(0, take, static_cast<GameTag::Jewerly>(j));
        }
        ui->SetGoldKeyTextWithAnim(0, Inventory::totalGoldKey);
    }
    ShowMap(playerXIdx, playerYIdx);
    // From here on waits in game time stand still; the blink runs on because it waits in real
    // time.
    engine::Time::SetTimeScale(0);
}

void BagManager::CloseBagPanel() {
    // Ends the blink, whose loop has no exit of its own.
    StopAllRoutines();
    if (PopUpPanelEffect* effect = popUpPanelEffect.Get()) {
        effect->DoCloseAnim();
    } else if (BagUIManager* ui = BagUIManager::instance.Get()) {
        ui->ShowBagPanel(false);
    }
    // Sets full speed whatever the scale was before opening, as no earlier value is kept.
    engine::Time::SetTimeScale(1);
    if (GameEsmPlayer* sounds = GameEsmPlayer::instance.Get()) {
        sounds->DoPopUpXSound();
    }
}

void BagManager::ChangeBagButton(bool isOn) {
    if (BagUIManager* ui = BagUIManager::instance.Get()) {
        ui->SetQuitButtonImage(isOn);
    }
}

void BagManager::ShowMap(int x, int y) {
    // The blink of an earlier opening belongs to the texture being dropped.
    StopRoutine("HighlightPlayer");
    const int width = mapWidth();
    const int height = mapHeight();
    texture_ = std::make_shared<engine::Texture2D>(width, height, engine::FilterMode::Point);
    BagUIManager* ui = BagUIManager::instance.Get();
    if (ui != nullptr) {
        ui->SetMapImage(kMapSprite, texture_);
    }

    if (const StageManager* stages = StageManager::instance.Get(); stages && ui) {
        const int needed = stages->GetMapData().stonePlateCount();
        // The running count is used for the latest stage alone. An earlier stage shows as
        // complete: with 3 plates needed it reads 3/3.
        const int taken =
            stages->IsLastestStage() ? StageManager::currentStonePlateCount() : needed;
        ui->SetStonePlateText(taken, needed);
    }

    const bool found[4] = {IsQuarterFound(0), IsQuarterFound(1), IsQuarterFound(2),
                           IsQuarterFound(3)};
    // Integer halves give the odd row or column to the bottom or right side: of 7 rows, 0 to 2 are
    // top and 3 to 6 bottom.
    const int halfRows = height / 2;
    const int halfColumns = width / 2;
    for (int r = 0; r < height; ++r) {
        for (int c = 0; c < width; ++c) {
            const int quarter = (r < halfRows ? 0 : 2) + (c < halfColumns ? 0 : 1);
            if (found[quarter]) {
                Draw(r, c);
            } else {
                SetDefaultColor(r, c);
            }
        }
    }
    // Runs after the quarters so that it paints over the black ones. With spotLength 5 it covers
    // 11 by 11 cells; for a hero at x = 2 the columns run from -3 to 7, and the bounds test drops
    // -3 to -1.
    for (int r = y - spotLength; r <= y + spotLength; ++r) {
        for (int c = x - spotLength; c <= x + spotLength; ++c) {
            if (r >= 0 && r < height && c >= 0 && c < width) {
                Draw(r, c);
            }
        }
    }
    // One Apply after all the writes publishes them together; Draw and SetDefaultColor leave it to
    // their caller.
    texture_->Apply();
}

void BagManager::Draw(int row, int column) {
    // The endless map lets its top rows go: those cells keep the texture's
    // first content.
    if (!texture_ || !unitStateList.Contains(row, column)) {
        return;
    }
    const auto code = static_cast<UnitType>(unitStateList[row][column]);
    // Stays empty for a code the switch doesn't list, and then the pixel isn't written.
    std::optional<engine::Color32> color;
    switch (code) {
        case UnitType::Mummy:
        case UnitType::Skeleton:
        case UnitType::Zombie:
        case UnitType::Skull:
        case UnitType::Mimic:
        case UnitType::Box:
        case UnitType::Soil:
            // These enemies, boxes and plain soil share one colour, so the map doesn't tell which
            // of these cells holds an enemy.
            color = noVisibleColor;
            break;
        case UnitType::Cobra:
        case UnitType::Coffin:
        case UnitType::Scorpion:
        case UnitType::Golem:
        case UnitType::Anubis:
        case UnitType::Osiris:
        case UnitType::Set:
        case UnitType::Sekhmet:
        case UnitType::La:
            color = bossColor;
            break;
        case UnitType::RewardBox:
        case UnitType::MapPaper:
            color = itemColor;
            break;
        case UnitType::Water:
        case UnitType::EmptyWater:
            color = waterColor;
            break;
        case UnitType::StonePlate:
            color = stonePlateColor;
            break;
        case UnitType::EmptyMapPaper:
        case UnitType::SoilEmpty:
            color = emptyColor;
            break;
        case UnitType::Column:
        case UnitType::Stone:
        case UnitType::Trap:
        case UnitType::TopFireShooter:
        case UnitType::BottomFireShooter:
        case UnitType::LeftFireShooter:
        case UnitType::RightFireShooter:
        case UnitType::TopArrowShooter:
        case UnitType::BottomArrowShooter:
        case UnitType::LeftArrowShooter:
        case UnitType::RightArrowShooter:
            color = noBreakColor;
            break;
        case UnitType::Empty:
            color = kBlack;
            break;
        case UnitType::Player:
            color = playerColor;
            // Position takes x first, so the column goes before the row. The routine waits before
            // its first change, so the playerColor written below shows first.
            StartRoutine("HighlightPlayer", HighlightPlayer(Position(column, row)));
            break;
        default:
            break;
    }
    if (color) {
        texture_->SetPixel(column, row, *color);
    }
}

void BagManager::SetDefaultColor(int row, int column) {
    if (!texture_ || !unitStateList.Contains(row, column)) {
        return;
    }
    const bool dug = unitStateList[row][column] == static_cast<int>(UnitType::SoilEmpty);
    texture_->SetPixel(column, row, dug ? emptyColor : kBlack);
}

engine::Routine BagManager::HighlightPlayer(Position position) {
    // Held by the routine, so a texture dropped meanwhile is still valid.
    const std::shared_ptr<engine::Texture2D> target = texture_;
    bool isOn = true;
    while (true) {
        // Real time is needed since OpenBagPanel sets the time scale to 0, which would hold a
        // game-time wait until the bag closes.
        co_await engine::WaitForSecondsRealtime{kBlinkSeconds};
        // The first turn goes to emptyColor because Draw has already painted the pixel in
        // playerColor.
        target->SetPixel(position.xIdx, position.yIdx, isOn ? emptyColor : playerColor);
        target->Apply();
        isOn = !isOn;
    }
}

}  // namespace dw
