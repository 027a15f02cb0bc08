/*
 * Builds the text for how a restore ended and hands it to the base notice's ShowText for three
 * seconds. Tell reaches the registered instance, whose Show gets the text from Words.
 */
#include "game/shop/RestoreNotice.h"

#include "engine/Singleton.h"

namespace dw {

void RestoreNotice::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
}

void RestoreNotice::Tell(Outcome outcome, std::span<const std::size_t> items) {
    if (RestoreNotice* notice = instance.Get()) {
        notice->Show(outcome, items);
    }
}

std::string RestoreNotice::Words(Outcome outcome, std::span<const std::size_t> items) const {
    switch (outcome) {
        case Outcome::Restored: {
            std::string names;
            for (std::size_t index : items) {
                if (!names.empty()) {
                    names += ", ";
                }
                // An index past the end of the name list prints as its number: with two names,
                // index 5 shows "5".
                names += index < itemNames.size() ? itemNames[index] : std::to_string(index);
            }
            std::string words = restoredText;
            // Only the first "{0}" is replaced; a text without one is shown as it stands.
            if (const auto at = words.find("{0}"); at != std::string::npos) {
                words.replace(at, 3, names);
            }
            return words;
        }
        case Outcome::NothingNew:
            return nothingText;
        case Outcome::Failed:
            return failedText;
        case Outcome::NotReady:
            return notReadyText;
    }
    return failedText;
}

void RestoreNotice::Show(Outcome outcome, std::span<const std::size_t> items) {
    ShowText(Words(outcome, items), kShowSeconds);
}

}  // namespace dw
