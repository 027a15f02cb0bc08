#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/DrawList.h"
#include "engine/Math.h"

namespace engine {

// How a sprite without art is drawn: an outline, a colour and a short label.
struct Look {
    LookShape shape = LookShape::Rect;
    Color color = Color::white();
    std::string label;
    // The sprite's natural size in world units (what a plain sprite
    // renderer draws at scale 1).
    Vec2 size{1, 1};
};

// The table of placeholder looks by sprite name, filled once by content.
// Renderers ask it when their sprite changes, not every frame.
class SpriteLooks {
public:
    void Add(std::string spriteName, Look look);
    // The look of that name, or nullptr.
    const Look* Find(std::string_view spriteName) const;
    // The look to draw: a known one, or the fallback for an unknown name,
    // which is logged once per name on the "looks" channel.
    const Look& Resolve(std::string_view spriteName);
    // Loud on purpose: magenta, framed, marked "?".
    static const Look& Fallback();

    std::size_t size() const { return looks_.size(); }
    // Changes whenever a look is added, so cached lookups know to refresh.
    std::uint64_t generation() const { return generation_; }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    std::unordered_map<std::string, Look, Hash, std::equal_to<>> looks_;
    std::unordered_set<std::string, Hash, std::equal_to<>> reported_;
    std::uint64_t generation_ = 1;
};

}  // namespace engine
