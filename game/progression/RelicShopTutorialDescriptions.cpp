#include "game/progression/RelicShopTutorialDescriptions.h"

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

void RelicBoxTypeDescription::ShowInfo() {
    PopUp(TextOf(&LocalizationString::relicBoxTypeText), kScale, false);
}

void RelicBoxOpenDescription::ShowInfo() {
    PopUp(TextOf(&LocalizationString::relicBoxOpenText), kScale, false);
}

}  // namespace dw
