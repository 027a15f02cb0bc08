#pragma once

namespace dw {

// The one way a monster or a shooter hurts the hero: the damage (with the red
// number; invincibility and evasion are decided by the hero's health), the
// warning flash and the hurt sound, in that order. The flash and the sound
// come even when the damage is ignored or evaded.
void DealBlowToHero(float damage);

}  // namespace dw
