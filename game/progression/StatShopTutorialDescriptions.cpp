#include "game/progression/StatShopTutorialDescriptions.h"

#include <string>

#include "game/shell/LocalizationString.h"

namespace dw {
namespace {

constexpr engine::Vec3 kScale{6, 3, 0};

std::string TextOf(std::string LocalizationString::*field) {
    const LocalizationString* texts = LocalizationString::instance.Get();
    return texts != nullptr ? texts->*field : std::string();
}

}  // namespace

void StatTypeDescription::ShowInfo() {
    PopUp(TextOf(&LocalizationString::statTypeText), kScale, false);
}

void StatUpgradeDescription::ShowInfo() {
    PopUp(TextOf(&LocalizationString::statUpgradeText), kScale, false);
}

}  // namespace dw
