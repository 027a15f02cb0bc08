/*
 * Passes each call on to the current Graphics object and keeps no copy, so a getter reads the
 * present value and a setter stores its number as given.
 */
#include "engine/Screen.h"

#include "engine/Graphics.h"

namespace engine {

int Screen::width() {
    return Graphics::Current().screenWidth();
}

int Screen::height() {
    return Graphics::Current().screenHeight();
}

int Screen::targetFrameRate() {
    return Graphics::Current().targetFrameRate;
}

void Screen::SetTargetFrameRate(int framesPerSecond) {
    Graphics::Current().targetFrameRate = framesPerSecond;
}

void Screen::SetVSyncCount(int count) {
    Graphics::Current().vSyncCount = count;
}

}  // namespace engine
