/*
 * Passes pointer press and release to the derived button's hooks, dropping the event data.
 */
#include "game/shell/ButtonInScrollView.h"

namespace dw {

void ButtonInScrollView::OnPointerDown(const engine::PointerEventData&) {
    OnEventPointerDown();
}

void ButtonInScrollView::OnPointerUp(const engine::PointerEventData&) {
    OnEventPointUp();
}

}  // namespace dw
