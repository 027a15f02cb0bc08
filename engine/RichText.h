#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/DrawList.h"

namespace engine {

// The rich-text tags labels understand: <color=#RRGGBB>, <color=#RRGGBBAA>
// or a colour name, <b>, <i>, <size=N>, each closed by its </tag>. Anything
// else in angle brackets is shown as it is written. Counts are in code
// points, so Korean text types one syllable at a time.
class RichText {
public:
    struct Parsed {
        std::string plain;          // the visible characters
        std::vector<TextRun> runs;  // covering `plain` in order
    };

    static Parsed Parse(std::string_view text);
    // One run over the text as written (rich text switched off).
    static Parsed Plain(std::string_view text);
    // Visible code points (tags not counted).
    static std::size_t VisibleLength(std::string_view text);
    // The text cut after `visible` visible code points, with every tag met
    // before the cut kept (for typing effects).
    static std::string Truncate(std::string_view text, std::size_t visible);

    static std::optional<Color> ParseColor(std::string_view value);
};

}  // namespace engine
