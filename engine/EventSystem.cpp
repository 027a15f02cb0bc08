/*
 * Queues input events and, once a frame, applies each to the input state and routes pointer events
 * to handlers on game objects. A press picks two targets by walking up from the raycast hit, one
 * for press and click and one for dragging, and both are kept until release. Later moves and the
 * release use those stored targets, so a drag goes on outside the object where it began. The
 * script commands feed the same queue, so scripted input takes the same path as any other queued
 * input.
 */
#include "engine/EventSystem.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Graphics.h"
#include "engine/Runtime.h"
#include "engine/ScriptDriver.h"

namespace engine {
namespace {

// Ignores components that are being destroyed or are inactive, the same filter Send uses, so an
// object found here has a component that would receive the event. With anyKind set, kind is not
// looked at.
bool HasHandler(const GameObject& o, PointerEventKind kind, bool anyKind) {
    for (const auto& c : o.components()) {
        if (c->destroyRequested() || !c->isActiveAndEnabled()) {
            continue;
        }
        if (const auto* h = dynamic_cast<const PointerHandler*>(c.get())) {
            if (anyKind || h->TakesPointerEvent(kind)) {
                return true;
            }
        }
    }
    return false;
}

GameObject* ParentOf(const GameObject& o) {
    const Transform* p = o.transform().parent();
    return p ? &p->gameObject() : nullptr;
}

// A pixel position: finite, or the line is refused.
std::optional<float> Number(const std::string& s) {
    return ScriptDriver::ParseCoordinate(s);
}

}  // namespace

EventSystem::EventSystem(Runtime& runtime) : runtime_(runtime) {}

EventSystem& EventSystem::Of(Runtime& runtime) {
    if (EventSystem* e = runtime.GetSystem<EventSystem>()) {
        return *e;
    }
    EventSystem& e = runtime.AddSystem(std::make_unique<EventSystem>(runtime));
    Graphics::Of(runtime);
    return e;
}

void EventSystem::Queue(InputEvent e) {
    queue_.push_back(std::move(e));
}

GameObject* EventSystem::HandlerObject(GameObject* from, PointerEventKind kind) {
    for (GameObject* o = from; o; o = ParentOf(*o)) {
        if (HasHandler(*o, kind, false)) {
            return o;
        }
    }
    return nullptr;
}

bool EventSystem::TakesTouches(GameObject& object) {
    for (GameObject* o = &object; o; o = ParentOf(*o)) {
        // The kind passed is irrelevant because anyKind is true.
        if (HasHandler(*o, PointerEventKind::Down, true)) {
            return true;
        }
    }
    return false;
}

void EventSystem::InputPhase() {
    input_.BeginFrame();
    // Taking the whole queue first means an event queued by a handler during this loop waits for
    // the next frame and cannot disturb the iteration.
    auto events = std::move(queue_);
    queue_.clear();
    for (const InputEvent& e : events) {
        // The state is updated before routing, so a handler that reads input() finds this event
        // already applied.
        input_.Apply(e);
        Route(e);
    }
}

void EventSystem::Send(GameObject* target, PointerEventKind kind, const PointerEventData& data) {
    if (!target) {
        return;
    }
    // A copy: a handler may add or remove components.
    const auto components = target->components();
    for (const auto& c : components) {
        // Tested inside the loop because an earlier handler may have disabled or destroyed a later
        // component.
        if (c->destroyRequested() || !c->isActiveAndEnabled()) {
            continue;
        }
        auto* h = dynamic_cast<PointerHandler*>(c.get());
        if (!h || !h->TakesPointerEvent(kind)) {
            continue;
        }
        switch (kind) {
            case PointerEventKind::Down:
                h->OnPointerDown(data);
                break;
            case PointerEventKind::Up:
                h->OnPointerUp(data);
                break;
            case PointerEventKind::Click:
                h->OnPointerClick(data);
                break;
            case PointerEventKind::BeginDrag:
                h->OnBeginDrag(data);
                break;
            case PointerEventKind::Drag:
                h->OnDrag(data);
                break;
            case PointerEventKind::EndDrag:
                h->OnEndDrag(data);
                break;
        }
    }
}

void EventSystem::Route(const InputEvent& e) {
    using Kind = InputEvent::Kind;
    if (e.kind != Kind::PointerDown && e.kind != Kind::PointerMove && e.kind != Kind::PointerUp) {
        return;
    }
    PointerEventData data;
    data.position = e.position;
    data.pressPosition = pressPosition_;
    // Movement since the last pointer event, not since the press; lastPosition_ is updated only
    // after this is taken.
    data.delta = e.position - lastPosition_;
    data.pressed = press_.Get();

    if (e.kind == Kind::PointerDown) {
        if (pointerDown_) {
            return;  // a second down without an up: keep the first press
        }
        const auto hit = Graphics::Of(runtime_).Raycast(e.position);
        GameObject* hitObject = hit ? hit->object : nullptr;
        // A handler of Down anywhere up the chain wins over a nearer one that takes only Click.
        // The fallback still records a click-only object, so the release can click it.
        GameObject* press = HandlerObject(hitObject, PointerEventKind::Down);
        if (!press) {
            press = HandlerObject(hitObject, PointerEventKind::Click);
        }
        // Looked up separately from the press target: on a button inside a scroll view, press is
        // the button and drag the scroll view.
        GameObject* drag = HandlerObject(hitObject, PointerEventKind::BeginDrag);
        pointerDown_ = true;
        dragging_ = false;
        eligibleForClick_ = true;
        pressPosition_ = e.position;
        lastPosition_ = e.position;
        press_ = press ? press->ref() : Ref<GameObject>();
        drag_ = drag ? drag->ref() : Ref<GameObject>();
        // The data was filled from the previous press above, so its press fields are replaced
        // before anything is sent.
        data.pressPosition = e.position;
        data.delta = {};
        data.pressed = press;
        // A press target found through Click alone gets no Down.
        if (press && HasHandler(*press, PointerEventKind::Down, false)) {
            Send(press, PointerEventKind::Down, data);
        }
        return;
    }
    // With no press held, a move or a stray up only updates the last position.
    if (!pointerDown_) {
        lastPosition_ = e.position;
        return;
    }
    if (e.kind == Kind::PointerMove || e.kind == Kind::PointerUp) {
        if (GameObject* drag = drag_.Get()) {
            // Straight distance from the press point, not path length: pressing at (100, 100) and
            // moving to (106, 108) gives exactly 10 and starts the drag.
            if (!dragging_ && (e.position - pressPosition_).Length() >= kDragThreshold) {
                dragging_ = true;
                Send(drag, PointerEventKind::BeginDrag, data);
                // Dropping the press here means the later release sends this object neither a
                // second Up nor a Click. If one object handles both press and drag, it keeps the
                // press and may still be clicked.
                if (GameObject* press = press_.Get(); press && press != drag) {
                    Send(press, PointerEventKind::Up, data);
                    press_.Reset();
                    eligibleForClick_ = false;
                }
            }
            // The event that starts a drag also delivers its movement, so a first move of 12
            // pixels sends BeginDrag and then Drag with all 12. The target is fetched again
            // because the BeginDrag handler may have changed it.
            if (dragging_ && (data.delta.x != 0 || data.delta.y != 0)) {
                Send(drag_.Get(), PointerEventKind::Drag, data);
            }
        }
        lastPosition_ = e.position;
    }
    if (e.kind != Kind::PointerUp) {
        return;
    }
    // The release has already passed through the drag step, so a far release without any move can
    // begin and end a drag in one event. The press is read again because that step may have
    // cleared it.
    GameObject* press = press_.Get();
    data.pressed = press;
    Send(press, PointerEventKind::Up, data);
    if (press && eligibleForClick_) {
        // A click needs the release point to resolve to the pressed object as its click handler.
        // Releasing over another child of the same button still counts, if that child has no click
        // handler of its own. The raycast follows Up, so changes made by that handler count.
        const auto hit = Graphics::Of(runtime_).Raycast(e.position);
        if (HandlerObject(hit ? hit->object : nullptr, PointerEventKind::Click) == press) {
            Send(press, PointerEventKind::Click, data);
        }
    }
    // EndDrag comes last, after Up and any Click, and is sent only if the threshold was passed.
    if (dragging_) {
        Send(drag_.Get(), PointerEventKind::EndDrag, data);
    }
    pointerDown_ = false;
    dragging_ = false;
    eligibleForClick_ = false;
    press_.Reset();
    drag_.Reset();
}

void EventSystem::AddScriptCommands(ScriptDriver& driver) {
    // Positions are pixels of the logical screen; `pointer up` releases
    // where the pointer is.
    driver.AddCommand("pointer",
                      [this](const std::vector<std::string>& a) -> std::optional<std::string> {
                          if (a.size() == 1 && a[0] == "up") {
                              PointerUp(input_.pointerPosition());
                              return std::nullopt;
                          }
                          if (a.size() == 3 && a[0] == "up" && Number(a[1]) && Number(a[2])) {
                              PointerUp({*Number(a[1]), *Number(a[2])});
                              return std::nullopt;
                          }
                          // A wrong argument count leaves both values empty, so the check below
                          // refuses the line before reading a[0], which may not exist.
                          const auto x = a.size() == 3 ? Number(a[1]) : std::nullopt;
                          const auto y = a.size() == 3 ? Number(a[2]) : std::nullopt;
                          if (!x || !y || (a[0] != "down" && a[0] != "move")) {
                              return "pointer takes down X Y, move X Y or up";
                          }
                          if (a[0] == "down") {
                              PointerDown({*x, *y});
                          } else {
                              PointerMove({*x, *y});
                          }
                          return std::nullopt;
                      });
    // A press and a release a frame apart on the first active object of that
    // name, or on the first active, interactable button bound to it.
    driver.AddCommand(
        "tap", [this](const std::vector<std::string>& a) -> std::optional<std::string> {
            std::optional<Vec2> point;
            // Two numbers are a point and a single argument is a name; two words that are not both
            // numbers are refused.
            if (a.size() == 2 && Number(a[0]) && Number(a[1])) {
                point = Vec2{*Number(a[0]), *Number(a[1])};
            } else if (a.size() != 1) {
                return "tap takes an object name, Class::Method, or X Y";
            }
            // An object of that name wins over a button binding, which is searched only when no
            // object is found. With a point neither search runs.
            GameObject* target = point ? nullptr : runtime_.Find(a[0]);
            if (!target) {
                for (Button* b :
                     point ? std::vector<Button*>{} : runtime_.FindObjectsOfType<Button>()) {
                    if (b->isActiveAndEnabled() && b->interactable() &&
                        b->onClick.HasBinding(a[0])) {
                        target = &b->gameObject();
                        break;
                    }
                }
            }
            if (!point && !target) {
                return "nothing active to tap named " + a[0];
            }
            if (!point) {
                point = Graphics::Of(runtime_).ScreenPointOf(*target);
            }
            if (!point) {
                return a[0] + " is not on the screen";
            }
            // Each event is queued and then delivered by the Tick after it, so a tap advances the
            // game by two frames and press handlers run a full frame before the release.
            PointerDown(*point);
            runtime_.Tick(ScriptDriver::kFrameSeconds);
            PointerUp(*point);
            runtime_.Tick(ScriptDriver::kFrameSeconds);
            return std::nullopt;
        });
    driver.AddCommand("key",
                      [this](const std::vector<std::string>& a) -> std::optional<std::string> {
                          // Also accepted: key down|up NAME.
                          const bool stateFirst = a.size() == 2 && (a[0] == "down" || a[0] == "up");
                          // "key down Space" and "key Space down" give the same state and name.
                          // Any other argument count leaves the state empty, which the next check
                          // refuses.
                          const std::string& state = stateFirst ? a[0] : a.size() == 2 ? a[1] : "";
                          const std::string& name = stateFirst ? a[1] : a.size() == 2 ? a[0] : "";
                          if (state != "down" && state != "up") {
                              return "key takes NAME down|up";
                          }
                          if (state == "down") {
                              KeyDown(name);
                          } else {
                              KeyUp(name);
                          }
                          return std::nullopt;
                      });
}

}  // namespace engine
