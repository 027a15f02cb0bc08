/*
 * Moves an advertising-id lookup one stage further with each step() call and gives a finished
 * answer to the caller's callback. The pending callback shares its state with the check, and a
 * generation number in that state marks answers that a stop() has made stale.
 */
#include "game/services/Quellan/View/AdvertisingIdCheck.h"

#include <string>

#include "engine/Runtime.h"
#include "game/services/Quellan/Logger.h"
#include "game/services/Quellan/UUIDLoader.h"

namespace dw::Quellan::View {

void AdvertisingIdCheck::Apply(const engine::AdvertisingIdPlugin::Answer& answer) {
    UUIDLoader::advertisingId = answer.strAdid;
    UUIDLoader::isTrackingEnabled = answer.isTrackingEnabled;
    Logger::info(std::string("android uuid enabled? ") +
                 (answer.isTrackingEnabled ? "True" : "False"));
}

void AdvertisingIdCheck::step(engine::Runtime& runtime, OnFinished onFinished) {
    auto* plugin = runtime.GetSystem<engine::AdvertisingIdPlugin>();
    if (plugin == nullptr) {
        Logger::error("error: no advertising-id plug-in on this device");
        return;
    }
    if (!plugin->isClassLoaded()) {
        std::string why;
        if (!plugin->loadClass(why)) {
            Logger::error("error: " + why);
        }
        return;
    }
    if (state_->inFlight) {
        return;  // the lookup of this check still runs: only poll
    }
    // Set before the call, since a plug-in answering at once would clear the flag first and leave
    // it stuck at true.
    state_->inFlight = true;
    plugin->initialize([state = state_, generation = state_->generation,
                        onFinished = std::move(onFinished)](const auto& answer) {
        // A lookup begun at generation 0 finds 1 after a stop(), so it neither reports nor clears
        // the flag of a newer lookup.
        if (generation != state->generation) {
            return;  // the check was stopped meanwhile
        }
        state->inFlight = false;
        if (answer.hasFinished && onFinished) {
            onFinished(answer);
        }
    });
}

void AdvertisingIdCheck::stop() {
    ++state_->generation;
    state_->inFlight = false;
}

}  // namespace dw::Quellan::View
