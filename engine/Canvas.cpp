/*
 * Fits screen canvases to their screen or camera, chooses the view they are drawn with, and walks
 * their graphics in drawing order. The mode and camera are taken from the outermost active canvas,
 * so nested canvases follow their root. Enabling resolves the sorting layer, registers with
 * Graphics and fits the canvas; Fit works only from the current screen, camera and scale, so it
 * has to run again when those change.
 */
#include "engine/Canvas.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Graphics.h"
#include "engine/RectMask.h"
#include "engine/RectTransform.h"
#include "engine/WorldPose.h"

namespace engine {
namespace {

// Looks at the canvas's own flags only, not at whether its object is active in the hierarchy.
Canvas* ActiveCanvasOn(const GameObject& o) {
    for (const auto& c : o.components()) {
        if (auto* canvas = dynamic_cast<Canvas*>(c.get());
            canvas && canvas->enabled() && !canvas->destroyRequested()) {
            return canvas;
        }
    }
    return nullptr;
}

// The screen rectangle a RectTransform covers (its turned corners' bounds).
Rect ScreenBounds(const RectTransform& rt, const RenderView& view) {
    const Rect r = rt.rect();
    const WorldPose pose = WorldPose::Of(rt.transform());
    // The bounds start inside out, so the first corner replaces both ends.
    Vec2 lo{1e30f, 1e30f};
    Vec2 hi{-1e30f, -1e30f};
    for (const Vec2 corner : {r.min(), Vec2{r.xMax(), r.y}, r.max(), Vec2{r.x, r.yMax()}}) {
        const Vec2 s = view.ToScreen(pose.Apply({corner.x, corner.y, 0}));
        lo = {std::min(lo.x, s.x), std::min(lo.y, s.y)};
        hi = {std::max(hi.x, s.x), std::max(hi.y, s.y)};
    }
    return Rect::MinMax(lo, hi);
}

// The view comes by value: a mask narrows the clip for its own object and everything below it,
// while siblings keep the wider one. An object's graphics are visited before its children, so
// children are drawn over their parent.
void Visit(GameObject& o, bool isRoot, RenderView view,
           const std::function<void(Graphic&, const RenderView&)>& visit) {
    if (!o.activeSelf() || o.destroyRequested()) {
        return;
    }
    if (!isRoot) {
        // The root is exempt from this test; otherwise a canvas that overrides sorting would skip
        // itself when visited on its own.
        if (Canvas* nested = ActiveCanvasOn(o); nested && nested->overrideSorting) {
            return;
        }
    }
    if (o.GetComponent<RectMask>()) {
        if (const auto* rt = o.GetComponent<RectTransform>()) {
            view.clip = view.clip.Intersect(ScreenBounds(*rt, view));
        }
    }
    // Indexed, with the size read at each turn, because the callback may change the component list
    // and that would break an iterator.
    for (std::size_t i = 0; i < o.components().size(); ++i) {
        if (auto* g = dynamic_cast<Graphic*>(o.components()[i].get());
            g && g->enabled() && !g->destroyRequested()) {
            visit(*g, view);
        }
    }
    for (Transform* child : o.transform().children()) {
        Visit(child->gameObject(), false, view, visit);
    }
}

}  // namespace

void Canvas::SetSortingLayerName(std::string_view name) {
    sortingLayerName_ = std::string(name);
    sortingLayerID_ = Graphics::Of(runtime()).SortingLayerIndex(name);
}

bool Canvas::isRootCanvas() const {
    for (const Transform* p = transform().parent(); p; p = p->parent()) {
        if (ActiveCanvasOn(p->gameObject())) {
            return false;
        }
    }
    return true;
}

Canvas& Canvas::rootCanvas() {
    // The walk goes on to the top, so the last active canvas found, the outermost, wins.
    Canvas* root = this;
    for (const Transform* p = transform().parent(); p; p = p->parent()) {
        if (Canvas* c = ActiveCanvasOn(p->gameObject())) {
            root = c;
        }
    }
    return *root;
}

Camera* Canvas::viewCamera() {
    Canvas& root = rootCanvas();
    switch (root.renderMode) {
        case CanvasRenderMode::ScreenSpaceOverlay:
            return nullptr;
        case CanvasRenderMode::ScreenSpaceCamera: {
            Camera* cam = root.worldCamera.Get();
            // An inactive camera counts as none, which makes isOverlay treat the canvas as an
            // overlay.
            return cam && cam->isActiveAndEnabled() ? cam : nullptr;
        }
        case CanvasRenderMode::WorldSpace:
            return Camera::main();
    }
    return nullptr;
}

bool Canvas::isOverlay() {
    Canvas& root = rootCanvas();
    return root.renderMode == CanvasRenderMode::ScreenSpaceOverlay ||
           (root.renderMode == CanvasRenderMode::ScreenSpaceCamera && !viewCamera());
}

RenderView Canvas::View() {
    if (Camera* cam = isOverlay() ? nullptr : viewCamera()) {
        return cam->View();
    }
    // Also reached by a world-space canvas when there is no main camera.
    const Graphics& g = Graphics::Of(runtime());
    RenderView v;
    v.clip = {0, 0, static_cast<float>(g.screenWidth()), static_cast<float>(g.screenHeight())};
    return v;
}

Vec2 Canvas::ScreenSize() {
    const float factor = scaleFactor > 0 ? scaleFactor : 1;
    if (Camera* cam = renderMode == CanvasRenderMode::ScreenSpaceCamera ? viewCamera() : nullptr) {
        // Dividing by the factor turns pixels into canvas units: 1920 x 1080 at factor 2 gives 960
        // x 540.
        return cam->pixelRect().size() * (1 / factor);
    }
    const Graphics& g = Graphics::Of(runtime());
    return Vec2{static_cast<float>(g.screenWidth()), static_cast<float>(g.screenHeight())} *
           (1 / factor);
}

void Canvas::Fit() {
    if (!isRootCanvas() || renderMode == CanvasRenderMode::WorldSpace) {
        return;
    }
    const Graphics& g = Graphics::Of(runtime());
    const float factor = scaleFactor > 0 ? scaleFactor : 1;
    RectTransform& rt = RectTransform::Of(gameObject());
    // With anchors and pivot all at the centre, sizeDelta is the full size and the position is the
    // middle of the screen.
    rt.anchorMin = rt.anchorMax = rt.pivot = {0.5f, 0.5f};
    Vec3 position;
    float worldPerPixel = 1;
    if (Camera* cam = viewCamera()) {
        const Vec3 cp = cam->transform().position();
        position = {cp.x, cp.y, cp.z + planeDistance};
        worldPerPixel = 1 / cam->pixelsPerUnit();
    } else {
        // Without a camera, world units are screen pixels, so a 1920 x 1080 screen puts the centre
        // at (960, 540).
        position = {static_cast<float>(g.screenWidth()) / 2,
                    static_cast<float>(g.screenHeight()) / 2, 0};
    }
    rt.sizeDelta = ScreenSize();
    // World units per canvas unit: at 108 pixels per unit and factor 2, s is 2 / 108, about
    // 0.0185.
    const float s = worldPerPixel * factor;
    Transform& t = transform();
    const Vec3 parentScale = t.parent() ? t.parent()->lossyScale() : Vec3::one();
    auto div = [](float v, float by) { return by == 0 ? v : v / by; };
    // Dividing by the parent's scale cancels it, so the canvas ends up at world scale s: under a
    // parent scaled by 2 the local scale is s / 2. A parent scale of 0 cannot be cancelled, and s
    // is used as it is.
    t.SetLocalScale({div(s, parentScale.x), div(s, parentScale.y), 1});
    t.SetLocalEulerAngles({});
    t.SetPosition(position);
}

void Canvas::VisitGraphics(const RenderView& view,
                           const std::function<void(Graphic&, const RenderView&)>& visit) {
    Visit(gameObject(), true, view, visit);
}

void Canvas::Awake() {
    RectTransform::Of(gameObject());
}

void Canvas::OnEnable() {
    Graphics& g = Graphics::Of(runtime());
    // Resolved again here because a name left at its default, never passed to SetSortingLayerName,
    // has had no lookup.
    sortingLayerID_ = g.SortingLayerIndex(sortingLayerName_);
    g.Register(*this);
    Fit();
}

void Canvas::OnDisable() {
    if (graphics_) {
        graphics_->Unregister(*this);
    }
}

}  // namespace engine
