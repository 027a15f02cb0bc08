/*
 * Hands the pyramid-click sentence to the shared pop-up at lobby size.
 */
#include "game/shell/PyramidClickDescription.h"

#include "game/shell/LocalizationString.h"

namespace dw {

void PyramidClickDescription::ShowInfo() {
    PopUp(&LocalizationString::pyramidClickActionText, kLobbyScale, false);
}

}  // namespace dw
