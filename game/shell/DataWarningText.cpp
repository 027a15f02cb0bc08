/*
 * Sets the label once in Start; if label or texts are missing, its existing text stays.
 */
#include "game/shell/DataWarningText.h"

#include "game/shell/LocalizationString.h"

namespace dw {

void DataWarningText::Start() {
    const LocalizationString* texts = LocalizationString::instance.Get();
    if (text && texts) {
        text->SetText(texts->dataWarningText);
    }
}

}  // namespace dw
