#pragma once

#include <map>
#include <string>
#include <utility>

#include "platform/SdlHandles.h"

namespace platform {

// The game's two faces through SDL_ttf, opened per pixel size on demand:
// DejaVu Sans for Latin text and Nanum Gothic for the Korean characters
// DejaVu lacks. A missing face is logged once; text then falls back to the
// other one.
class SdlFonts {
public:
    static constexpr const char* kLatinPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kKoreanPath = "/usr/share/fonts/truetype/nanum/NanumGothic.ttf";

    enum class Face { Latin, Korean };

    SdlFonts();
    ~SdlFonts();
    SdlFonts(const SdlFonts&) = delete;
    SdlFonts& operator=(const SdlFonts&) = delete;

    bool ok() const { return ok_; }
    // The face that draws a code point.
    Face FaceFor(char32_t codePoint, int pixels);
    // The font of a face at a pixel size (at least 1), or nullptr.
    TTF_Font* Get(Face face, int pixels);
    // Closes every font when too many sizes are open; call between frames
    // (it invalidates what Get returned).
    void Trim();

private:
    TTF_Font* Open(Face face, int pixels);

    bool ok_ = false;
    bool haveLatin_ = true;
    bool haveKorean_ = true;
    std::map<std::pair<Face, int>, TtfFontPtr> fonts_;
};

}  // namespace platform
