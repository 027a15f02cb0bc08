/*
 * Init makes the next, quit and previous buttons non-interactable, skipping any reference that is
 * empty.
 */
#include "game/world/MapSelectionAction.h"

namespace dw {

void MapSelectionAction::Init() {
    for (const auto& button :
         {mapSelectionPanelNextButton, mapSelectionPanelQuitButton, mapSelectionPanelPreButton}) {
        if (engine::Button* b = button.Get()) {
            b->SetInteractable(false);
        }
    }
}

}  // namespace dw
