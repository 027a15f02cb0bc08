#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Graphic.h"

namespace engine {

struct Look;
class Texture2D;

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical };

// A UI picture: a texture the game wrote, a sprite by name (drawn as its
// placeholder look) or, with neither, a plain rectangle of its colour.
class Image : public Graphic {
public:
    // A picture the game wrote (shown in place of the sprite while set).
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture2D> texture) { texture_ = std::move(texture); }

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
    std::shared_ptr<Texture2D> texture_;
    const Look* look_ = nullptr;
    std::uint64_t lookGeneration_ = 0;
};

}  // namespace engine
