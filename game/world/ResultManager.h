#pragma once

#include <span>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace dw {

// The staged result panel's rules: the run's take counted up, the stone
// plates, the multiplier drawn for the rewarded video and its payment, and
// the ways out (the lobby, or the same stage again), each followed by the
// end-of-run interstitial unless ads were bought off. Opened by the last
// stone plate (cleared), the hero's death and the in-game home button; the
// panel opens at most once per scene and never closes by itself.
class ResultManager : public engine::Component {
public:
    // The registered manager: the first one while none is alive.
    inline static engine::Ref<ResultManager> instance;

    // The multiplier offered on this panel, 2 to 4 once drawn.
    int multipleValue = 1;
    // The multiplier has been paid; it is paid at most once per panel.
    bool isMoreRewardDone = false;

    // The multiplier for a draw r in 0..100: the first entry of `ratios`
    // whose running sum reaches r gives x2, the second x3, the third and a
    // draw that reaches none x4.
    static int MultipleFor(float r, std::span<const float> ratios);

    // Does nothing when the panel is already open.
    void OpenResultPanel(bool isClear);
    void SetMultipleValue();
    // The multiplier button: paid at once with ads bought off, otherwise
    // after a rewarded video.
    void ShowAd();
    // Pays (multipleValue - 1) times the take on top of it, once; later
    // calls (a second reward report, say) change nothing.
    void GetGameRewardOverDouble();
    void GoToLoby();
    void RetryGame();
    // The buttons' held-down looks: true on pointer down, false on up.
    void ChangeAdButton(bool isOn);
    void ChangeGoToLobyButton(bool isOn);
    void ChangeRetryButton(bool isOn);

    // Registers when none is.
    void Awake() override;

    // The multiplier button lowers by this much while held.
    static constexpr float kAdButtonPressedY = -2;
};

}  // namespace dw
