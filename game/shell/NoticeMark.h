#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SpriteRenderer.h"

namespace dw {

// A blinking "new" mark: the sprite fades out over 1 s and back in over
// 0.9 s, without end, from the moment it is created.
class NoticeMark : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> sr;

    void Awake() override;
};

}  // namespace dw
