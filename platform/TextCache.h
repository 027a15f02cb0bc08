#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/DrawList.h"
#include "platform/SdlFonts.h"
#include "platform/SdlHandles.h"

namespace platform {

// Laid-out texts as textures, kept while they are drawn. A text is rendered
// in white (rich-text colours as they are), so the item's colour and its
// fades are applied when it is drawn and do not make new textures. The
// outline, if any, is a texture of its own for the same reason.
class TextCache {
public:
    struct Request {
        std::string_view text;
        std::span<const engine::TextRun> runs;
        int pixels = 16;     // window pixels of the base font size
        float runScale = 1;  // window pixels per run size unit
        int wrapWidth = 0;   // window pixels; 0: lines break only at '\n'
        int align = 0;       // 0 left, 1 centre, 2 right
        int outline = 0;     // window pixels
    };
    struct Entry {
        SdlTexturePtr fill;
        SdlTexturePtr outline;
        int width = 0;
        int height = 0;
        std::uint64_t lastUsed = 0;
    };

    TextCache(SDL_Renderer* renderer, SdlFonts& fonts);

    // The texture of a text, made if needed; nullptr when nothing can be drawn.
    const Entry* Get(const Request& request);
    // Drops what was not drawn for a while.
    void EndFrame();

private:
    Entry Make(const Request& request);

    SDL_Renderer* renderer_;
    SdlFonts& fonts_;
    std::unordered_map<std::string, Entry> entries_;
    std::uint64_t frame_ = 1;
    std::string key_;
};

}  // namespace platform
