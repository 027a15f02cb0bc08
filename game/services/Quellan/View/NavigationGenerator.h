#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Template.h"

namespace dw::Quellan {
class TextureLifeCycle;
}

namespace dw::Quellan::View {

// Makes the carousel's navigation dots, one per picture, when the counter starts loading a carousel
// promotion; with another layout it stops listening.
class NavigationGenerator : public engine::Component {
public:
    engine::Template prefabDot;
    engine::Ref<TextureLifeCycle> textureLifeCycle;

    void Awake() override;
    int made() const { return made_; }

private:
    void OnTextureState(int state);
    bool listening_ = true;
    int made_ = 0;
};

}  // namespace dw::Quellan::View
