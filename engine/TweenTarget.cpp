/*
 * Fills in a tween's target from a live object, taking its address and its life.
 */
#include "engine/TweenTarget.h"

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace engine {

TweenTarget TweenTarget::Of(Transform& transform) {
    return {&transform, transform.gameObject().ref().life(), true};
}

TweenTarget TweenTarget::Of(Component& component) {
    // The cast gives one address whichever base class the reference was made through.
    return {dynamic_cast<const void*>(&component), component.ref().life(), true};
}

TweenTarget TweenTarget::Of(GameObject& object) {
    return {&object, object.ref().life(), true};
}

}  // namespace engine
