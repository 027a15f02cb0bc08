#pragma once

#include "game/shop/FreeClaimShop.h"

namespace dw {

// The pack tab's free jewel box: each claim grants 10 to 19 of one jewel
// drawn from the five.
class JewerlyBoxShop : public FreeClaimShop {
public:
    static constexpr std::string_view kKey = "JewerlyBoxAdCount";

protected:
    std::string_view key() const override { return kKey; }
    void ShowVideo(AdManager& ads) override;
    void Grant() override;
    void CheckTimer() override;
    void Refresh() override;
};

}  // namespace dw
