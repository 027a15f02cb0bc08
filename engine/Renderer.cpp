#include "engine/Renderer.h"

#include "engine/GameObject.h"
#include "engine/Graphics.h"
#include "engine/Runtime.h"

namespace engine {

void Renderer::SetSortingLayerName(std::string_view name) {
    sortingLayerName_ = std::string(name);
    sortingLayerID_ = Graphics::Of(runtime()).SortingLayerIndex(name);
}

bool Renderer::Contains(const RenderView& view, const WorldPose& pose, Vec2 screen) {
    (void)view;
    (void)pose;
    (void)screen;
    return false;
}

void Renderer::OnEnable() {
    Graphics& g = Graphics::Of(runtime());
    // Layer names may have been set after the name was given.
    sortingLayerID_ = g.SortingLayerIndex(sortingLayerName_);
    g.Register(*this);
}

void Renderer::OnDisable() {
    if (graphics_) {
        graphics_->Unregister(*this);
    }
}

}  // namespace engine
