/*
 * Keeps a renderer's sorting layer name resolved to an index, and registers it with the runtime's
 * Graphics while it is enabled.
 */
#include "engine/Renderer.h"

#include "engine/GameObject.h"
#include "engine/Graphics.h"
#include "engine/Runtime.h"

namespace engine {

void Renderer::SetSortingLayerName(std::string_view name) {
    sortingLayerName_ = std::string(name);
    sortingLayerID_ = Graphics::Of(runtime()).SortingLayerIndex(name);
    sortingLayerVersion_ = runtime().layerNamesVersion();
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
    if (const std::uint32_t version = runtime().layerNamesVersion();
        version != sortingLayerVersion_) {
        // The stored name is looked up again only when the version has moved on, so enabling
        // normally costs one comparison.
        sortingLayerID_ = g.SortingLayerIndex(sortingLayerName_);
        sortingLayerVersion_ = version;
    }
    g.Register(*this);
}

void Renderer::OnDisable() {
    // Null means there is no Graphics to leave, so nothing is done.
    if (graphics_) {
        graphics_->Unregister(*this);
    }
}

}  // namespace engine
