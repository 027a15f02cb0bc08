/*
 * Opens the relic shop's two tutorial bubbles, which differ only in the LocalizationString text
 * they give PopUp.
 */
#include "game/progression/RelicShopTutorialDescriptions.h"

#include "game/shell/LocalizationString.h"

namespace dw {

void RelicBoxTypeDescription::ShowInfo() {
    PopUp(&LocalizationString::relicBoxTypeText, kLobbyScale, false);
}

void RelicBoxOpenDescription::ShowInfo() {
    PopUp(&LocalizationString::relicBoxOpenText, kLobbyScale, false);
}

}  // namespace dw
