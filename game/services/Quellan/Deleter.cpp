/*
 * Acts once, in Awake. The two switches are independent, and clearing the preferences also removes
 * the stored badge list.
 */
#include "game/services/Quellan/Deleter.h"

#include "engine/PlayerPrefs.h"
#include "game/services/Quellan/ImageTool.h"

namespace dw::Quellan {

void Deleter::Awake() {
    if (playerPref) {
        engine::PlayerPrefs::DeleteAll();
    }
    if (imageCache) {
        ImageTool().deleteAllCache();
    }
}

}  // namespace dw::Quellan
