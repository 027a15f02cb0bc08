#pragma once

#include <memory>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Texture2D.h"
#include "game/world/Matrix.h"
#include "game/world/Position.h"

namespace dw {

class PopUpPanelEffect;

// The in-run bag: opening it pauses the game, counts up the run's take and
// the gold keys held, shows the stone plates taken against those needed and
// draws a minimap of the grid, one pixel per cell: the quarters whose map
// paper was found, and a square around the hero whatever was found. Texture
// row r is grid row r (row 0 the map's top), so the scene flips the image.
class BagManager : public Matrix {
public:
    // The first one created while none is alive.
    inline static engine::Ref<BagManager> instance;

    // Scene data: the minimap's colours.
    engine::Color32 playerColor{255, 255, 255, 255};
    engine::Color32 bossColor{255, 0, 0, 255};
    engine::Color32 noVisibleColor{0, 0, 0, 255};
    engine::Color32 noBreakColor{128, 128, 128, 255};
    engine::Color32 waterColor{0, 0, 255, 255};
    engine::Color32 itemColor{255, 255, 0, 255};
    engine::Color32 stonePlateColor{0, 255, 0, 255};
    engine::Color32 emptyColor{160, 120, 80, 255};
    engine::Ref<PopUpPanelEffect> popUpPanelEffect;

    // Half the side of the square around the hero that is always drawn.
    int spotLength = 5;

    // The minimap, made anew at each opening (shared with the map image).
    const std::shared_ptr<engine::Texture2D>& texture() const { return texture_; }

    // Bound to the in-game bag button.
    void OpenBagPanel();
    // Bound to the panel's quit button.
    void CloseBagPanel();
    // The quit button's press look.
    void ChangeBagButton(bool isOn);

    // Makes the minimap and the plate text for the hero at (x, y).
    void ShowMap(int playerXIdx, int playerYIdx);
    // Writes cell [row, column] in its colour (some codes leave it as it
    // is); the hero's cell also starts a blink.
    void Draw(int row, int column);
    // A cell of an undiscovered quarter: dug cells show, the rest is black.
    void SetDefaultColor(int row, int column);
    // Every half second of real time, the hero's pixel turns to emptyColor
    // and back, until the bag closes.
    engine::Routine HighlightPlayer(Position position);

    void Awake() override;

    // The blink's period, in seconds of real time.
    static constexpr double kBlinkSeconds = 0.5;

private:
    std::shared_ptr<engine::Texture2D> texture_;
};

}  // namespace dw
