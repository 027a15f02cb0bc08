/*
 * Passes its sprite to SpriteBlink at creation; one round lasts 3 s.
 */
#include "game/shell/PyramidEnteranceEffect.h"

#include "game/shell/SpriteBlink.h"

namespace dw {

void PyramidEnteranceEffect::Awake() {
    SpriteBlink::Start(sr.Get(), {0.15f, 1}, {1, 2});
}

}  // namespace dw
