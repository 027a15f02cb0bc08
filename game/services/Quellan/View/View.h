#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Graphic.h"
#include "engine/ImageCodec.h"
#include "engine/Ref.h"
#include "game/services/Quellan/PromotionType.h"
#include "game/services/Quellan/View/ViewLifeCycle.h"

namespace engine {
class Image;
class RectTransform;
class Texture2D;
}  // namespace engine

namespace dw::Quellan {
class TextureLifeCycle;
namespace Http {
class TextureLoader;
}
}  // namespace dw::Quellan

namespace dw::Quellan::View {

// Base of the promotion's picture views: follows the relay from its
// creation, starts invisible at its first frame, and leaves (stops
// listening and switches its object off) when the data is not for it.
class View : public engine::Component {
public:
    static constexpr engine::Color NOT_VISIBLE{1, 1, 1, 0};

    engine::Ref<engine::Image> render;
    engine::Ref<ViewLifeCycle> viewLifeCycle;
    engine::Ref<engine::RectTransform> thisTrans;

    void Awake() override;
    void Start() override;
    void OnEnable() override { onEnableView(); }

    // The view's reaction to a relayed state (nothing in the base).
    virtual void onViewStateChange(ViewLifeCycle::Status) {}
    virtual void onEnableView() {}

    // Stops listening and switches the object off.
    void leave();
    bool hasLeft() const { return subscription_ == 0; }
    void setRaycast(bool on);

    // A decoded picture as a texture (row 0 at the bottom).
    static std::shared_ptr<engine::Texture2D> ToTexture(const engine::RgbaImage& image);

protected:
    // Where the view takes its picture (its own image unless told).
    virtual engine::Image* FindRender();
    // The load outcomes every view answers alike: it leaves when the data
    // failed or is for another layout than `layout`. True for a load status.
    bool followLoad(ViewLifeCycle::Status status, PromotionType layout);
    // Draws the picture at `address` through `loader` onto `render` and
    // reports the outcome to the texture counter.
    void drawPicture(Http::TextureLoader& loader, const std::string& address,
                     engine::Ref<TextureLifeCycle> counter);
    // The scene's texture counter (empty when there is none).
    engine::Ref<TextureLifeCycle> findTextureCounter();

private:
    int subscription_ = 0;
};

}  // namespace dw::Quellan::View
