/*
 * Splits a text once, at construction, into tokens that are byte ranges of text_: characters,
 * opening tags and closing tags. As the tween progresses, Apply turns progress into a character
 * count and, when that count changes, has Shown rebuild the prefix from the tokens and passes it
 * to the setter. The tokens stay valid because text_ is not changed after parsing.
 */
#include "engine/TypedTextTween.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace engine {
namespace {

// The high bits of the lead byte give the length: 0xE2 & 0xF0 is 0xE0, so 3 bytes.
std::size_t CodePointLength(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        return 2;
    }
    if ((lead & 0xF0) == 0xE0) {
        return 3;
    }
    if ((lead & 0xF8) == 0xF0) {
        return 4;
    }
    return 1;  // a stray byte counts as one character
}

bool IsLetter(char c) {
    // std::isalpha is undefined for negative values, which bytes above 0x7F can be as plain char.
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

TypedTextTween::TypedTextTween(TweenManager& manager, TweenTarget target, Setter set,
                               std::string text, float duration)
    : Tween(manager, std::move(target), duration), set_(std::move(set)), text_(std::move(text)) {
    Parse();
}

void TypedTextTween::Parse() {
    const std::size_t n = text_.size();
    std::size_t i = 0;
    while (i < n) {
        if (text_[i] == '<') {
            // <name>, <name=value> or </name>; anything else is plain text.
            std::size_t j = i + 1;
            const bool closing = j < n && text_[j] == '/';
            if (closing) {
                ++j;
            }
            const std::size_t nameBegin = j;
            while (j < n && IsLetter(text_[j])) {
                ++j;
            }
            const std::size_t nameEnd = j;
            // The value runs up to '>' or '<'. Stopping at '<' means no tag was closed, so the
            // first '<' becomes an ordinary character.
            if (nameEnd > nameBegin && !closing && j < n && text_[j] == '=') {
                while (j < n && text_[j] != '>' && text_[j] != '<') {
                    ++j;
                }
            }
            if (nameEnd > nameBegin && j < n && text_[j] == '>') {
                tokens_.push_back({i, j + 1, closing ? Token::Kind::Close : Token::Kind::Open,
                                   text_.substr(nameBegin, nameEnd - nameBegin)});
                i = j + 1;
                continue;
            }
        }
        // Capped at the bytes left, so a sequence cut off at the end cannot run past the text.
        const std::size_t len =
            std::min(CodePointLength(static_cast<unsigned char>(text_[i])), n - i);
        tokens_.push_back({i, i + len, Token::Kind::Char, {}});
        ++visible_;
        i += len;
    }
}

std::string TypedTextTween::Shown(int count) const {
    if (count >= visible_) {
        return text_;
    }
    std::string out;
    std::vector<const std::string*> open;
    int shown = 0;
    for (const Token& p : tokens_) {
        // Tested before a token is added, so tags right after the last shown character are left
        // out. For "<b>ab</b>c" and a count of 2, the loop below supplies the "</b>".
        if (shown >= count) {
            break;
        }
        out.append(text_, p.begin, p.end - p.begin);
        switch (p.kind) {
            case Token::Kind::Char:
                ++shown;
                break;
            case Token::Kind::Open:
                open.push_back(&p.tag);
                break;
            case Token::Kind::Close: {
                auto it = std::find_if(open.rbegin(), open.rend(),
                                       [&](const std::string* t) { return *t == p.tag; });
                if (it != open.rend()) {
                    // Converts the reverse iterator to a forward one on the same element, removing
                    // the innermost open tag of that name.
                    open.erase(std::next(it).base());
                }
                break;
            }
        }
    }
    // Innermost first, so the closing tags nest properly.
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        out += "</" + **it + ">";
    }
    return out;
}

void TypedTextTween::Apply(float progress, bool) {
    const float t = std::clamp(progress, 0.0f, 1.0f);
    // Rounds down: 10 characters at progress 0.25 show 2.
    const int count = t >= 1 ? visible_ : static_cast<int>(std::floor(t * visible_));
    // shown_ starts at -1, so even a first count of 0 reaches the setter and clears the label.
    if (count != shown_) {
        shown_ = count;
        set_(Shown(count));
    }
}

}  // namespace engine
