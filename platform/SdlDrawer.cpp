/*
 * Renders one frame's draw list with an SDL renderer. Draw walks the items in order, sets each
 * one's clip and hands it to the method for its kind. Shapes become triangles that collect in
 * vertices_ and indices_ until Flush sends them in one call; whatever draws directly (clears,
 * pictures, labels, texts) or changes the clip must call Flush first, or earlier shapes would land
 * on top or be cut wrongly. Geometry is worked out in logical screen pixels and converted through
 * box_, which Draw has to set before anything else runs. Uploaded pictures are kept from one frame
 * to the next while they stay in use.
 */
#include "platform/SdlDrawer.h"

#include <algorithm>
#include <cmath>

#include "engine/Texture2D.h"

namespace platform {
namespace {

using engine::DrawItem;
using engine::LookShape;
using engine::Vec2;

// Logical pixels of the biggest label a look gets.
constexpr float kLargestLabel = 72;

// Clamped before the cast, so 1.2 gives 255 and does not wrap around; 0.5 gives 128.
Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

SDL_Color ToSdl(engine::Color c) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

engine::Color Darker(engine::Color c, float f) {
    return {c.r * f, c.g * f, c.b * f, c.a};
}

// Places points of an item's own frame (half extents, +x right, +y up) on
// the screen: mirrored by the signs of its size, turned, moved.
struct Placement {
    Vec2 center;
    float cs = 1, sn = 0;
    float mx = 1, my = 1;
    // Mirroring has to come before the turn, or a mirrored item would turn the wrong way.
    Vec2 operator()(Vec2 local) const {
        const float x = local.x * mx;
        const float y = local.y * my;
        return {center.x + x * cs - y * sn, center.y + x * sn + y * cs};
    }
};

Placement PlacementOf(const DrawItem& item) {
    const float rad = item.rotation * engine::kDeg2Rad;
    return {item.center, std::cos(rad), std::sin(rad), item.size.x < 0 ? -1.0f : 1.0f,
            item.size.y < 0 ? -1.0f : 1.0f};
}

// Replaces out with the corners in order around the shape. Each outline is convex, which the
// triangle fan in Polygon relies on.
void Outline(LookShape shape, float hx, float hy, float pixelsPerUnit, std::vector<Vec2>& out) {
    out.clear();
    constexpr float kTwoPi = 6.2831853f;
    switch (shape) {
        case LookShape::Rect:
        case LookShape::Frame:
            out.insert(out.end(), {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}});
            break;
        case LookShape::Diamond:
            out.insert(out.end(), {{0, -hy}, {hx, 0}, {0, hy}, {-hx, 0}});
            break;
        case LookShape::Triangle:
            out.insert(out.end(), {{-hx, -hy}, {hx, 0}, {-hx, hy}});
            break;
        case LookShape::Circle: {
            // Roughly the circumference in window pixels, with one point per 6 of them: half
            // extents of 20 at scale 1 give 128 and so 21 points. The limits keep small circles
            // round and large ones cheap.
            const float around = (hx + hy) * 3.2f * pixelsPerUnit;
            const int n = std::clamp(static_cast<int>(around / 6), 12, 48);
            for (int i = 0; i < n; ++i) {
                const float a = kTwoPi * static_cast<float>(i) / static_cast<float>(n);
                out.push_back({hx * std::cos(a), hy * std::sin(a)});
            }
            break;
        }
        case LookShape::RoundedRect: {
            const float r = std::min(hx, hy) * 0.35f;
            const Vec2 corners[4] = {
                {hx - r, -hy + r}, {hx - r, hy - r}, {-hx + r, hy - r}, {-hx + r, -hy + r}};
            for (int c = 0; c < 4; ++c) {
                for (int k = 0; k <= 4; ++k) {
                    // Corner c sweeps the quarter turn from (c - 1) * 90 to c * 90 degrees in five
                    // points. Corner 0, at the lower right, runs from -90 to 0, so the order of
                    // corners must match these angles.
                    const float a =
                        kTwoPi * (static_cast<float>(c) - 1 + static_cast<float>(k) / 4) / 4;
                    out.push_back({corners[c].x + r * std::cos(a), corners[c].y + r * std::sin(a)});
                }
            }
            break;
        }
    }
}

}  // namespace

SdlDrawer::SdlDrawer(SDL_Renderer* renderer, SdlFonts& fonts)
    : renderer_(renderer), fonts_(fonts), texts_(renderer, fonts) {}

void SdlDrawer::Draw(const engine::DrawList& list, const engine::Letterbox& box) {
    box_ = box;
    fonts_.Trim();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // Matches the clip just removed from the renderer: the first item with a visible area differs
    // from this empty one, so SetClip really sets it.
    clip_ = {0, 0, 0, 0};
    for (const DrawItem& item : list.items()) {
        SetClip(item.clip);
        if (clip_.w <= 0 || clip_.h <= 0) {
            continue;
        }
        switch (item.kind) {
            case DrawItem::Kind::Clear:
                Clear(item);
                break;
            case DrawItem::Kind::Shape:
                Shape(item);
                if (item.textLength > 0) {
                    Label(list, item);
                }
                break;
            case DrawItem::Kind::Text:
                Text(list, item);
                break;
            case DrawItem::Kind::Texture:
                Picture(item);
                break;
        }
    }
    // The last batch has to go out while its own clip is still set.
    Flush();
    SDL_RenderSetClipRect(renderer_, nullptr);
    texts_.EndFrame();
    // Picture sets the flag when it has a texture to draw. A picture that was clipped away or
    // fully transparent is released too, and uploaded again when it next shows.
    std::erase_if(pictures_, [](const auto& entry) { return !entry.second.drawn; });
    for (auto& entry : pictures_) {
        entry.second.drawn = false;
    }
}

// Rounds outwards so that partly covered pixels stay in: x 10.4 with width 5.2 ends at 15.6 and
// becomes 10 to 16, width 6. An unchanged clip returns early and lets the batch grow; a new one
// flushes first, since SDL applies the clip current at the draw call.
void SdlDrawer::SetClip(const engine::Rect& screenClip) {
    const engine::Rect w = box_.ScreenToWindow(screenClip).Intersect(box_.area());
    const SDL_Rect r{static_cast<int>(std::floor(w.x)), static_cast<int>(std::floor(w.y)),
                     static_cast<int>(std::ceil(w.x + w.width) - std::floor(w.x)),
                     static_cast<int>(std::ceil(w.y + w.height) - std::floor(w.y))};
    if (r.x == clip_.x && r.y == clip_.y && r.w == clip_.w && r.h == clip_.h) {
        return;
    }
    Flush();
    clip_ = r;
    SDL_RenderSetClipRect(renderer_, &clip_);
}

void SdlDrawer::Flush() {
    if (indices_.empty()) {
        return;
    }
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
    vertices_.clear();
    indices_.clear();
}

// Fewer than three points draw nothing. Indices are offset by base because the batch may already
// hold other polygons; four points give the triangles 0-1-2 and 0-2-3.
void SdlDrawer::Polygon(const std::vector<Vec2>& points, SDL_Color color) {
    if (points.size() < 3) {
        return;
    }
    const int base = static_cast<int>(vertices_.size());
    for (const Vec2 p : points) {
        const Vec2 w = box_.ScreenToWindow(p);
        vertices_.push_back({{w.x, w.y}, color, {0, 0}});
    }
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) {
        indices_.insert(indices_.end(), {base, base + i, base + i + 1});
    }
}

void SdlDrawer::Quad(Vec2 a, Vec2 b, Vec2 c, Vec2 d, SDL_Color color) {
    scratch_.assign({a, b, c, d});
    Polygon(scratch_, color);
}

// Fills just the current clip, so the black bars stay. Blending is off and the item's alpha
// ignored, then blending is turned back on because untextured geometry uses the renderer's blend
// mode.
void SdlDrawer::Clear(const DrawItem& item) {
    Flush();
    const SDL_Color c = ToSdl(item.color);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderFillRect(renderer_, &clip_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlDrawer::Shape(const DrawItem& item) {
    if (item.color.a <= 0) {
        return;
    }
    const float hx = std::abs(item.size.x) / 2;
    const float hy = std::abs(item.size.y) / 2;
    const float scale = box_.scale();
    if (hx * scale < 0.25f || hy * scale < 0.25f) {
        return;
    }
    const Placement at = PlacementOf(item);
    std::vector<Vec2>& local = outline_;
    // A darker rim of about two window pixels keeps neighbouring tiles of
    // one colour apart.
    const float rim = 2 / std::max(scale, 0.01f);
    // Only shapes at least 12 window pixels across both ways get a rim, so the inset of 2 leaves a
    // proper inner shape. The rim is the whole outline in the darker colour with the fill drawn
    // over it.
    const bool rimmed = hx * scale >= 6 && hy * scale >= 6;
    const engine::Color fill = item.color;
    if (item.shape == LookShape::Frame) {
        // At least 3 window pixels, else 15% of the smaller half extent: 200 by 100 at scale 1
        // gives 7.5. The side strips stop short of the top and bottom ones, so a translucent frame
        // has no doubled corners.
        const float t = std::max(rim * 1.5f, std::min(hx, hy) * 0.15f);
        const SDL_Color c = ToSdl(fill);
        Quad(at({-hx, -hy}), at({hx, -hy}), at({hx, -hy + t}), at({-hx, -hy + t}), c);
        Quad(at({-hx, hy - t}), at({hx, hy - t}), at({hx, hy}), at({-hx, hy}), c);
        Quad(at({-hx, -hy + t}), at({-hx + t, -hy + t}), at({-hx + t, hy - t}), at({-hx, hy - t}),
             c);
        Quad(at({hx - t, -hy + t}), at({hx, -hy + t}), at({hx, hy - t}), at({hx - t, hy - t}), c);
        return;
    }
    if (rimmed) {
        Outline(item.shape, hx, hy, scale, local);
        for (Vec2& p : local) {
            p = at(p);
        }
        Polygon(local, ToSdl(Darker(fill, 0.6f)));
    }
    const float inset = rimmed ? rim : 0;
    Outline(item.shape, hx - inset, hy - inset, scale, local);
    for (Vec2& p : local) {
        p = at(p);
    }
    Polygon(local, ToSdl(fill));
    // Tiles under 4 window pixels get no lines, and the test also stops a zero tile size from
    // looping forever. Lines fall between tiles, not on the left or bottom edge: width 96 with
    // tiles of 32 gives x = -16 and 16.
    if (item.tileSize * scale >= 4) {
        const SDL_Color line = ToSdl(Darker(fill, 0.75f));
        const float t = 1 / std::max(scale, 0.01f);
        for (float x = -hx + item.tileSize; x < hx; x += item.tileSize) {
            Quad(at({x, -hy}), at({x + t, -hy}), at({x + t, hy}), at({x, hy}), line);
        }
        for (float y = -hy + item.tileSize; y < hy; y += item.tileSize) {
            Quad(at({-hx, y}), at({hx, y}), at({hx, y + t}), at({-hx, y + t}), line);
        }
    }
}

void SdlDrawer::Picture(const DrawItem& item) {
    const engine::Texture2D* source = item.texture;
    if (source == nullptr || source->width() <= 0 || source->height() <= 0 || item.color.a <= 0) {
        return;
    }
    Flush();
    Uploaded& up = pictures_[source->id()];
    if (!up.texture) {
        up.texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                           SDL_TEXTUREACCESS_STATIC, source->width(),
                                           source->height()));
        if (!up.texture) {
            return;
        }
        SDL_SetTextureBlendMode(up.texture.get(), SDL_BLENDMODE_BLEND);
        // Any value unlike the current version forces the first upload below. If creating the
        // texture fails, the entry stays undrawn, is dropped at the end of the frame and is tried
        // again on the next draw.
        up.version = ~source->version();
    }
    up.drawn = true;
    if (up.version != source->version()) {
        // The picture's row 0 is its bottom row; SDL's first row is its top.
        std::vector<engine::Color32> flipped(source->pixels().size());
        const auto w = static_cast<std::size_t>(source->width());
        const auto h = static_cast<std::size_t>(source->height());
        for (std::size_t row = 0; row < h; ++row) {
            std::copy_n(source->pixels().begin() + static_cast<std::ptrdiff_t>(row * w), w,
                        flipped.begin() + static_cast<std::ptrdiff_t>((h - 1 - row) * w));
        }
        SDL_UpdateTexture(up.texture.get(), nullptr, flipped.data(),
                          static_cast<int>(w * sizeof(engine::Color32)));
        up.version = source->version();
    }
    // Filter and tint are set on each draw, so changing them needs no new upload.
    SDL_SetTextureScaleMode(up.texture.get(), source->filterMode == engine::FilterMode::Point
                                                  ? SDL_ScaleModeNearest
                                                  : SDL_ScaleModeLinear);
    const SDL_Color c = ToSdl(item.color);
    SDL_SetTextureColorMod(up.texture.get(), c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(up.texture.get(), c.a);
    const float scale = box_.scale();
    const float w = std::abs(item.size.x) * scale;
    const float h = std::abs(item.size.y) * scale;
    const Vec2 center = box_.ScreenToWindow(item.center);
    const SDL_FRect dst{center.x - w / 2, center.y - h / 2, w, h};
    int flip = SDL_FLIP_NONE;
    if (item.size.x < 0) {
        flip |= SDL_FLIP_HORIZONTAL;
    }
    if (item.size.y < 0) {
        flip |= SDL_FLIP_VERTICAL;
    }
    // The angle is negated because SDL turns clockwise for positive values, while item rotation is
    // counter-clockwise with y up.
    SDL_RenderCopyExF(renderer_, up.texture.get(), nullptr, &dst, -item.rotation, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
}

void SdlDrawer::Label(const engine::DrawList& list, const DrawItem& item) {
    const std::string_view label = list.TextOf(item);
    const float scale = box_.scale();
    const float h = std::abs(item.size.y) * scale;
    const float w = std::abs(item.size.x) * scale;
    std::size_t glyphs = 0;
    for (char c : label) {
        // Counts UTF-8 characters by skipping continuation bytes, so a two-byte letter counts
        // once.
        glyphs += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    // Fitted to the shape, but no louder than a heading on large art.
    const float pixels = std::min(
        {h * 0.45f, w * 0.9f / (0.62f * static_cast<float>(std::max<std::size_t>(1, glyphs))),
         kLargestLabel * scale});
    if (pixels < 7 || item.color.a <= 0) {
        return;
    }
    Flush();
    TextCache::Request r;
    r.text = label;
    r.pixels = static_cast<int>(pixels);
    r.align = 1;
    const TextCache::Entry* e = texts_.Get(r);
    if (!e) {
        return;
    }
    const engine::Color c = item.color;
    // Dark text on light fills and light on dark: yellow comes to 0.886 and gets shade 20, blue to
    // 0.114 and gets 245.
    const float luminance = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    const Uint8 shade = luminance > 0.55f ? 20 : 245;
    SDL_SetTextureColorMod(e->fill.get(), shade, shade, shade);
    SDL_SetTextureAlphaMod(e->fill.get(), Channel(c.a));
    const Vec2 center = box_.ScreenToWindow(item.center);
    const SDL_FRect dst{center.x - static_cast<float>(e->width) / 2,
                        center.y - static_cast<float>(e->height) / 2, static_cast<float>(e->width),
                        static_cast<float>(e->height)};
    SDL_RenderCopyExF(renderer_, e->fill.get(), nullptr, &dst, -item.rotation, nullptr,
                      SDL_FLIP_NONE);
}

void SdlDrawer::Text(const engine::DrawList& list, const DrawItem& item) {
    const float scale = box_.scale();
    const int pixels = static_cast<int>(std::lround(item.fontSize * scale));
    if (pixels < 1 || item.color.a <= 0) {
        return;
    }
    Flush();
    // The anchor counts row by row from the top left, so 5 means column 2, row 1: right edge,
    // middle height.
    const int column = static_cast<int>(item.anchor) % 3;
    const int row = static_cast<int>(item.anchor) / 3;
    TextCache::Request r;
    r.text = list.TextOf(item);
    r.runs = list.RunsOf(item);
    r.pixels = pixels;
    r.runScale = scale;
    r.wrapWidth = item.wrap ? static_cast<int>(std::abs(item.size.x) * scale) : 0;
    r.align = column;
    // A thin outline is kept at one pixel or more; only a width of zero or less turns it off.
    r.outline = item.outlineWidth > 0
                    ? std::max(1, static_cast<int>(std::lround(item.outlineWidth * scale)))
                    : 0;
    const TextCache::Entry* e = texts_.Get(r);
    if (!e) {
        return;
    }
    // The box in window pixels (y down) and the text placed in it.
    const Vec2 center = box_.ScreenToWindow(item.center);
    const float bw = std::abs(item.size.x) * scale;
    const float bh = std::abs(item.size.y) * scale;
    const float tw = static_cast<float>(e->width);
    const float th = static_cast<float>(e->height);
    const float x = column == 0   ? center.x - bw / 2
                    : column == 1 ? center.x - tw / 2
                                  : center.x + bw / 2 - tw;
    const float y = row == 0   ? center.y - bh / 2
                    : row == 1 ? center.y - th / 2
                               : center.y + bh / 2 - th;
    const SDL_FRect dst{x, y, tw, th};
    // The pivot is the box's centre relative to the text's corner, so the text turns with its box
    // and not about itself. A box of 80 by 20 centred on (100, 50) with top-left text starts at
    // (60, 40) and has its pivot at (40, 10).
    const SDL_FPoint pivot{center.x - x, center.y - y};
    if (e->outline) {
        const SDL_Color o = ToSdl(item.outlineColor);
        SDL_SetTextureColorMod(e->outline.get(), o.r, o.g, o.b);
        // Multiplied by the text's alpha so both fade together: 0.5 and 0.5 give 0.25. The outline
        // is copied first, so the fill lies over it.
        SDL_SetTextureAlphaMod(e->outline.get(), Channel(item.outlineColor.a * item.color.a));
        SDL_RenderCopyExF(renderer_, e->outline.get(), nullptr, &dst, -item.rotation, &pivot,
                          SDL_FLIP_NONE);
    }
    const SDL_Color c = ToSdl(item.color);
    SDL_SetTextureColorMod(e->fill.get(), c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(e->fill.get(), c.a);
    SDL_RenderCopyExF(renderer_, e->fill.get(), nullptr, &dst, -item.rotation, &pivot,
                      SDL_FLIP_NONE);
}

}  // namespace platform
