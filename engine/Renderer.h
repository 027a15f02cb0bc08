#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/RenderView.h"
#include "engine/WorldPose.h"

namespace engine {

class DrawList;
class Graphics;

// Something drawn in the world (sprites, world texts, particles). While
// active and enabled it is drawn by every camera whose culling mask holds
// its object's layer, sorted by sorting layer (the runtime's layer names,
// in order), then order in layer, then distance (larger z first), then the
// order the objects were made.
//
// Subclasses that override OnEnable or OnDisable call these first.
class Renderer : public Component {
public:
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    // An unknown name is logged once and sorts as the first layer.
    void SetSortingLayerName(std::string_view name);
    int sortingLayerID() const { return sortingLayerID_; }
    int sortingOrder = 0;

    // Adds this renderer's shapes for one camera; `pose` is the object's
    // world pose this frame.
    virtual void Draw(const RenderView& view, const WorldPose& pose, DrawList& out) = 0;
    // Whether a screen point falls on what this renderer draws; world
    // objects take touches there when they carry a pointer handler.
    virtual bool Contains(const RenderView& view, const WorldPose& pose, Vec2 screen);
    // The sorting the frame uses; a renderer whose sorting lives elsewhere
    // (particles) answers from there.
    virtual int CurrentSortingLayer() { return sortingLayerID_; }
    virtual int CurrentSortingOrder() const { return sortingOrder; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    Graphics* graphics() const { return graphics_; }

private:
    friend class Graphics;
    std::string sortingLayerName_ = "Default";
    int sortingLayerID_ = 0;
    // The runtime's layer names version sortingLayerID_ was found under.
    std::uint32_t sortingLayerVersion_ = 0;
    Graphics* graphics_ = nullptr;
    int graphicsIndex_ = -1;
    std::uint64_t registration_ = 0;
};

}  // namespace engine
