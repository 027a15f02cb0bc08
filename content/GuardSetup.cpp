/*
 * Registers the guards' animator controllers and binds the attack-sound methods of the four guards
 * whose clips raise that event.
 */
#include "content/GuardSetup.h"

#include "content/GuardClips.h"
#include "engine/AnimatorSystem.h"
#include "engine/Bindings.h"
#include "engine/Runtime.h"
#include "game/monsters/GolemObject.h"
#include "game/monsters/ScorpionObject.h"
#include "game/monsters/SekhmetObject.h"
#include "game/monsters/SetObject.h"

namespace dw {

void InstallGuards(engine::Runtime& runtime) {
    RegisterGuardClips(engine::AnimatorSystem::Of(runtime));
    engine::Bindings& bindings = runtime.bindings();
    // One name stands for all four, since they are bound together; a repeated call stops here,
    // after registering the controllers again. A new binding belongs below this check.
    if (bindings.Has("GolemObject::DoAttackSound")) {
        return;
    }
    bindings.Bind("GolemObject::DoAttackSound", &GolemObject::DoAttackSound);
    bindings.Bind("ScorpionObject::DoAttackSound", &ScorpionObject::DoAttackSound);
    bindings.Bind("SetObject::DoAttackSound", &SetObject::DoAttackSound);
    bindings.Bind("SekhmetObject::DoAttackSound", &SekhmetObject::DoAttackSound);
}

}  // namespace dw
