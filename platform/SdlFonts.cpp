/*
 * Opens the Latin and Korean faces through SDL_ttf and caches every font under its face and pixel
 * size. A caller asks FaceFor which face suits a code point and passes the answer to Get, which
 * turns to Open on a cache miss. A font file that is absent or fails to open clears its face's
 * flag, and Get then swaps in the other face.
 */
#include "platform/SdlFonts.h"

#include <filesystem>

#include "engine/Log.h"

namespace platform {
namespace {

// Sizes open at once; zooming world texts walk through many.
constexpr std::size_t kMaxOpenFonts = 48;

}  // namespace

SdlFonts::SdlFonts() {
    if (TTF_Init() != 0) {
        engine::Log::Error("window", std::string("cannot start SDL_ttf: ") + TTF_GetError());
        return;
    }
    ok_ = true;
    if (!std::filesystem::exists(kLatinPath)) {
        haveLatin_ = false;
        engine::Log::Error("window", std::string("font missing: ") + kLatinPath);
    }
    if (!std::filesystem::exists(kKoreanPath)) {
        haveKorean_ = false;
        engine::Log::Warning(
            "window", std::string("font missing: ") + kKoreanPath + "; Korean text will not show");
    }
}

SdlFonts::~SdlFonts() {
    // The fonts must close while SDL_ttf still runs; left to the member's own destruction they
    // would close after TTF_Quit.
    fonts_.clear();
    if (ok_) {
        TTF_Quit();
    }
}

void SdlFonts::Trim() {
    if (fonts_.size() > kMaxOpenFonts) {
        fonts_.clear();
    }
}

SdlFonts::Face SdlFonts::FaceFor(char32_t codePoint, int pixels) {
    if (codePoint < 0x80 || !haveKorean_) {
        return Face::Latin;
    }
    TTF_Font* latin = Get(Face::Latin, pixels);
    // With the Latin face gone, Get returns the Korean font here; both answers then lead to that
    // font anyway.
    if (latin && TTF_GlyphIsProvided32(latin, codePoint)) {
        return Face::Latin;
    }
    return Face::Korean;
}

TTF_Font* SdlFonts::Get(Face face, int pixels) {
    if (!ok_) {
        return nullptr;
    }
    if (face == Face::Latin && !haveLatin_) {
        face = Face::Korean;
    } else if (face == Face::Korean && !haveKorean_) {
        face = Face::Latin;
    }
    if ((face == Face::Latin && !haveLatin_) || (face == Face::Korean && !haveKorean_)) {
        return nullptr;
    }
    // Clamped before the key is built, so sizes 0 and -3 share the entry of size 1.
    pixels = pixels < 1 ? 1 : pixels;
    const auto key = std::make_pair(face, pixels);
    if (const auto it = fonts_.find(key); it != fonts_.end()) {
        return it->second.get();
    }
    return Open(face, pixels);
}

TTF_Font* SdlFonts::Open(Face face, int pixels) {
    const char* path = face == Face::Latin ? kLatinPath : kKoreanPath;
    TtfFontPtr font(TTF_OpenFont(path, pixels));
    if (!font) {
        // The flag cleared below counts for every size of the face, so later calls go to the other
        // face instead of trying this file again.
        engine::Log::Error("window", std::string("cannot open ") + path + ": " + TTF_GetError());
        (face == Face::Latin ? haveLatin_ : haveKorean_) = false;
        return nullptr;
    }
    TTF_Font* raw = font.get();
    fonts_.emplace(std::make_pair(face, pixels), std::move(font));
    return raw;
}

}  // namespace platform
