/*
 * Passes life-cycle statuses on to the shared show and hide tweens, once followLoad has had its
 * chance to claim them, and supplies the callback that switches the button off.
 */
#include "game/services/Quellan/View/ButtonView.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Transform.h"
#include "game/services/Quellan/View/ShowTweens.h"

namespace dw::Quellan::View {

engine::Image* ButtonView::FindRender() {
    engine::Transform* parent = transform().parent();
    return parent != nullptr ? parent->gameObject().GetComponent<engine::Image>() : nullptr;
}

void ButtonView::onViewStateChange(ViewLifeCycle::Status status) {
    if (followLoad(status, type)) {
        return;
    }
    ShowTweens::Follow(*this, status, showScaleTweener.Get(), showColorTweener.Get(),
                       [self = RefTo(this)] {
                           // The button may be gone when this runs, so the reference is checked
                           // again.
                           if (ButtonView* v = self.Get()) {
                               v->gameObject().SetActive(false);
                           }
                       });
}

}  // namespace dw::Quellan::View
