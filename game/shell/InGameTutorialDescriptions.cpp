#include "game/shell/InGameTutorialDescriptions.h"

#include <string>

#include "game/shell/LocalizationString.h"

namespace dw {
namespace {

constexpr engine::Vec3 kScale{4, 2, 0};

std::string TextOf(std::string LocalizationString::*field) {
    const LocalizationString* texts = LocalizationString::instance.Get();
    return texts != nullptr ? texts->*field : std::string();
}

}  // namespace

void InGameTutorialDescription1::ShowInfo() {
    PopUp(TextOf(&LocalizationString::inGameTutorialActionText1), kScale, false);
}

void InGameTutorialDescription2::ShowInfo() {
    PopUp(TextOf(&LocalizationString::inGameTutorialActionText2), kScale, false);
}

void InGameTutorialDescription4::ShowInfo() {
    PopUp(TextOf(&LocalizationString::inGameTutorialActionText4), kScale, true);
}

void InGameTutorialDescription5::ShowInfo() {
    PopUp(TextOf(&LocalizationString::inGameTutorialActionText5), kScale, true);
}

void InGameTutorialDescription6::ShowInfo() {
    PopUp(TextOf(&LocalizationString::inGameTutorialActionText6), kScale, true);
}

void InGameTutorialDescription7::ShowInfo() {
    PopUp(TextOf(&LocalizationString::inGameTutorialActionText7), kScale, true);
}

void InGameTutorialDescription8::ShowInfo() {
    PopUp(TextOf(&LocalizationString::inGameTutorialActionText8), kScale, true);
}

void InGameTutorialDescription9::ShowInfo() {
    PopUp(TextOf(&LocalizationString::inGameTutorialActionText9), kScale, true);
}

void InGameTutorialDescription10::ShowInfo() {
    PopUp(TextOf(&LocalizationString::inGameTutorialActionText10), kScale, true);
}

}  // namespace dw
