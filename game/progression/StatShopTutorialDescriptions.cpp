/*
 * Both bubbles open through the shared PopUp at the lobby scale and differ only in their text.
 */
#include "game/progression/StatShopTutorialDescriptions.h"

#include "game/shell/LocalizationString.h"

namespace dw {

void StatTypeDescription::ShowInfo() {
    PopUp(&LocalizationString::statTypeText, kLobbyScale, false);
}

void StatUpgradeDescription::ShowInfo() {
    PopUp(&LocalizationString::statUpgradeText, kLobbyScale, false);
}

}  // namespace dw
