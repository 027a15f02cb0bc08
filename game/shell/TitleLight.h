#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace dw {

// The title's light: fades out in 1 s and back in 0.9 s, without end.
class TitleLight : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> sr;

    void Awake() override;
};

}  // namespace dw
