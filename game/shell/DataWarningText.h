#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Text.h"

namespace dw {

// The label that shows the data warning in the device language.
class DataWarningText : public engine::Component {
public:
    engine::Ref<engine::Text> text;

    void Start() override;
};

}  // namespace dw
