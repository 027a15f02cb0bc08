#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Runtime;
}

namespace dw {

// The bundled display-text resource "LocalText" (content/LocalText.xml).
std::string_view LocalTextXml();

// Gives the runtime what the app shell needs: the resource store with the
// bundled texts, the device language, the lobby's placeholder looks and
// animator tables, and the shell's scene-called methods in the bindings.
// Safe to call more than once.
void InstallShell(engine::Runtime& runtime);

// The headless driver's `language korean|english`. The texts are loaded
// once, when the boot scene is built, so this must run before scene 0 loads
// to take effect. Returns an error text for any other word.
std::optional<std::string> SetDeviceLanguage(engine::Runtime& runtime, std::string_view name);

}  // namespace dw
