/*
 * Both entry points lead to respond(), which writes through thisTrans, the reference View::Awake()
 * fills; Start() lets the base hide the picture first.
 */
#include "game/services/Quellan/View/ResponsiveView.h"

#include "engine/RectTransform.h"
#include "game/services/Quellan/Util.h"

namespace dw::Quellan::View {

void ResponsiveView::Start() {
    View::Start();
    respond();
}

void ResponsiveView::onEnableView() {
    if (respondOnEnable) {
        respond();
    }
}

void ResponsiveView::respond() {
    engine::RectTransform* rect = thisTrans.Get();
    if (rect == nullptr) {
        return;
    }
    // Any orientation other than HORIZONTAL takes the vertical pair.
    const bool horizontal = Util::getScreenOrientation() == ScreenOrientation::HORIZONTAL;
    rect->SetAnchoredPosition(horizontal ? horizontalInitPos : verticalInitPos);
    rect->sizeDelta = horizontal ? horizontalInitSize : verticalInitSize;
}

}  // namespace dw::Quellan::View
