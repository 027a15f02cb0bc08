/*
 * Chooses between two language ids from the device's language and copies that language's texts out
 * of an XML resource into the registered LocalizationString. Awake claims the instance and runs
 * Init, and both choices end in SelectAndAnnounce, which loads first and posts the Localization
 * event only after a load that returned true. The text holder must be registered before this runs,
 * because without one the load is logged and given up.
 */
#include "game/shell/LanguageSelector.h"

#include <string>

#include "engine/DeviceLanguage.h"
#include "engine/Log.h"
#include "engine/ResourceStore.h"
#include "engine/Runtime.h"
#include "engine/Singleton.h"
#include "engine/Xml.h"
#include "game/shell/EventManager.h"
#include "game/shell/LocalizationString.h"

namespace dw {

namespace {

constexpr std::string_view kChannel = "text";

}  // namespace

void LanguageSelector::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
    Init();
}

std::string_view LanguageSelector::LanguageOf(const engine::Runtime& runtime) {
    return engine::DeviceLanguage::Of(runtime) == engine::SystemLanguage::Korean ? "korean"
                                                                                 : "english";
}

void LanguageSelector::Init() {
    if (LanguageOf(runtime()) == "korean") {
        SelectKorean();
    } else {
        SelectEnglish();
    }
}

void LanguageSelector::SelectKorean() {
    SelectAndAnnounce("korean");
}

void LanguageSelector::SelectEnglish() {
    SelectAndAnnounce("english");
}

void LanguageSelector::SelectAndAnnounce(std::string_view language) {
    // An id that the resource lacks also counts as success, so listeners are notified then
    // although no field changed.
    if (!SelectLanguage(language)) {
        return;
    }
    if (EventManager* bus = EventManager::instance.Get()) {
        bus->PostNotification(EVENT_TYPE::Localization, this);
    }
}

bool LanguageSelector::SelectLanguage(std::string_view language) {
    const std::string name(language);
    LocalizationString* holder = LocalizationString::instance.Get();
    if (!holder) {
        engine::Log::Error(kChannel, "no text holder is registered; " + name + " not loaded");
        return false;
    }
    const auto text = engine::ResourceStore::Load(engine::Runtime::Current(), kResourceName);
    if (!text) {
        engine::Log::Error(kChannel,
                           "the text resource " + std::string(kResourceName) + " is missing");
        return false;
    }
    // Comments are kept so that one inside a language element is seen as the
    // entry without an id that it is.
    const auto document = engine::ParseXml(*text, true);
    if (!document) {
        engine::Log::Error(kChannel, "the text resource " + std::string(kResourceName) +
                                         " is not well-formed XML");
        return false;
    }
    const engine::XmlNode* chosen = nullptr;
    for (const engine::XmlNode* element : document->Descendants("language")) {
        // The first matching element wins; a later one with the same id is not read. An element
        // without an id never matches.
        if (element->Attribute("id") == language) {
            chosen = element;
            break;
        }
    }
    if (!chosen) {
        engine::Log::Warning(kChannel, "no texts for the language " + name);
        return true;
    }
    const auto fields = LocalizationString::TaggedFields();
    // Counts from 1 and includes children that are not elements, so the number in the error
    // message is the position among all children.
    int entry = 0;
    for (const engine::XmlNode& child : chosen->children) {
        ++entry;
        const auto id =
            child.kind == engine::XmlNode::Kind::Element ? child.Attribute("id") : std::nullopt;
        if (!id) {
            engine::Log::Error(kChannel, "entry " + std::to_string(entry) + " of the language " +
                                             name + " has no id; loading stopped there");
            // Returning false here also keeps the Localization event from being posted, even
            // though earlier entries are already in the holder.
            return false;
        }
        const std::string inner = child.InnerText();
        for (const auto& f : fields) {
            // An id that no tag carries is skipped without a message. With id "GoldBoxText" the
            // text goes to goldBoxText.
            if (f.tag.LocalizationID == *id) {
                holder->*(f.field) = inner;
            }
        }
    }
    return true;
}

}  // namespace dw
