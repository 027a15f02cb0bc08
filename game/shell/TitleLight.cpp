/*
 * Blinks the light's sprite through SpriteBlink, 1.9 s a round.
 */
#include "game/shell/TitleLight.h"

#include "game/shell/SpriteBlink.h"

namespace dw {

void TitleLight::Awake() {
    SpriteBlink::Start(sr.Get(), {0, 1}, {1, 0.9f});
}

}  // namespace dw
