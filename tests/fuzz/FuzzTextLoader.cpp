// Fuzz target: the XML reader behind the display texts, and the rich-text
// markup the labels show.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/RichText.h"
#include "engine/Xml.h"
#include "tests/fuzz/QuietLog.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto document = engine::ParseXml(text, true)) {
        (void)document->InnerText();
        for (const engine::XmlNode* node : document->Descendants("language")) {
            (void)node->Attribute("id");
        }
    }
    (void)engine::RichText::Parse(text);
    return 0;
}
