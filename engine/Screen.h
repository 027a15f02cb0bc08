#pragma once

namespace engine {

// Static access to the current runtime's screen: the logical portrait
// screen in pixels (what the game lays itself out for; the window scales it
// to fit), and the game's frame settings.
class Screen {
public:
    static int width();
    static int height();
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    static void SetVSyncCount(int count);
};

}  // namespace engine
