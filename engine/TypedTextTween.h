#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Tween.h"

namespace engine {

// Types a text into a label, character by character from empty, over the
// duration. Characters are whole UTF-8 code points, shown in order (no
// scrambling). Rich-text tags (<b>, <color=#ff0000>, </color>, ...) are never
// split or counted: each shown prefix keeps the tags met so far and closes
// the ones still open, so every step is well-formed; the last step is the
// text exactly as given.
class TypedTextTween final : public Tween {
public:
    using Setter = std::function<void(const std::string&)>;

    TypedTextTween(TweenManager& manager, TweenTarget target, Setter set, std::string text,
                   float duration);

    // Visible characters of the text (tags excluded).
    int visibleCount() const { return visible_; }
    // The text as shown once `count` characters are visible.
    std::string Shown(int count) const;

protected:
    void Apply(float progress, bool callbacks) override;

private:
    struct Token {
        std::size_t begin;
        std::size_t end;
        enum class Kind { Char, Open, Close } kind;
        std::string tag;  // name of an opening or closing tag
    };
    void Parse();

    Setter set_;
    std::string text_;
    std::vector<Token> tokens_;
    int visible_ = 0;
    int shown_ = -1;
};

}  // namespace engine
