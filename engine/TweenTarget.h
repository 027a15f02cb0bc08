#pragma once

#include <memory>

namespace engine {

class Component;
class GameObject;
class Transform;

// What a tween animates, as far as the tween system cares: an identity to
// find and kill the tweens of one target by, and the weak life of the object
// that owns it. Once that life has ended the tween dies silently, before it
// touches the target again, so its accessors may hold plain pointers into
// the owner. A transform, a sprite, an image and a label are each their own
// target, even on one object.
struct TweenTarget {
    const void* id = nullptr;
    std::weak_ptr<void> life;
    bool owned = false;  // a life was given: its end kills the tween

    // The transform's identity; the life of its object.
    static TweenTarget Of(Transform& transform);
    // The component's identity (its most derived object) and its own life.
    static TweenTarget Of(Component& component);
    static TweenTarget Of(GameObject& object);
    // An identity for something the engine does not own (a plain value);
    // such a tween lives until it completes or is killed.
    static TweenTarget Unowned(const void* id) { return {id, {}, false}; }

    bool Expired() const { return owned && life.expired(); }
};

}  // namespace engine
