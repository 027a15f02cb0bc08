#pragma once

#include <string>

#include "platform/SdlFonts.h"
#include "platform/SdlHandles.h"
#include "platform/Window.h"
#include "platform/WindowOptions.h"

namespace engine {
class Runtime;
}  // namespace engine

namespace platform {

// The desktop window: a resizable window showing the logical portrait
// screen letterboxed, the mouse and keyboard fed to the engine's input,
// one engine frame per window frame at the game's frame rate (60 unless it
// asks otherwise; vertical sync only if it asks). Closing the window ends
// the run.
class SdlApp {
public:
    explicit SdlApp(engine::Runtime& runtime, WindowOptions options);
    ~SdlApp();
    SdlApp(const SdlApp&) = delete;
    SdlApp& operator=(const SdlApp&) = delete;

    // Runs until the window closes (or the frames asked for are done).
    // Returns the process exit code.
    int Run();

private:
    bool Open();
    // Returns false once the window was closed.
    bool Pump();
    bool SaveScreenshot();
    void UpdateTitle();

    engine::Runtime& runtime_;
    WindowOptions options_;
    bool videoStarted_ = false;
    SdlWindowPtr window_;
    SdlRendererPtr renderer_;
    std::string shownScene_;
};

}  // namespace platform
