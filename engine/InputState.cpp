/*
 * Folds a frame's input events into held state and one-frame edges. BeginFrame has to run before
 * the frame's first Apply, as it clears the edges while held keys, the held pointer and its
 * position carry over. Apply may then run many times, and the queries read the accumulated result.
 */
#include "engine/InputState.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

// The four-iterator std::equal also compares lengths, so "W" does not match a longer name. The
// casts matter because std::tolower is undefined for negative char values.
bool SameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

bool InputState::Contains(const std::vector<std::string>& list, std::string_view name) {
    return std::any_of(list.begin(), list.end(),
                       [name](const std::string& k) { return SameName(k, name); });
}

void InputState::BeginFrame() {
    pointerDown_ = false;
    pointerUp_ = false;
    down_.clear();
    up_.clear();
}

void InputState::Apply(const InputEvent& e) {
    switch (e.kind) {
        case InputEvent::Kind::PointerDown:
            pointer_ = e.position;
            pointerHeld_ = true;
            // Edges add up within a frame: a press and release between two BeginFrame calls leaves
            // both edges true and the pointer not held, so a quick tap is still seen.
            pointerDown_ = true;
            break;
        case InputEvent::Kind::PointerMove:
            pointer_ = e.position;
            break;
        case InputEvent::Kind::PointerUp:
            pointer_ = e.position;
            pointerHeld_ = false;
            pointerUp_ = true;
            break;
        case InputEvent::Kind::KeyDown:
            // Key repeat reports a held key again; it went down only once.
            if (!Contains(held_, e.key)) {
                held_.push_back(e.key);
                down_.push_back(e.key);
            }
            break;
        case InputEvent::Kind::KeyUp:
            // A release counts only for a key known to be held, so a stray KeyUp yields no up
            // edge.
            if (Contains(held_, e.key)) {
                std::erase_if(held_, [&e](const std::string& k) { return SameName(k, e.key); });
                up_.push_back(e.key);
            }
            break;
    }
}

bool InputState::GetKey(std::string_view name) const {
    return Contains(held_, name);
}

bool InputState::GetKeyDown(std::string_view name) const {
    return Contains(down_, name);
}

bool InputState::GetKeyUp(std::string_view name) const {
    return Contains(up_, name);
}

Vec2 InputState::virtualStick() const {
    auto held = [this](std::string_view a, std::string_view b) { return GetKey(a) || GetKey(b); };
    // Either key of a pair is enough, and holding both counts once. Right with A gives 1 - 1 = 0.
    const float x = (held("Right", "D") ? 1.0f : 0.0f) - (held("Left", "A") ? 1.0f : 0.0f);
    const float y = (held("Up", "W") ? 1.0f : 0.0f) - (held("Down", "S") ? 1.0f : 0.0f);
    // A diagonal such as (1, 1) has length 1.414; scaling both axes by 0.7071 brings it back to 1.
    if (x != 0 && y != 0) {
        constexpr float kHalfRoot2 = 0.70710678f;
        return {x * kHalfRoot2, y * kHalfRoot2};
    }
    return {x, y};
}

bool InputState::virtualStickHeld() const {
    const Vec2 s = virtualStick();
    return s.x != 0 || s.y != 0;
}

}  // namespace engine
