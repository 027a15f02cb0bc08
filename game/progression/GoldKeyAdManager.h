#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace dw {

// The lobby's offer of free gold keys: up to three rewarded videos a cycle,
// one key each. When the three are used up the shop timer's gold-key
// cooldown runs and refills them when it ends. With ads bought off a press
// pays the key at once and still uses up one of the three. The panel and its
// labels are GoldKeyAdUIManager's; the panel's buttons call the entry points
// here.
class GoldKeyAdManager : public engine::Component {
public:
    // The first one while none is alive.
    inline static engine::Ref<GoldKeyAdManager> instance;

    // The size of a cycle.
    static constexpr int fullAdCount = 3;

    // Videos left in this cycle, 0 to 3, saved as "RemainGoldKeyAdCount".
    int remainAdCount() const { return remainAdCount_; }

    // Bound to the lobby's buttons.
    void OpenGoldKeyAdPanel();
    void CloseGoldKeyAdPanel();
    void ShowAd();
    void ChangeAdButton(bool isOn);
    void ChangeCloseButton(bool isOn);

    // One key for one video of the cycle; starts the cooldown when it was
    // the last. A reward that comes when none is left (a late second report
    // of one video) pays nothing: returns whether a key was paid.
    bool GetReward();
    // Refills the cycle to three, whatever is left.
    void ResetData();

    // Registers and reads the saved count, so the shop timer's first-frame
    // check finds it whatever the order of first frames.
    void Awake() override;
    // Shows the count.
    void Start() override;

private:
    void SaveCount();
    void ShowCount() const;

    int remainAdCount_ = fullAdCount;
};

}  // namespace dw
