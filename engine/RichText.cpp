/*
 * Splits tagged text into visible characters and styled runs, and counts or cuts text by visible
 * code points. ReadTag alone decides what is a tag: Parse and Truncate ask it at each '<', and
 * VisibleLength counts what Parse leaves, so they agree on what is visible. Parse holds the open
 * colours and sizes on stacks and the open bold and italic tags in counters, and starts a new run
 * at each tag.
 */
#include "engine/RichText.h"

#include <charconv>

namespace engine {
namespace {

enum class TagKind { Color, EndColor, Bold, EndBold, Italic, EndItalic, Size, EndSize };

struct Tag {
    TagKind kind;
    std::size_t length;  // bytes, brackets included
    Color color;
    float size = 0;
};

// In UTF-8 the bytes after a character's first have the form 10xxxxxx. Leaving them out counts
// code points, so a Korean syllable of three bytes counts once.
bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

std::string_view Unquote(std::string_view v) {
    // The size check keeps a lone quote character from passing as both ends of a pair. Mismatched
    // quotes stay in the value.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
        return v.substr(1, v.size() - 2);
    }
    return v;
}

// A known tag at the start of `s` (which starts with '<'), or nullopt.
std::optional<Tag> ReadTag(std::string_view s) {
    const std::size_t close = s.find('>');
    if (close == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view body = s.substr(1, close - 1);
    // For "<b>" close is 2, so the body is one byte and the length is 3.
    const std::size_t length = close + 1;
    if (body == "b") {
        return Tag{TagKind::Bold, length, {}};
    }
    if (body == "/b") {
        return Tag{TagKind::EndBold, length, {}};
    }
    if (body == "i") {
        return Tag{TagKind::Italic, length, {}};
    }
    if (body == "/i") {
        return Tag{TagKind::EndItalic, length, {}};
    }
    if (body == "/color") {
        return Tag{TagKind::EndColor, length, {}};
    }
    if (body == "/size") {
        return Tag{TagKind::EndSize, length, {}};
    }
    if (body.starts_with("color=")) {
        if (auto c = RichText::ParseColor(Unquote(body.substr(6)))) {
            return Tag{TagKind::Color, length, *c};
        }
        return std::nullopt;
    }
    if (body.starts_with("size=")) {
        const std::string_view v = Unquote(body.substr(5));
        float n = 0;
        const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
        // The whole value must be a number above zero. "12px" stops at the 'p' and is refused, so
        // that tag is shown as written. Zero is kept out because a run's size of 0 stands for no
        // size tag.
        if (ec == std::errc() && end == v.data() + v.size() && n > 0) {
            Tag t{TagKind::Size, length, {}};
            t.size = n;
            return t;
        }
    }
    return std::nullopt;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

}  // namespace

std::optional<Color> RichText::ParseColor(std::string_view v) {
    if (v.starts_with('#') && (v.size() == 7 || v.size() == 9)) {
        float channels[4] = {1, 1, 1, 1};
        // Seven characters give i the values 0 to 2 and leave alpha at its preset 1; nine
        // characters also read a fourth pair into alpha.
        for (std::size_t i = 0; i * 2 + 1 < v.size(); ++i) {
            const int hi = HexDigit(v[1 + i * 2]);
            const int lo = HexDigit(v[2 + i * 2]);
            if (hi < 0 || lo < 0) {
                return std::nullopt;
            }
            // For "#FF8000" the green pair is 8 * 16 + 0 = 128, which becomes about 0.502.
            channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        return Color{channels[0], channels[1], channels[2], channels[3]};
    }
    struct Named {
        std::string_view name;
        Color color;
    };
    static constexpr Named kNames[] = {
        {"red", {1, 0, 0, 1}},           {"green", {0, 0.5f, 0, 1}},
        {"lime", {0, 1, 0, 1}},          {"blue", {0, 0, 1, 1}},
        {"white", {1, 1, 1, 1}},         {"black", {0, 0, 0, 1}},
        {"yellow", {1, 1, 0, 1}},        {"cyan", {0, 1, 1, 1}},
        {"magenta", {1, 0, 1, 1}},       {"orange", {1, 0.65f, 0, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}},
    };
    for (const Named& n : kNames) {
        if (n.name == v) {
            return n.color;
        }
    }
    return std::nullopt;
}

RichText::Parsed RichText::Plain(std::string_view text) {
    Parsed p;
    p.plain = std::string(text);
    // Empty text gets no run at all, as in Parse, where runs of length zero are dropped.
    if (!text.empty()) {
        p.runs.push_back({0, static_cast<std::uint32_t>(text.size())});
    }
    return p;
}

RichText::Parsed RichText::Parse(std::string_view text) {
    Parsed p;
    std::vector<Color> colors;
    std::vector<float> sizes;
    int bold = 0;
    int italic = 0;
    TextRun current;
    auto style = [&]() {
        TextRun r;
        r.color = colors.empty() ? Color::white() : colors.back();
        r.size = sizes.empty() ? 0 : sizes.back();
        r.bold = bold > 0;
        r.italic = italic > 0;
        return r;
    };
    // Ends the run at the present end of the plain text and opens the next one there. "a<b>bc</b>"
    // gives a run at 0 of length 1 and a bold run at 1 of length 2; the empty run left after
    // "</b>" is dropped, as is the one between two adjacent tags.
    auto closeRun = [&]() {
        current.length = static_cast<std::uint32_t>(p.plain.size()) - current.offset;
        if (current.length > 0) {
            p.runs.push_back(current);
        }
        current = style();
        current.offset = static_cast<std::uint32_t>(p.plain.size());
    };
    current = style();
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            if (auto tag = ReadTag(text.substr(i))) {
                closeRun();
                switch (tag->kind) {
                    case TagKind::Color:
                        // Colours nest: closing an inner tag brings back the colour around it.
                        colors.push_back(tag->color);
                        break;
                    case TagKind::EndColor:
                        // A closing tag with nothing open changes no style, but it is still left
                        // out of the visible text.
                        if (!colors.empty()) {
                            colors.pop_back();
                        }
                        break;
                    case TagKind::Size:
                        sizes.push_back(tag->size);
                        break;
                    case TagKind::EndSize:
                        if (!sizes.empty()) {
                            sizes.pop_back();
                        }
                        break;
                    case TagKind::Bold:
                        ++bold;
                        break;
                    case TagKind::EndBold:
                        bold = bold > 0 ? bold - 1 : 0;
                        break;
                    case TagKind::Italic:
                        ++italic;
                        break;
                    case TagKind::EndItalic:
                        italic = italic > 0 ? italic - 1 : 0;
                        break;
                }
                // closeRun took its style before this tag was applied, so the style is built again
                // here. The offset is carried over by hand because style() does not set it.
                const std::uint32_t at = current.offset;
                current = style();
                current.offset = at;
                i += tag->length;
                continue;
            }
        }
        // A '<' that starts no known tag also ends up here and is shown like any other character.
        p.plain.push_back(text[i]);
        ++i;
    }
    closeRun();
    return p;
}

std::size_t RichText::VisibleLength(std::string_view text) {
    std::size_t n = 0;
    for (char c : Parse(text).plain) {
        n += IsContinuation(c) ? 0 : 1;
    }
    return n;
}

std::string RichText::Truncate(std::string_view text, std::size_t visible) {
    std::string out;
    std::size_t shown = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            if (auto tag = ReadTag(text.substr(i))) {
                // Tags are copied without counting towards the limit.
                out.append(text.substr(i, tag->length));
                i += tag->length;
                continue;
            }
        }
        // The limit is tested only at the first byte of a code point, so a character is not cut in
        // the middle.
        if (!IsContinuation(text[i])) {
            // Stopping at the next visible character, not right after the last one allowed, keeps
            // the tags between them: "<b>ab</b>" cut to 2 stays whole, while cut to 1 it gives
            // "<b>a" with the tag left open.
            if (shown == visible) {
                break;
            }
            ++shown;
        }
        out.push_back(text[i]);
        ++i;
    }
    return out;
}

}  // namespace engine
