#pragma once

#include <span>
#include <string>
#include <string_view>

namespace engine {
class Runtime;
}  // namespace engine

namespace dw {

// The words the placeholder looks and the panels print (button captions,
// panel titles, the short names on the placeholder art), in both languages,
// read through the language the game chose. The sentences of the game are
// the display texts; these are the rest. Symbols (X, <, >, !, +) are no
// words and stay as they are.
class Captions {
public:
    struct Row {
        std::string_view key;
        std::string_view english;
        std::string_view korean;
    };
    static std::span<const Row> Table();

    // The caption of `key` in "korean" or "english" (any other language
    // reads English). An unknown key is logged and shows as itself.
    static std::string In(std::string_view language, std::string_view key);
    // The caption in the language the runtime's game chose.
    static std::string Of(const engine::Runtime& runtime, std::string_view key);
    static const Row* Find(std::string_view key);
};

}  // namespace dw
