#include "game/shell/PyramidClickDescription.h"

#include "game/shell/LocalizationString.h"

namespace dw {

void PyramidClickDescription::ShowInfo() {
    const LocalizationString* texts = LocalizationString::instance.Get();
    PopUp(texts != nullptr ? texts->pyramidClickActionText : std::string(), {6, 3, 0}, false);
}

}  // namespace dw
