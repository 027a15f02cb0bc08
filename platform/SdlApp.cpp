/*
 * Runs the game in an SDL window. RunWindow installs the sound backend and calls SdlApp::Run,
 * which opens the window and renderer and then loops: take the input, tick the runtime, build the
 * draw list, draw, present, wait out the frame. Input and drawing fit the game screen into the
 * renderer's output through the same Letterbox, so a click lands on what is drawn there. The loop
 * ends when the window closes or when a set number of frames is done, the last of which can be
 * saved as a screenshot.
 */
#include "platform/SdlApp.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/Audio.h"
#include "engine/DrawList.h"
#include "engine/EventSystem.h"
#include "engine/Graphics.h"
#include "engine/Letterbox.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "platform/PngImage.h"
#include "platform/SdlAudioBackend.h"
#include "platform/SdlDrawer.h"
#include "platform/Window.h"

namespace platform {
namespace {

constexpr int kDefaultFrameRate = 60;
constexpr int kScreenshotFrames = 30;

}  // namespace

SdlApp::SdlApp(engine::Runtime& runtime, WindowOptions options)
    : runtime_(runtime), options_(std::move(options)) {
    // The screenshot is taken on the last frame, so a run without a frame limit gets one here;
    // otherwise it would go on until the window closes and save nothing.
    if (!options_.screenshot.empty() && options_.frames == 0) {
        options_.frames = kScreenshotFrames;
    }
}

SdlApp::~SdlApp() {
    // The renderer goes before the window it draws in, and both before the video subsystem. The
    // flag pairs the quit with an init that succeeded.
    renderer_.reset();
    window_.reset();
    if (videoStarted_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

bool SdlApp::Open() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        engine::Log::Error("window", std::string("cannot start SDL video: ") + SDL_GetError());
        return false;
    }
    // Set at once, so the destructor also undoes the init when the window or renderer fails below.
    videoStarted_ = true;
    window_.reset(SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                   SDL_WINDOWPOS_CENTERED, options_.width, options_.height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) {
        engine::Log::Error("window", std::string("cannot open a window: ") + SDL_GetError());
        return false;
    }
    // Read once, when the renderer is made; a later change of vSyncCount does not reach this
    // renderer.
    const bool vsync = engine::Graphics::Of(runtime_).vSyncCount > 0;
    Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, flags));
    if (!renderer_) {
        // No GPU (Xvfb, remote sessions): the software renderer draws the same.
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (!renderer_) {
        engine::Log::Error("window", std::string("cannot draw in the window: ") + SDL_GetError());
        return false;
    }
    return true;
}

void SdlApp::UpdateTitle() {
    const std::string& scene = runtime_.activeScene().name;
    // Called on each frame; the remembered name limits the SDL call to frames where the scene has
    // changed.
    if (scene == shownScene_) {
        return;
    }
    shownScene_ = scene;
    const std::string title = scene.empty() ? options_.title : options_.title + " - " + scene;
    SDL_SetWindowTitle(window_.get(), title.c_str());
}

bool SdlApp::Pump() {
    engine::EventSystem& input = engine::EventSystem::Of(runtime_);
    engine::Graphics& graphics = engine::Graphics::Of(runtime_);
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(window_.get(), &ww, &wh);
    SDL_GetRendererOutputSize(renderer_.get(), &ow, &oh);
    // Mouse positions come in window units, while the letterbox works in output pixels, and the
    // two differ on high-DPI screens. A window 800 wide with 1600 pixels of output gives sx = 2,
    // so x = 100 becomes 200 before the letterbox maps it. A window size of 0 falls back to a
    // factor of 1, avoiding a division by zero.
    const float sx = ww > 0 ? static_cast<float>(ow) / static_cast<float>(ww) : 1;
    const float sy = wh > 0 ? static_cast<float>(oh) / static_cast<float>(wh) : 1;
    const auto box =
        engine::Letterbox::Fit(graphics.screenWidth(), graphics.screenHeight(), ow, oh);
    auto toScreen = [&](int x, int y) {
        return box.WindowToScreen({static_cast<float>(x) * sx, static_cast<float>(y) * sy});
    };
    SDL_Event e;
    bool open = true;
    // A quit is just noted and the queue still drained; Run then leaves before the next tick.
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                open = false;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
                    open = false;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT) {
                    input.PointerDown(toScreen(e.button.x, e.button.y));
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT) {
                    input.PointerUp(toScreen(e.button.x, e.button.y));
                }
                break;
            case SDL_MOUSEMOTION:
                input.PointerMove(toScreen(e.motion.x, e.motion.y));
                break;
            case SDL_KEYDOWN:
                // A held key sends repeated key-down events; dropping them gives one KeyDown per
                // press.
                if (!e.key.repeat) {
                    input.KeyDown(SDL_GetKeyName(e.key.keysym.sym));
                }
                break;
            case SDL_KEYUP:
                input.KeyUp(SDL_GetKeyName(e.key.keysym.sym));
                break;
            default:
                break;
        }
    }
    return open;
}

// Reads back the frame just drawn, so it must run before SDL_RenderPresent, after which the back
// buffer's content is undefined. The picture has the output's size in pixels, not the game
// screen's.
bool SdlApp::SaveScreenshot() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    // ABGR8888 is R, G, B, A in memory on the little-endian machines we run on.
    if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ABGR8888, pixels.data(),
                             w * 4) != 0) {
        engine::Log::Error("window", std::string("cannot read the frame: ") + SDL_GetError());
        return false;
    }
    if (!PngImage::Write(options_.screenshot, w, h, pixels)) {
        return false;
    }
    engine::Log::Info("window", "screenshot written to " + options_.screenshot);
    return true;
}

// Returns 0 when the window is closed or the set frames are done, 1 when opening or the screenshot
// fails.
int SdlApp::Run() {
    if (!Open()) {
        return 1;
    }
    engine::Graphics& graphics = engine::Graphics::Of(runtime_);
    // Both sides must be positive; otherwise the screen size in Graphics is left as it is.
    if (options_.screenWidth > 0 && options_.screenHeight > 0) {
        graphics.SetScreenSize(options_.screenWidth, options_.screenHeight);
    }
    SdlFonts fonts;
    SdlDrawer drawer(renderer_.get(), fonts);
    engine::DrawList list;
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    // The first tick has no measured frame behind it, so it gets a nominal 1/60 second.
    double delta = 1.0 / kDefaultFrameRate;
    for (int frame = 1;; ++frame) {
        const Uint64 frameStart = SDL_GetPerformanceCounter();
        if (!Pump()) {
            break;
        }
        runtime_.Tick(delta);
        UpdateTitle();
        graphics.BuildDrawList(list);
        int ow = 0, oh = 0;
        // Asked again after the tick and not kept between frames, as the window can be resized.
        SDL_GetRendererOutputSize(renderer_.get(), &ow, &oh);
        drawer.Draw(
            list, engine::Letterbox::Fit(graphics.screenWidth(), graphics.screenHeight(), ow, oh));
        // Frames count from 1, so a limit of 30 ticks and draws exactly 30 times.
        if (options_.frames > 0 && frame >= options_.frames) {
            const bool ok = options_.screenshot.empty() || SaveScreenshot();
            SDL_RenderPresent(renderer_.get());
            return ok ? 0 : 1;
        }
        SDL_RenderPresent(renderer_.get());

        // Pace to the frame rate by sleeping, then measure the real frame.
        const int rate =
            graphics.targetFrameRate > 0 ? graphics.targetFrameRate : kDefaultFrameRate;
        const double budget = 1.0 / rate;
        // Counted from the start of the frame, so the work done above is part of the budget. A
        // frame that overran skips the wait, and the next one gets a full budget of its own.
        const Uint64 deadline = frameStart + static_cast<Uint64>(budget * frequency);
        for (Uint64 t = SDL_GetPerformanceCounter(); t < deadline;
             t = SDL_GetPerformanceCounter()) {
            const double ms = static_cast<double>(deadline - t) * 1000 / frequency;
            // Sleep while a whole millisecond is left; the rest is too short
            // for the scheduler to hit.
            if (ms > 1.5) {
                SDL_Delay(static_cast<Uint32>(ms - 1));
            }
        }
        // Measured from the same point of the previous frame, so delta covers work, present and
        // waiting, and the next Tick gets the time that really passed.
        const Uint64 now = SDL_GetPerformanceCounter();
        delta = static_cast<double>(now - last) / frequency;
        last = now;
    }
    return 0;
}

// Blocks until Run ends and passes on its exit code. The runtime is held by reference and must
// outlive the call.
int RunWindow(engine::Runtime& runtime, const WindowOptions& options) {
    // The window plays sound; headless runs keep the silent default.
    engine::Audio::Of(runtime).SetBackend(std::make_unique<SdlAudioBackend>());
    SdlApp app(runtime, options);
    return app.Run();
}

}  // namespace platform
