/*
 * Renders styled, wrapped text into SDL textures and reuses them while the same request keeps
 * coming. Get turns everything that affects the picture into a key and calls Make only on a miss.
 * Make cuts the text into pieces, measures them, fills lines, paints the lines onto surfaces and
 * uploads those as textures. Get stamps each entry with the current frame number and EndFrame
 * advances that number, so EndFrame must run once per frame for unused textures to be freed.
 */
#include "platform/TextCache.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {
namespace {

// Frames a text may go undrawn before its texture is freed.
constexpr std::uint64_t kKeepFrames = 90;

// A stretch of text drawn with one font call. A word may span several pieces, for example when a
// run turns bold inside it; only breakAfter, newline or the end of the text completes a word.
struct Piece {
    std::string text;
    SdlFonts::Face face = SdlFonts::Face::Latin;
    int pixels = 16;
    int style = TTF_STYLE_NORMAL;
    SDL_Color color{255, 255, 255, 255};
    bool breakAfter = false;  // a space ends it
    bool newline = false;     // a line break follows it
    int width = 0;
    int ascent = 0;
    int height = 0;
};

// Reads one UTF-8 code point at i and moves i past it. The lead byte gives the number of
// continuation bytes: C3 A9 starts with 3, then (3 << 6) | 0x29 gives E9. A stray byte comes back
// as its own value and a cut sequence ends early, but i moves at least one byte, so callers' loops
// end.
char32_t Decode(std::string_view s, std::size_t& i) {
    const auto c = static_cast<unsigned char>(s[i]);
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : 0;
    char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
    ++i;
    while (extra-- > 0 && i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) {
        cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
        ++i;
    }
    return cp;
}

// Out-of-range values are clamped before scaling; 0.5 becomes 128.
Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

// The comma keeps neighbouring numbers apart, so 1 then 23 cannot look like 12 then 3.
void AppendNumber(std::string& key, long v) {
    key += std::to_string(v);
    key += ',';
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, SdlFonts& fonts)
    : renderer_(renderer), fonts_(fonts) {}

// Null when the text has nothing to draw or could not be rendered. The pointer refers to the
// cached entry, which a later EndFrame may erase.
const TextCache::Entry* TextCache::Get(const Request& r) {
    // Anything new that changes what Make paints must be added to this key, or Get returns a stale
    // texture.
    key_.assign(r.text);
    key_ += '\x1f';
    AppendNumber(key_, r.pixels);
    AppendNumber(key_, r.wrapWidth);
    AppendNumber(key_, r.align);
    AppendNumber(key_, r.outline);
    for (const engine::TextRun& run : r.runs) {
        AppendNumber(key_, run.offset);
        AppendNumber(key_, run.length);
        AppendNumber(key_, (Channel(run.color.r) << 24) | (Channel(run.color.g) << 16) |
                               (Channel(run.color.b) << 8) | Channel(run.color.a));
        AppendNumber(key_, (run.bold ? 1 : 0) | (run.italic ? 2 : 0));
        AppendNumber(key_, std::lround(run.size * r.runScale));
    }
    auto it = entries_.find(key_);
    if (it == entries_.end()) {
        // Failed and empty results are stored too, so they are not rebuilt on every call while
        // they stay in use.
        it = entries_.emplace(key_, Make(r)).first;
    }
    it->second.lastUsed = frame_;
    return it->second.fill ? &it->second : nullptr;
}

void TextCache::EndFrame() {
    // An entry last used in frame 10 survives while frame_ is at most 100 and goes when it reaches
    // 101.
    std::erase_if(entries_,
                  [this](const auto& e) { return e.second.lastUsed + kKeepFrames < frame_; });
    ++frame_;
}

TextCache::Entry TextCache::Make(const Request& r) {
    // Cut the text into pieces of one face and style, ending at spaces and
    // line breaks, so lines can wrap between words.
    std::vector<Piece> pieces;
    std::vector<engine::TextRun> fallback;
    std::span<const engine::TextRun> runs = r.runs;
    // Text without runs is treated as one run covering all of it. When runs are given, text
    // outside them is not drawn.
    if (runs.empty()) {
        fallback.push_back({0, static_cast<std::uint32_t>(r.text.size())});
        runs = fallback;
    }
    for (const engine::TextRun& run : runs) {
        // A run reaching past the text is cut at its end.
        const std::size_t end = std::min<std::size_t>(run.offset + run.length, r.text.size());
        const int pixels = run.size > 0
                               ? std::max(1, static_cast<int>(std::lround(run.size * r.runScale)))
                               : r.pixels;
        const int style = (run.bold ? TTF_STYLE_BOLD : 0) | (run.italic ? TTF_STYLE_ITALIC : 0);
        const SDL_Color color{Channel(run.color.r), Channel(run.color.g), Channel(run.color.b),
                              Channel(run.color.a)};
        Piece current;
        bool open = false;
        // Stores the open piece, if there is one, and resets current, which is left moved-from by
        // the push.
        auto close = [&]() {
            if (open) {
                pieces.push_back(std::move(current));
            }
            current = Piece{};
            open = false;
        };
        for (std::size_t i = run.offset; i < end;) {
            const std::size_t start = i;
            const char32_t cp = Decode(r.text, i);
            if (cp == '\n') {
                // A line break with no open piece gets an empty one carrying the run's size, so a
                // blank line is as tall as that run's font.
                if (!open) {
                    current.face = SdlFonts::Face::Latin;
                    current.pixels = pixels;
                    current.style = style;
                    current.color = color;
                    open = true;
                }
                current.newline = true;
                close();
                continue;
            }
            // The face is chosen per character, so mixed scripts split into pieces even inside a
            // word.
            const SdlFonts::Face face = fonts_.FaceFor(cp, pixels);
            if (open && current.face != face) {
                close();
            }
            if (!open) {
                current.face = face;
                current.pixels = pixels;
                current.style = style;
                current.color = color;
                open = true;
            }
            current.text.append(r.text.substr(start, i - start));
            if (cp == ' ') {
                current.breakAfter = true;
                close();
            }
        }
        close();
    }
    for (Piece& p : pieces) {
        TTF_Font* font = fonts_.Get(p.face, p.pixels);
        if (!font) {
            return {};
        }
        // The style is set before measuring because bold and italic can change the width. Fonts
        // are fetched by face and size only, so pieces of different styles can share one.
        TTF_SetFontStyle(font, p.style);
        if (!p.text.empty()) {
            TTF_SizeUTF8(font, p.text.c_str(), &p.width, nullptr);
        }
        p.ascent = TTF_FontAscent(font);
        p.height = TTF_FontLineSkip(font);
    }

    // Lines: whole words while they fit.
    struct Line {
        std::size_t first = 0;
        std::size_t last = 0;  // one past
        int width = 0;
        int ascent = 0;
        int height = 0;
    };
    std::vector<Line> lines(1);
    std::size_t word = 0;
    int wordWidth = 0;
    // Adds the pieces from word up to end to the last line, or to a new line if they do not fit.
    // With a wrap width of 100, a 60 wide word followed by a 50 wide one gives 110, so the second
    // starts a new line. A word wider than the limit stays whole on its own line, and a wrap width
    // of zero or less turns wrapping off.
    auto placeWord = [&](std::size_t end) {
        Line& line = lines.back();
        if (r.wrapWidth > 0 && line.last > line.first && line.width + wordWidth > r.wrapWidth) {
            lines.push_back({word, word});
        }
        // Fetched again because push_back may have moved the lines.
        Line& target = lines.back();
        target.last = end;
        target.width += wordWidth;
        word = end;
        wordWidth = 0;
    };
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        wordWidth += pieces[i].width;
        if (pieces[i].breakAfter || pieces[i].newline || i + 1 == pieces.size()) {
            placeWord(i + 1);
            if (pieces[i].newline) {
                // Text ending in a line break therefore keeps an empty last line.
                lines.push_back({i + 1, i + 1});
            }
        }
    }
    int width = 0;
    int height = 0;
    const int fallbackHeight = [&] {
        TTF_Font* f = fonts_.Get(SdlFonts::Face::Latin, r.pixels);
        return f ? TTF_FontLineSkip(f) : r.pixels;
    }();
    for (Line& line : lines) {
        for (std::size_t i = line.first; i < line.last; ++i) {
            line.ascent = std::max(line.ascent, pieces[i].ascent);
            line.height = std::max(line.height, pieces[i].height);
        }
        // Only a line without pieces gets here with no height, such as the one after a final line
        // break.
        if (line.height == 0) {
            line.height = fallbackHeight;
        }
        width = std::max(width, line.width);
        height += line.height;
    }
    if (width <= 0 || height <= 0) {
        return {};
    }

    // The outline needs room on both sides: a 100 wide text with an outline of 2 gives a 104 wide
    // surface.
    const int o = std::max(0, r.outline);
    const int w = width + 2 * o;
    const int h = height + 2 * o;
    SdlSurfacePtr fill(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    SdlSurfacePtr outline(
        o > 0 ? SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888) : nullptr);
    if (!fill || (o > 0 && !outline)) {
        return {};
    }
    // White and clear, so blended edges of white glyphs stay white.
    SDL_FillRect(fill.get(), nullptr, SDL_MapRGBA(fill->format, 255, 255, 255, 0));
    if (outline) {
        SDL_FillRect(outline.get(), nullptr, SDL_MapRGBA(outline->format, 255, 255, 255, 0));
    }
    int y = 0;
    for (const Line& line : lines) {
        // In a 200 wide block, a 120 wide line starts at 40 when align is 1, at 80 when it is 2,
        // and at 0 otherwise.
        int x = r.align == 1 ? (width - line.width) / 2 : r.align == 2 ? width - line.width : 0;
        for (std::size_t i = line.first; i < line.last; ++i) {
            const Piece& p = pieces[i];
            if (p.text.empty()) {
                continue;
            }
            TTF_Font* font = fonts_.Get(p.face, p.pixels);
            TTF_SetFontStyle(font, p.style);
            // Lines pieces up on a shared baseline: with a line ascent of 30, a piece whose ascent
            // is 20 starts 10 lower.
            const int top = y + line.ascent - p.ascent;
            if (SdlSurfacePtr glyphs{TTF_RenderUTF8_Blended(font, p.text.c_str(), p.color)}) {
                SDL_Rect at{x + o, top + o, glyphs->w, glyphs->h};
                SDL_SetSurfaceBlendMode(glyphs.get(), SDL_BLENDMODE_BLEND);
                SDL_BlitSurface(glyphs.get(), nullptr, fill.get(), &at);
            }
            if (outline) {
                TTF_SetFontOutline(font, o);
                if (SdlSurfacePtr ring{TTF_RenderUTF8_Blended(font, p.text.c_str(),
                                                              SDL_Color{255, 255, 255, 255})}) {
                    // An outlined glyph surface already extends o pixels beyond the plain one on
                    // each side, so it goes at x while the fill goes at x + o; that centres the
                    // fill inside its ring.
                    SDL_Rect at{x, top, ring->w, ring->h};
                    SDL_SetSurfaceBlendMode(ring.get(), SDL_BLENDMODE_BLEND);
                    SDL_BlitSurface(ring.get(), nullptr, outline.get(), &at);
                }
                // The outline setting stays on the shared font, so it is cleared before the next
                // piece is measured or filled.
                TTF_SetFontOutline(font, 0);
            }
            x += p.width;
        }
        y += line.height;
    }
    Entry e;
    e.fill.reset(SDL_CreateTextureFromSurface(renderer_, fill.get()));
    if (outline) {
        e.outline.reset(SDL_CreateTextureFromSurface(renderer_, outline.get()));
    }
    if (e.fill) {
        SDL_SetTextureBlendMode(e.fill.get(), SDL_BLENDMODE_BLEND);
    }
    if (e.outline) {
        SDL_SetTextureBlendMode(e.outline.get(), SDL_BLENDMODE_BLEND);
    }
    // The stored size includes the outline margin, so it matches the textures rather than the bare
    // text.
    e.width = w;
    e.height = h;
    return e;
}

}  // namespace platform
