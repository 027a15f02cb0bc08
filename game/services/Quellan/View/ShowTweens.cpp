/*
 * Starts a view's scale and colour tweens together and hangs the caller's callback on one of them:
 * the colour tween when showing, the scale tween when hiding. Follow() maps relay states onto
 * these two calls.
 */
#include "game/services/Quellan/View/ShowTweens.h"

#include <utility>

#include "game/services/Quellan/View/View.h"

namespace dw::Quellan::View {

void ShowTweens::Show(Tween::ScaleTween* scale, Tween::ColorTween* color, OnEnd onShown) {
    // Assigning onEnd replaces the callbacks already there, so repeated shows don't pile them up.
    // Without a colour tween onShown is dropped.
    if (color != nullptr && onShown) {
        color->onEnd = {std::move(onShown)};
    }
    if (scale != nullptr) {
        scale->play();
    }
    if (color != nullptr) {
        color->play();
    }
}

void ShowTweens::Hide(Tween::ScaleTween* scale, Tween::ColorTween* color, OnEnd onHidden) {
    if (scale != nullptr) {
        // Nothing here restores the delay for a later Show().
        scale->startDelay = 0;
        if (onHidden) {
            scale->onEnd = {std::move(onHidden)};
        }
        scale->playReverse();
    }
    if (color != nullptr) {
        color->startDelay = 0;
        color->playReverse();
    }
}

void ShowTweens::Follow(View& view, ViewLifeCycle::Status status, Tween::ScaleTween* scale,
                        Tween::ColorTween* color, OnEnd onHidden) {
    if (status == ViewLifeCycle::Status::SHOW) {
        Show(scale, color);
        view.setRaycast(true);
    } else if (status == ViewLifeCycle::Status::HIDE) {
        Hide(scale, color, std::move(onHidden));
        view.setRaycast(false);
    }
}

}  // namespace dw::Quellan::View
