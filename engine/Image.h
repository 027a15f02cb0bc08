#pragma once

#include <cstdint>
#include <string>

#include "engine/Graphic.h"

namespace engine {

struct Look;

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical };

// A UI picture: a sprite by name (drawn as its placeholder look) or, with
// no sprite, a plain rectangle of its colour.
class Image : public Graphic {
public:
    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string name);

    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // 0: fills from the left (or bottom); 1: from the right (or top).
    int fillOrigin = 0;
    // Share of the picture shown when Filled, 0..1.
    float fillAmount = 1;

    void AppendDraw(const RenderView& view, DrawList& out) override;

private:
    std::string sprite_;
    const Look* look_ = nullptr;
    std::uint64_t lookGeneration_ = 0;
};

}  // namespace engine
