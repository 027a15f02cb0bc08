#pragma once

#include <vector>

#include "engine/DrawList.h"
#include "engine/Letterbox.h"
#include "platform/SdlFonts.h"
#include "platform/SdlHandles.h"
#include "platform/TextCache.h"

namespace platform {

// Draws a frame's draw list into the window: the logical screen
// letterboxed with black bars, shapes as batched triangles, texts from the
// text cache. Items are drawn strictly in list order.
class SdlDrawer {
public:
    SdlDrawer(SDL_Renderer* renderer, SdlFonts& fonts);

    void Draw(const engine::DrawList& list, const engine::Letterbox& box);

private:
    struct Frame;
    void Shape(const engine::DrawItem& item);
    void Text(const engine::DrawList& list, const engine::DrawItem& item);
    void Label(const engine::DrawList& list, const engine::DrawItem& item);
    void Clear(const engine::DrawItem& item);
    void SetClip(const engine::Rect& screenClip);
    void Flush();
    // A filled polygon (fan from its first point), in screen pixels.
    void Polygon(const std::vector<engine::Vec2>& points, SDL_Color color);
    void Quad(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, engine::Vec2 d, SDL_Color color);

    SDL_Renderer* renderer_;
    SdlFonts& fonts_;
    TextCache texts_;
    engine::Letterbox box_;
    SDL_Rect clip_{0, 0, 0, 0};
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<engine::Vec2> scratch_;
    std::vector<engine::Vec2> outline_;
};

}  // namespace platform
