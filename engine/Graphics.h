#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/EngineSystem.h"
#include "engine/Math.h"
#include "engine/RenderView.h"
#include "engine/SpriteLooks.h"
#include "engine/WorldPose.h"

namespace engine {

class Camera;
class Canvas;
class DrawList;
class GameObject;
class Renderer;
class Runtime;

// What the runtime shows: the logical screen, the cameras, renderers and
// canvases that are active, the placeholder looks, and the draw list and
// touch hit test built from them. Building the draw list is asked for by
// the window only; a headless run never builds one.
class Graphics : public EngineSystem {
public:
    // The phone's portrait canvas, which the window letterboxes.
    static constexpr int kLogicalWidth = 1242;
    static constexpr int kLogicalHeight = 2208;

    explicit Graphics(Runtime& runtime);
    ~Graphics() override;
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    // The runtime's graphics; the first use installs them together with the
    // input event system.
    static Graphics& Of(Runtime& runtime);
    static Graphics& Current();

    Runtime& runtime() const { return runtime_; }

    // The screen in pixels, as the game sees it (the logical screen).
    int screenWidth() const { return width_; }
    int screenHeight() const { return height_; }
    void SetScreenSize(int width, int height);

    // The game's frame settings, honoured by the window.
    int targetFrameRate = 60;
    int vSyncCount = 0;

    SpriteLooks& looks() { return looks_; }

    Camera* mainCamera() const;
    // Active and enabled cameras, in no particular order.
    const std::vector<Camera*>& cameras() const { return cameras_; }

    // Fills `out` with this frame's drawing.
    void BuildDrawList(DrawList& out);

    struct Hit {
        GameObject* object = nullptr;
        Camera* camera = nullptr;  // nullptr: an overlay canvas took it
    };
    // The topmost element that takes touches at a screen point: UI graphics
    // with raycastTarget, and world sprites of objects with a pointer
    // handler whose layer is in the camera's event mask. Overlay canvases
    // come first, then cameras from the highest depth, each by sorting
    // layer and order from the top.
    std::optional<Hit> Raycast(Vec2 screenPoint);
    // Where the object shows on the screen: the centre of its UI graphic (or
    // of the first one below it), else of its world position through the
    // main camera. Used to aim scripted taps.
    std::optional<Vec2> ScreenPointOf(GameObject& object);

    // The sorting-layer index of a name (the runtime's layer names). An
    // unknown name is logged once and gives 0.
    int SortingLayerIndex(std::string_view name);

    // Bookkeeping, from the components' enable and disable hooks.
    void Register(Renderer& r);
    void Unregister(Renderer& r);
    void Register(Camera& c);
    void Unregister(Camera& c);
    void Register(Canvas& c);
    void Unregister(Canvas& c);

private:
    struct Unit {
        int layer = 0;
        int order = 0;
        float z = 0;
        std::uint64_t sequence = 0;
        std::uint64_t registration = 0;
        Renderer* renderer = nullptr;
        Canvas* canvas = nullptr;
        WorldPose pose;
    };
    void PrepareFrame();
    void CollectCameraUnits(const Camera& camera, std::vector<Unit>& out);
    void CollectOverlayUnits(std::vector<Unit>& out);
    static void SortUnits(std::vector<Unit>& units);
    template <class T>
    static void RemoveAt(std::vector<T*>& list, T& item);
    std::vector<Camera*> CamerasByDepth() const;

    Runtime& runtime_;
    int width_ = kLogicalWidth;
    int height_ = kLogicalHeight;
    SpriteLooks looks_;
    std::vector<Renderer*> renderers_;
    std::vector<Camera*> cameras_;
    std::vector<Canvas*> canvases_;
    std::vector<Unit> units_;  // scratch, kept for its capacity
    std::uint64_t nextRegistration_ = 1;
    std::unordered_set<std::string> reportedLayers_;
    // The last name SortingLayerIndex found, under the layer names version
    // it was found in: most renderers ask for the same layer in a row.
    std::string lastLayerName_;
    int lastLayerIndex_ = 0;
    std::uint32_t lastLayerVersion_ = 0;
};

}  // namespace engine
