/*
 * Forwards a button press to the platform's advertising plugin, looked up anew on each call;
 * without one it logs an error and does nothing.
 */
#include "game/services/RedirectToSettings.h"

#include "engine/AdvertisingIdPlugin.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace dw {

void RedirectToSettings::openSettingsPage() {
    auto* plugin = runtime().GetSystem<engine::AdvertisingIdPlugin>();
    if (plugin == nullptr) {
        engine::Log::Error("exception", "no device settings page to open on this device");
        return;
    }
    plugin->openAdsPrivacySettings();
}

}  // namespace dw
