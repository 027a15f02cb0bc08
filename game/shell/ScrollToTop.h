#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Scrollbar.h"

namespace dw {

// Puts a scrollbar back at the top of its text (the privacy popup's).
class ScrollToTop : public engine::Component {
public:
    // The handle share of the privacy text's scrollbar.
    static constexpr float kHandleSize = 0.08560523f;

    // Taken from the component's own object when it is created.
    engine::Ref<engine::Scrollbar> scrollbar;

    void repositionScrollbar();

    void Awake() override;
};

}  // namespace dw
