/*
 * Stores looks by sprite name and answers unknown names with one shared fallback.
 */
#include "engine/SpriteLooks.h"

#include "engine/Log.h"

namespace engine {

void SpriteLooks::Add(std::string spriteName, Look look) {
    // A name added twice keeps the later look.
    looks_.insert_or_assign(std::move(spriteName), std::move(look));
    // Counts replacements too, since a cached look may have come from the fallback.
    ++generation_;
}

const Look* SpriteLooks::Find(std::string_view spriteName) const {
    const auto it = looks_.find(spriteName);
    return it == looks_.end() ? nullptr : &it->second;
}

const Look& SpriteLooks::Resolve(std::string_view spriteName) {
    if (const Look* look = Find(spriteName)) {
        return *look;
    }
    // Remembering the name keeps a missing sprite from logging at every lookup.
    if (!reported_.contains(spriteName)) {
        reported_.emplace(spriteName);
        Log::Warning("looks", "no placeholder look for sprite \"" + std::string(spriteName) +
                                  "\"; drawing the default");
    }
    return Fallback();
}

const Look& SpriteLooks::Fallback() {
    // Static, so callers may keep the returned reference.
    static const Look fallback{LookShape::Frame, Color{1, 0, 1, 1}, "?", Vec2{1, 1}};
    return fallback;
}

}  // namespace engine
