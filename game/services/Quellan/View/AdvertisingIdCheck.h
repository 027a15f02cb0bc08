#pragma once

#include <functional>
#include <memory>

#include "engine/AdvertisingIdPlugin.h"

namespace engine {
class Runtime;
}

namespace dw::Quellan::View {

// One repeating check of the device's advertising id, as the privacy popup
// and the tracking window run it: the first step loads the plug-in class,
// a later one starts a lookup, and further steps only wait while that
// lookup runs, so the checks never pile lookups up. A finished answer is
// stored in the identity statics and handed on once; stop() drops any
// answer still on its way.
class AdvertisingIdCheck {
public:
    using OnFinished = std::function<void(const engine::AdvertisingIdPlugin::Answer&)>;

    void step(engine::Runtime& runtime, OnFinished onFinished);
    void stop();
    bool lookupInFlight() const { return state_->inFlight; }

    // Stores a finished answer in the identity statics and logs the switch.
    static void Apply(const engine::AdvertisingIdPlugin::Answer& answer);

private:
    struct State {
        bool inFlight = false;
        int generation = 0;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace dw::Quellan::View
