#pragma once

#include <cstdint>
#include <unordered_map>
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
    // A game-written picture, uploaded when its pixels changed and scaled
    // with its own filter.
    void Picture(const engine::DrawItem& item);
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
    // Game-written pictures by texture id; one not drawn in a frame is
    // released at its end.
    struct Uploaded {
        SdlTexturePtr texture;
        std::uint64_t version = 0;
        bool drawn = false;
    };
    std::unordered_map<std::uint64_t, Uploaded> pictures_;
};

}  // namespace platform
