/*
 * Polls the preference store each frame until it stops keeping values, then shows the panel once
 * and counts it down on unscaled time.
 */
#include "game/shell/StoreNotice.h"

#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "game/shell/LocalizationString.h"

namespace dw {

void StoreNotice::Awake() {
    runtime().DontDestroyOnLoad(gameObject());
}

void StoreNotice::Update() {
    if (!shown_) {
        // Without a panel shown_ stays false, so the check repeats next frame.
        if (engine::PlayerPrefs::KeepsValues() || !panel) {
            return;
        }
        shown_ = true;
        remaining_ = kShowSeconds;
        if (const LocalizationString* texts = LocalizationString::instance.Get(); texts && text) {
            text->SetText(texts->storeTroubleText);
        }
        panel->gameObject().SetActive(true);
        return;
    }
    // The countdown has run out; shown_ stays true, so the notice does not return.
    if (remaining_ <= 0) {
        return;
    }
    remaining_ -= engine::Time::unscaledDeltaTime();
    if (remaining_ <= 0 && panel) {
        panel->gameObject().SetActive(false);
    }
}

}  // namespace dw
