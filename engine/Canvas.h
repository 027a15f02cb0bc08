#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/RenderView.h"

namespace engine {

class Camera;
class Graphic;
class Graphics;

enum class CanvasRenderMode {
    // Over everything every camera drew, in screen pixels.
    ScreenSpaceOverlay,
    // Through `worldCamera`, filling its viewport, sorted with its sprites by
    // sorting layer and order; with no active camera it draws as an overlay.
    ScreenSpaceCamera,
    // In the world like a sprite, sized by its own RectTransform.
    WorldSpace,
};

// The root of a tree of UI elements. A root canvas of the screen modes keeps
// its own object fitted to the screen (or its camera's view), so its
// rectangle is the screen divided by scaleFactor. A canvas inside another is
// drawn as part of it, unless it overrides the sorting; then it sorts on its
// own (the tutorial raises a panel above its overlay that way).
class Canvas : public Component {
public:
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    // World units in front of the camera, for ScreenSpaceCamera.
    float planeDistance = 100;
    // Screen pixels per canvas unit.
    float scaleFactor = 1;
    bool overrideSorting = false;
    int sortingOrder = 0;
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    // An unknown name is logged once and sorts as the first layer.
    void SetSortingLayerName(std::string_view name);
    int sortingLayerID() const { return sortingLayerID_; }

    bool isRootCanvas() const;
    Canvas& rootCanvas();
    // The canvas sorts on its own: a root, or one that overrides sorting.
    bool sortsAlone() const { return isRootCanvas() || overrideSorting; }
    // The camera this canvas is drawn through; nullptr for an overlay.
    // World-space canvases answer with the main camera.
    Camera* viewCamera();
    bool isOverlay();

    // The pass it is drawn with when no camera is given: the whole screen
    // for overlays, else its camera's.
    RenderView View();
    // The size of a root canvas of the screen modes: its screen (or its
    // camera's viewport) in canvas units.
    Vec2 ScreenSize();
    // Places a root canvas of the screen modes on the screen or in front of
    // its camera.
    void Fit();
    // Each graphic of this canvas in drawing order with the view that holds
    // for it (clip narrowed by masks). Canvases inside that sort alone are
    // left to themselves.
    void VisitGraphics(const RenderView& view,
                       const std::function<void(Graphic&, const RenderView&)>& visit);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Graphics;
    std::string sortingLayerName_ = "Default";
    int sortingLayerID_ = 0;
    Graphics* graphics_ = nullptr;
    int graphicsIndex_ = -1;
};

}  // namespace engine
