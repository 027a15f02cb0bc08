/*
 * Keeps the registered renderers, cameras and canvases and puts them into one back-to-front order
 * that drawing and hit testing share. Each registered component holds a pointer to this system and
 * its index in the list here. BuildDrawList and Raycast fit the root canvases, collect sortable
 * units for each camera and sort them; drawing then walks them forwards, while the hit test walks
 * them backwards and stops at the first taker. Overlay canvases belong to no camera: they are
 * drawn after all of them and hit tested before them.
 */
#include "engine/Graphics.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/DrawList.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/LayerMask.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Runtime.h"

namespace engine {
namespace {

Rect ScreenRect(const Graphics& g) {
    return {0, 0, static_cast<float>(g.screenWidth()), static_cast<float>(g.screenHeight())};
}

}  // namespace

Graphics::Graphics(Runtime& runtime) : runtime_(runtime) {}

// Removes in constant time by moving the last entry into the gap, so the lists do not keep
// registration order: taking B out of A, B, C, D leaves A, D, C. An item that is not found at its
// stored index is left alone, which makes a second Unregister harmless.
template <class T>
void Graphics::RemoveAt(std::vector<T*>& list, T& item) {
    const auto i = static_cast<std::size_t>(item.graphicsIndex_);
    if (item.graphicsIndex_ < 0 || i >= list.size() || list[i] != &item) {
        return;
    }
    list[i] = list.back();
    // When the item is itself the last entry, this writes its own index, so the reset to -1 has to
    // come afterwards.
    list[i]->graphicsIndex_ = static_cast<int>(i);
    list.pop_back();
    item.graphicsIndex_ = -1;
    item.graphics_ = nullptr;
}

Graphics::~Graphics() {
    // Components that outlive the system must not call back into it.
    for (Renderer* r : renderers_) {
        r->graphics_ = nullptr;
        r->graphicsIndex_ = -1;
    }
    for (Camera* c : cameras_) {
        c->graphics_ = nullptr;
        c->graphicsIndex_ = -1;
    }
    for (Canvas* c : canvases_) {
        c->graphics_ = nullptr;
        c->graphicsIndex_ = -1;
    }
}

Graphics& Graphics::Of(Runtime& runtime) {
    if (Graphics* g = runtime.GetSystem<Graphics>()) {
        return *g;
    }
    // Added before the event system is requested, so that a call to Of made while that one
    // installs finds this instance instead of adding a second.
    Graphics& g = runtime.AddSystem(std::make_unique<Graphics>(runtime));
    EventSystem::Of(runtime);
    return g;
}

Graphics& Graphics::Current() {
    return Of(Runtime::Current());
}

void Graphics::SetScreenSize(int width, int height) {
    // At least one pixel each way, so the screen rectangle that clips every view is never empty.
    width_ = std::max(1, width);
    height_ = std::max(1, height);
}

int Graphics::SortingLayerIndex(std::string_view name) {
    const std::uint32_t version = runtime_.layerNamesVersion();
    // The version is part of the key because a change to the layer names can give the same name
    // another index. Only names that were found are remembered; an unknown one is looked up again
    // on each call, so it starts to work as soon as the layer exists.
    if (version == lastLayerVersion_ && name == lastLayerName_) {
        return lastLayerIndex_;
    }
    const int index = runtime_.NameToLayer(name);
    if (index >= 0) {
        lastLayerName_ = name;
        lastLayerIndex_ = index;
        lastLayerVersion_ = version;
        return index;
    }
    if (!reportedLayers_.contains(std::string(name))) {
        reportedLayers_.emplace(name);
        Log::Warning("graphics", "unknown sorting layer \"" + std::string(name) +
                                     "\"; sorting it as the first layer");
    }
    return 0;
}

void Graphics::Register(Renderer& r) {
    if (r.graphics_ == this) {
        return;
    }
    r.graphics_ = this;
    r.graphicsIndex_ = static_cast<int>(renderers_.size());
    // Numbers are not reused, so a renderer that is disabled and enabled again sorts after the
    // others on its object when all other keys tie.
    r.registration_ = nextRegistration_++;
    renderers_.push_back(&r);
}

void Graphics::Unregister(Renderer& r) {
    RemoveAt(renderers_, r);
}

void Graphics::Register(Camera& c) {
    if (c.graphics_ == this) {
        return;
    }
    c.graphics_ = this;
    c.graphicsIndex_ = static_cast<int>(cameras_.size());
    cameras_.push_back(&c);
}

void Graphics::Unregister(Camera& c) {
    RemoveAt(cameras_, c);
}

void Graphics::Register(Canvas& c) {
    if (c.graphics_ == this) {
        return;
    }
    c.graphics_ = this;
    c.graphicsIndex_ = static_cast<int>(canvases_.size());
    canvases_.push_back(&c);
}

void Graphics::Unregister(Canvas& c) {
    RemoveAt(canvases_, c);
}

// The lowest object sequence decides, not the list position, because RemoveAt reorders cameras_.
// Without a tagged camera the earliest one stands in, and the result is null only when no camera
// is registered.
Camera* Graphics::mainCamera() const {
    Camera* tagged = nullptr;
    Camera* first = nullptr;
    for (Camera* c : cameras_) {
        const std::uint64_t seq = c->gameObject().sequence();
        if (c->gameObject().CompareTag("MainCamera") &&
            (!tagged || seq < tagged->gameObject().sequence())) {
            tagged = c;
        }
        if (!first || seq < first->gameObject().sequence()) {
            first = c;
        }
    }
    return tagged ? tagged : first;
}

std::vector<Camera*> Graphics::CamerasByDepth() const {
    std::vector<Camera*> list = cameras_;
    std::sort(list.begin(), list.end(), [](const Camera* a, const Camera* b) {
        if (a->depth != b->depth) {
            return a->depth < b->depth;
        }
        return a->gameObject().sequence() < b->gameObject().sequence();
    });
    return list;
}

// BuildDrawList, Raycast and ScreenPointOf each call this first, so a touch between two frames is
// tested against freshly fitted canvases.
void Graphics::PrepareFrame() {
    const auto canvases = canvases_;  // fitting moves objects, never (un)registers
    for (Canvas* c : canvases) {
        if (c->isRootCanvas()) {
            c->Fit();
        }
    }
}

// Appends without clearing, so callers empty the vector first. The pose is worked out once here
// and kept in the unit, where both Draw and the renderer's hit test take it from.
void Graphics::CollectCameraUnits(const Camera& camera, std::vector<Unit>& out) {
    const std::uint32_t mask = camera.cullingMask;
    for (Renderer* r : renderers_) {
        const GameObject& o = r->gameObject();
        if (!LayerMask::Contains(mask, o.layer)) {
            continue;
        }
        Unit u;
        u.pose = WorldPose::Of(r->transform());
        u.layer = r->CurrentSortingLayer();
        u.order = r->CurrentSortingOrder();
        u.z = u.pose.position.z;
        u.sequence = o.sequence();
        u.registration = r->registration_;
        u.renderer = r;
        out.push_back(u);
    }
    for (Canvas* c : canvases_) {
        if (!c->sortsAlone() || c->isOverlay() ||
            !LayerMask::Contains(mask, c->gameObject().layer)) {
            continue;
        }
        // A camera-space canvas shows only in its own camera, while the other canvases that get
        // this far show in each camera whose culling mask has their layer. The mode is read from
        // the root, so a nested canvas that sorts alone follows it.
        if (c->rootCanvas().renderMode == CanvasRenderMode::ScreenSpaceCamera &&
            c->viewCamera() != &camera) {
            continue;
        }
        Unit u;
        u.layer = c->sortingLayerID();
        u.order = c->sortingOrder;
        u.z = c->transform().position().z;
        u.sequence = c->gameObject().sequence();
        // Registration stays 0 for a canvas and starts at 1 for renderers, so on the same object,
        // with all else equal, the canvas is drawn beneath the renderer.
        u.canvas = c;
        out.push_back(u);
    }
}

void Graphics::CollectOverlayUnits(std::vector<Unit>& out) {
    for (Canvas* c : canvases_) {
        if (!c->sortsAlone() || !c->isOverlay()) {
            continue;
        }
        // The z stays 0 in each overlay unit, so within one layer and order the object sequence
        // decides.
        Unit u;
        u.layer = c->sortingLayerID();
        u.order = c->sortingOrder;
        u.sequence = c->gameObject().sequence();
        u.canvas = c;
        out.push_back(u);
    }
}

// Gives drawing order, bottom first. Earlier keys outweigh later ones: layer 1 with order 0 covers
// layer 0 with order 50, and z counts only when both match. The last two keys keep ties from
// depending on list order, which RemoveAt changes and std::sort does not preserve.
void Graphics::SortUnits(std::vector<Unit>& units) {
    std::sort(units.begin(), units.end(), [](const Unit& a, const Unit& b) {
        if (a.layer != b.layer) {
            return a.layer < b.layer;
        }
        if (a.order != b.order) {
            return a.order < b.order;
        }
        if (a.z != b.z) {
            return a.z > b.z;  // the farther first
        }
        if (a.sequence != b.sequence) {
            return a.sequence < b.sequence;
        }
        return a.registration < b.registration;
    });
}

void Graphics::BuildDrawList(DrawList& out) {
    out.Clear();
    out.screenSize = {static_cast<float>(width_), static_cast<float>(height_)};
    PrepareFrame();
    const Rect screen = ScreenRect(*this);
    // Sorts and draws whatever units_ holds, so the vector must be cleared and refilled before
    // each call. Each unit gets its own copy of the view, stamped with its layer and order.
    auto drawUnits = [&](const RenderView& base) {
        SortUnits(units_);
        for (Unit& u : units_) {
            RenderView view = base;
            view.sortingLayer = static_cast<std::int16_t>(u.layer);
            view.sortingOrder = u.order;
            if (u.renderer) {
                u.renderer->Draw(view, u.pose, out);
            } else {
                u.canvas->VisitGraphics(
                    view, [&out](Graphic& g, const RenderView& v) { g.AppendDraw(v, out); });
            }
        }
    };
    for (Camera* cam : CamerasByDepth()) {
        RenderView base = cam->View();
        base.clip = base.clip.Intersect(screen);
        // A camera with nothing on the screen adds no items, not even its clear.
        if (base.clip.empty()) {
            continue;
        }
        // Added ahead of the camera's own units and limited to its clip, so it covers what cameras
        // of lower depth drew there but not this camera's sprites.
        if (cam->clearFlags == CameraClearFlags::SolidColor) {
            DrawItem clear;
            clear.kind = DrawItem::Kind::Clear;
            clear.center = base.clip.center();
            clear.size = base.clip.size();
            clear.color = cam->backgroundColor;
            clear.clip = base.clip;
            clear.source = &cam->gameObject();
            out.Add(clear);
        }
        units_.clear();
        CollectCameraUnits(*cam, units_);
        drawUnits(base);
    }
    RenderView overlay;
    overlay.clip = screen;
    units_.clear();
    CollectOverlayUnits(units_);
    drawUnits(overlay);
}

std::optional<Graphics::Hit> Graphics::Raycast(Vec2 point) {
    PrepareFrame();
    const Rect screen = ScreenRect(*this);
    std::vector<std::pair<Graphic*, RenderView>> graphics;
    // Graphics are visited in drawing order, so they are gathered first and then searched from the
    // end, where the topmost lies. Each is tested with the view it was visited with, since the
    // clip can differ between graphics.
    auto hitCanvas = [&](Canvas& canvas, const RenderView& view) -> GameObject* {
        graphics.clear();
        canvas.VisitGraphics(
            view, [&graphics](Graphic& g, const RenderView& v) { graphics.emplace_back(&g, v); });
        for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
            if (it->first->raycastTarget && it->second.clip.Contains(point) &&
                it->first->Contains(it->second, point)) {
                return &it->first->gameObject();
            }
        }
        return nullptr;
    };

    std::vector<Unit> units;
    CollectOverlayUnits(units);
    SortUnits(units);
    RenderView overlay;
    overlay.clip = screen;
    for (auto it = units.rbegin(); it != units.rend(); ++it) {
        if (GameObject* o = hitCanvas(*it->canvas, overlay)) {
            return Hit{o, nullptr};
        }
    }
    auto cams = CamerasByDepth();
    for (auto c = cams.rbegin(); c != cams.rend(); ++c) {
        Camera& cam = **c;
        RenderView base = cam.View();
        base.clip = base.clip.Intersect(screen);
        // Outside this camera's part of the screen the touch falls to the cameras of lower depth.
        if (!base.clip.Contains(point)) {
            continue;
        }
        units.clear();
        CollectCameraUnits(cam, units);
        SortUnits(units);
        for (auto it = units.rbegin(); it != units.rend(); ++it) {
            if (it->canvas) {
                if (GameObject* o = hitCanvas(*it->canvas, base)) {
                    return Hit{o, &cam};
                }
                continue;
            }
            GameObject& o = it->renderer->gameObject();
            // A renderer that fails one of these tests does not block the touch; the search goes
            // on to whatever lies beneath. The event mask is checked for renderers only, not for
            // canvas graphics.
            if (LayerMask::Contains(cam.eventMask, o.layer) && EventSystem::TakesTouches(o) &&
                it->renderer->Contains(base, it->pose, point)) {
                return Hit{&o, &cam};
            }
        }
    }
    return std::nullopt;
}

std::optional<Vec2> Graphics::ScreenPointOf(GameObject& object) {
    PrepareFrame();
    // Climbs from the graphic towards the root, so a graphic on the object itself or anywhere
    // below it counts as a match.
    const auto isTarget = [&object](GameObject& g) {
        for (GameObject* o = &g; o;
             o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr) {
            if (o == &object) {
                return true;
            }
        }
        return false;
    };
    std::optional<Vec2> found;
    auto visit = [&](Canvas& canvas, const RenderView& view) {
        canvas.VisitGraphics(view, [&](Graphic& g, const RenderView& v) {
            // The visit runs on after a match, so this check is what keeps the first one. The
            // units are not sorted here: the first match by collection order wins, not the
            // topmost.
            if (!found && isTarget(g.gameObject())) {
                found = g.ScreenQuad(v).center;
            }
        });
    };
    std::vector<Unit> units;
    CollectOverlayUnits(units);
    RenderView overlay;
    overlay.clip = ScreenRect(*this);
    for (const Unit& u : units) {
        if (!found) {
            visit(*u.canvas, overlay);
        }
    }
    for (Camera* cam : CamerasByDepth()) {
        units.clear();
        CollectCameraUnits(*cam, units);
        const RenderView view = cam->View();
        for (const Unit& u : units) {
            if (!found && u.canvas) {
                visit(*u.canvas, view);
            }
        }
    }
    if (found) {
        return found;
    }
    // Reached when no visited graphic belongs to the object, as with a plain world sprite. The
    // point is not checked against the screen bounds, and without a camera there is no answer.
    if (Camera* cam = mainCamera()) {
        const Vec3 s = cam->WorldToScreenPoint(object.transform().position());
        return Vec2{s.x, s.y};
    }
    return std::nullopt;
}

}  // namespace engine
