#pragma once

#include "game/services/Quellan/Event/InHouseTracker.h"

namespace dw::Quellan::Event {

// Reports a promotion click: "c", type letter, the clicked game's id,
// then "rid" unless the type is BADGE.
class ClickTracker : public InHouseTracker {
public:
    std::string getUrl(PromotionType type, int gameId) override;
    std::string addParamater(std::string address) override;
};

}  // namespace dw::Quellan::Event
