#pragma once

#include <string_view>

#include "game/shop/Shop.h"

namespace dw {

class AdManager;

// A product the player claims for a watched rewarded video (or at once once
// ads were bought off): three claims a cycle, the claims left kept in
// `price` and saved as an int under the product's key. The last claim
// starts the product's cooldown; the cooldown's end and the cash shop's
// daily reset give the three back.
//
// A grant with no claims left (a second reward arriving late) grants
// nothing, so a cycle never pays more than three claims.
class FreeClaimShop : public Shop {
public:
    static constexpr int fullCount = 3;

    // The claims left, as a whole number.
    int claimsLeft() const;

    void InitOnce() override;
    // Reads the saved claims when the key is present; a stored value
    // outside 0..3 is logged and read as the nearer end.
    void Init() override;
    void Buy() override;
    bool Restore() override { return false; }
    // Grants one claim whatever the flag says (only a paid video or the
    // no-ads path call it).
    void GiveReward(bool isResult) override;
    // The same, telling whether a claim was left to grant.
    bool Claim();
    // A new cycle: three claims, saved.
    void Reset() override;

protected:
    virtual std::string_view key() const = 0;
    // Asks the ad facade for this product's rewarded video.
    virtual void ShowVideo(AdManager& ads) = 0;
    // Draws the amount, plays the effect and credits the wallet.
    virtual void Grant() = 0;
    // The cooldown's check, after the lowered count was saved.
    virtual void CheckTimer() = 0;
    // Refills the product's tab.
    virtual void Refresh() = 0;
};

}  // namespace dw
