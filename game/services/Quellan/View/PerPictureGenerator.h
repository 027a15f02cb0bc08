#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Template.h"

namespace dw::Quellan {
class TextureLifeCycle;
}

namespace dw::Quellan::View {

// Makes one copy of its template per picture when the counter starts loading
// a carousel promotion; with another layout it stops listening. The slides
// and the navigation dots are made this way.
class PerPictureGenerator : public engine::Component {
public:
    engine::Ref<TextureLifeCycle> textureLifeCycle;

    void Awake() override;
    int made() const { return made_; }

protected:
    virtual const engine::Template& Prefab() const = 0;

private:
    void OnTextureState(int state);
    bool listening_ = true;
    int made_ = 0;
};

}  // namespace dw::Quellan::View
