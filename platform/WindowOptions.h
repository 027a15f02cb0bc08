#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace platform {

// How the desktop window runs, from the command line:
//   --window WxH       initial window size in pixels (default 540x960)
//   --screen WxH       the logical screen the game sees (default 1242x2208)
//   --frames N         stop after N frames (0: run until the window closes)
//   --screenshot FILE  write the last frame as a PNG picture and stop
//                      (after --frames frames, 30 if not given)
struct WindowOptions {
    std::string title = "Dunewarden";
    int width = 540;
    int height = 960;
    int screenWidth = 0;  // 0: keep the runtime's
    int screenHeight = 0;
    int frames = 0;
    std::string screenshot;

    // Reads the option at argv[i] and its value, leaving i on the last word
    // it used. Returns false when argv[i] is not a window option; a bad
    // value sets `error`.
    bool Consume(std::span<const char* const> argv, std::size_t& i, std::string& error);
    // One line an option (two for --screenshot), for the program's help.
    static std::string_view Usage();
};

}  // namespace platform
