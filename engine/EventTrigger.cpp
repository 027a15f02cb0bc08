/*
 * Passes each of the three pointer callbacks on to its matching event; the pointer data goes no
 * further.
 */
#include "engine/EventTrigger.h"

namespace engine {

void EventTrigger::OnPointerDown(const PointerEventData& e) {
    (void)e;
    pointerDown.Invoke();
}

void EventTrigger::OnPointerUp(const PointerEventData& e) {
    (void)e;
    pointerUp.Invoke();
}

void EventTrigger::OnPointerClick(const PointerEventData& e) {
    (void)e;
    pointerClick.Invoke();
}

}  // namespace engine
