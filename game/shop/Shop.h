#pragma once

#include <vector>

#include "engine/Component.h"

namespace dw {

// The base of every cash-shop product: its price and goods, and the hooks
// the tabs and the purchase paths call. InitOnce runs when the product is
// created, Init at its first frame.
class Shop : public engine::Component {
public:
    float price() const { return price_; }
    void SetPrice(float value) { price_ = value; }
    const std::vector<int>& rewards() const { return rewards_; }
    void SetRewards(std::vector<int> value) { rewards_ = std::move(value); }

    virtual void Init() {}
    virtual void Reset() {}
    virtual void Buy() = 0;
    virtual bool Restore() = 0;
    virtual void GiveReward(bool isResult) { (void)isResult; }
    virtual void InitOnce() {}

    void Awake() override { InitOnce(); }
    void Start() override { Init(); }

private:
    float price_ = 0;
    std::vector<int> rewards_;
};

}  // namespace dw
