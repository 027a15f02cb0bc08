#pragma once

#include "game/shop/FreeClaimShop.h"

namespace dw {

// The money tab's free diamonds: each claim draws a number that grows with
// the claim's place in the cycle (k = 1 for the first, 2, 3), mostly from
// the lower half of 5k to 21k - 1.
class Diamond1Shop : public FreeClaimShop {
public:
    static constexpr std::string_view kKey = "Diamond1AdCount";

    struct Draw {
        int low = 0;
        int high = 0;  // never reached
        int amount = 0;
    };
    // The draw of claim k with rewards {first, second}: r from 0..99; below
    // 90 the amount comes from low up to half - 1, else from half up to
    // high - 1, where low = first x k, high = (second + 1) x k and half is
    // high / 2 truncated.
    static Draw DrawAmount(int k, int first, int second);

    void InitOnce() override;

protected:
    std::string_view key() const override { return kKey; }
    void ShowVideo(AdManager& ads) override;
    void Grant() override;
    void CheckTimer() override;
    void Refresh() override;
};

}  // namespace dw
