/*
 * Turns a dig at a grid cell into a hit on whatever stands there. An empty cell or one off the map
 * returns false before any sound or dust. Otherwise the sound plays for any occupant, the dust
 * only for soil, and the hit carries the hero's strength.
 */
#include "game/hero/Shovels.h"

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "game/hero/PlayerStrength.h"
#include "game/shell/GameEsmPlayer.h"
#include "game/world/UnitObject.h"

namespace dw {

void Shovels::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
}

bool Shovels::Dig(GameTag::Direction dir, Position targetPosition) {
    const int x = targetPosition.xIdx;
    const int y = targetPosition.yIdx;
    if (x < 0 || y < 0 || x >= mapWidth() || y >= mapHeight() || !unitList.Contains(y, x)) {
        return false;
    }
    engine::GameObject* target = unitList.At(y, x).Get();
    if (!target) {
        return false;
    }
    if (GameEsmPlayer* sounds = GameEsmPlayer::instance.Get()) {
        sounds->DoShovelSounds();
    }
    if (target->CompareTag(GameTag::Name(GameTag::InGameObjectType::Soil))) {
        // A negative direction would become a huge unsigned index, so the one comparison below
        // covers both ends.
        const auto index = static_cast<std::size_t>(dir);
        if (index < digEffects.size()) {
            if (engine::ParticleSystem* dust = digEffects[index].Get()) {
                dust->gameObject().SetActive(true);
                dust->Play();
            }
        }
    }
    UnitObject* unit = target->GetComponent<UnitObject>();
    if (!unit) {
        return false;
    }
    // Without a PlayerStrength the hit still goes through, with strength 0 and not critical.
    const PlayerStrength* strength = PlayerStrength::instance.Get();
    return unit->Hit(strength ? strength->strength() : 0.0f, strength && strength->isCritical,
                     false, false);
}

}  // namespace dw
