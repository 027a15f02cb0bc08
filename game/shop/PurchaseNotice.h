#pragma once

#include <string>

#include "engine/Ref.h"
#include "game/shop/TimedNotice.h"

namespace dw {

// The shop's short notice that a purchase could not start: the store is not
// ready yet, or does not offer the product. Shows for a few seconds of real
// time over the shop.
class PurchaseNotice : public TimedNotice {
public:
    enum class Reason { NotReady, NotOffered };

    // The first one while none is alive.
    inline static engine::Ref<PurchaseNotice> instance;

    // Scene data: the label (resting inactive) and its two texts.
    std::string notReadyText;
    std::string notOfferedText;

    static constexpr float kShowSeconds = 2.5f;

    // Shows the notice for the reason through the registered one, if any.
    static void Tell(Reason reason);
    void Show(Reason reason);

    void Awake() override;
};

}  // namespace dw
