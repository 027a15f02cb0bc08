#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace dw {

// The end of an endless run: the result panel with the run's metres and
// the best, opened once per scene by the hero's death or the options' home
// button, and the way back to the lobby. It credits nothing: the best was
// saved on the step that reached it.
class InfinityResultManager : public engine::Component {
public:
    // The registered manager: the first one while none is alive.
    inline static engine::Ref<InfinityResultManager> instance;

    // Opens the panel with the metre counter's values of this moment;
    // nothing when it is open already.
    void OpenResultPanel();
    // The lobby button: pressed (true) only swaps its look; released
    // (false) fades to the lobby and asks for the end-of-run interstitial
    // unless ads were bought off.
    void GoToLoby(bool isOn);

    void Awake() override;
};

}  // namespace dw
