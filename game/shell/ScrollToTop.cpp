/*
 * Finds the scrollbar on its own object at creation, then on request sets its value to 1, the top.
 */
#include "game/shell/ScrollToTop.h"

#include "engine/GameObject.h"

namespace dw {

void ScrollToTop::Awake() {
    if (engine::Scrollbar* own = GetComponent<engine::Scrollbar>()) {
        scrollbar = own->RefTo(own);
    }
}

void ScrollToTop::repositionScrollbar() {
    if (engine::Scrollbar* bar = scrollbar.Get()) {
        bar->SetValue(1);
        bar->SetSize(kHandleSize);
    }
}

}  // namespace dw
