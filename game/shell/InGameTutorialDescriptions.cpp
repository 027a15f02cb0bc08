/*
 * Gives each tutorial bubble its text, size and clock through a single PopUp call. The text is
 * passed as the address of a LocalizationString member, so PopUp receives which text to show. The
 * last argument is false for the first two bubbles, which run on game time, and true for the rest,
 * which must still move while the game is paused.
 */
#include "game/shell/InGameTutorialDescriptions.h"

#include "game/shell/LocalizationString.h"

namespace dw {
namespace {

// Shared by all the bubbles, so a change here resizes every one.
constexpr engine::Vec3 kScale{4, 2, 0};

}  // namespace

void InGameTutorialDescription1::ShowInfo() {
    PopUp(&LocalizationString::inGameTutorialActionText1, kScale, false);
}

void InGameTutorialDescription2::ShowInfo() {
    PopUp(&LocalizationString::inGameTutorialActionText2, kScale, false);
}

void InGameTutorialDescription4::ShowInfo() {
    PopUp(&LocalizationString::inGameTutorialActionText4, kScale, true);
}

void InGameTutorialDescription5::ShowInfo() {
    PopUp(&LocalizationString::inGameTutorialActionText5, kScale, true);
}

void InGameTutorialDescription6::ShowInfo() {
    PopUp(&LocalizationString::inGameTutorialActionText6, kScale, true);
}

void InGameTutorialDescription7::ShowInfo() {
    PopUp(&LocalizationString::inGameTutorialActionText7, kScale, true);
}

void InGameTutorialDescription8::ShowInfo() {
    PopUp(&LocalizationString::inGameTutorialActionText8, kScale, true);
}

void InGameTutorialDescription9::ShowInfo() {
    PopUp(&LocalizationString::inGameTutorialActionText9, kScale, true);
}

void InGameTutorialDescription10::ShowInfo() {
    PopUp(&LocalizationString::inGameTutorialActionText10, kScale, true);
}

}  // namespace dw
