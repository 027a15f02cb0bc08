/*
 * Starts the sprite's endless blink when the mark awakes.
 */
#include "game/shell/NoticeMark.h"

#include "game/shell/SpriteBlink.h"

namespace dw {

void NoticeMark::Awake() {
    SpriteBlink::Start(sr.Get(), {0, 1}, {1, 0.9f});
}

}  // namespace dw
