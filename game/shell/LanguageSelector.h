#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Runtime;
}  // namespace engine

namespace dw {

// Picks the display language from the device once, when it is created, and
// fills the registered LocalizationString from the text resource.
class LanguageSelector : public engine::Component {
public:
    inline static engine::Ref<LanguageSelector> instance;

    // The name of the text resource holding both languages.
    static constexpr std::string_view kResourceName = "LocalText";

    // Korean devices get "korean", every other language "english".
    void Init();
    // The language Init chooses on the runtime's device: "korean" or
    // "english". The captions of the scenes follow it too.
    static std::string_view LanguageOf(const engine::Runtime& runtime);
    // Load that language, then post Localization (unless the load failed).
    void SelectKorean();
    void SelectEnglish();
    // Fills the holder's fields from the `language` element whose id equals
    // `language` exactly. Returns false when the load ended with an error
    // (missing resource or holder, malformed XML, a child without an id);
    // fields filled before the error keep their texts. A language that is
    // not in the resource fills nothing and is no error.
    static bool SelectLanguage(std::string_view language);

    void Awake() override;

private:
    void SelectAndAnnounce(std::string_view language);
};

}  // namespace dw
