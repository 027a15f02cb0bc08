#pragma once

#include "engine/Component.h"

namespace dw {

// On a button that ends a tutorial step when pressed: the button's press
// calls DoTrigger through the scene's binding.
class TutorialButtonTrigger : public engine::Component {
public:
    // While a tutorial runs, posts the step's completion with the trigger as
    // the sender; otherwise nothing.
    void DoTrigger();
};

}  // namespace dw
