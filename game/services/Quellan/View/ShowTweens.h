#pragma once

#include <functional>

#include "game/services/Quellan/Tween/ColorTween.h"
#include "game/services/Quellan/Tween/ScaleTween.h"
#include "game/services/Quellan/View/ViewLifeCycle.h"

namespace dw::Quellan::View {

class View;

// The grow-and-fade pair a promotion view plays to appear, and backwards at
// once (no start delay) to disappear. Either tween may be missing.
class ShowTweens {
public:
    using OnEnd = std::function<void()>;

    // Plays both forward; `onShown`, when given, becomes the fade's end.
    static void Show(Tween::ScaleTween* scale, Tween::ColorTween* color, OnEnd onShown = {});
    // Plays both in reverse from now; `onHidden`, when given, becomes the
    // grow's end.
    static void Hide(Tween::ScaleTween* scale, Tween::ColorTween* color, OnEnd onHidden = {});
    // A view that only grows and fades: on show both play and it takes
    // touches; on hide both reverse (`onHidden` at the grow's end) and it
    // takes none. Other states change nothing.
    static void Follow(View& view, ViewLifeCycle::Status status, Tween::ScaleTween* scale,
                       Tween::ColorTween* color, OnEnd onHidden);
};

}  // namespace dw::Quellan::View
