#pragma once

#include "engine/Math.h"

namespace engine {

class GameObject;

enum class PointerEventKind { Down, Up, Click, BeginDrag, Drag, EndDrag };

struct PointerEventData {
    Vec2 position;                  // screen pixels, origin at the bottom-left
    Vec2 pressPosition;             // where the pointer went down
    Vec2 delta;                     // since the previous event of this press
    GameObject* pressed = nullptr;  // the object that took the press, if any
};

// Implemented by components that take pointer events (buttons, event
// triggers, scroll views, the game's own press handlers). A touch goes to
// the topmost element that takes touches; each event then goes to the
// first object, from that element up through its parents, with an active
// and enabled component that takes that kind of event, and to every such
// component of that object.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    // Events a handler does not take travel on to the parents.
    virtual bool TakesPointerEvent(PointerEventKind kind) const {
        return kind == PointerEventKind::Down || kind == PointerEventKind::Up ||
               kind == PointerEventKind::Click;
    }
    virtual void OnPointerDown(const PointerEventData& e) { (void)e; }
    // Goes to the object that took the down, wherever the pointer is.
    virtual void OnPointerUp(const PointerEventData& e) { (void)e; }
    // On release over the object that took the down, unless a drag began.
    virtual void OnPointerClick(const PointerEventData& e) { (void)e; }
    virtual void OnBeginDrag(const PointerEventData& e) { (void)e; }
    virtual void OnDrag(const PointerEventData& e) { (void)e; }
    virtual void OnEndDrag(const PointerEventData& e) { (void)e; }
};

}  // namespace engine
