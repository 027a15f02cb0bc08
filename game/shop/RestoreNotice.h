#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "game/shop/TimedNotice.h"

namespace dw {

// The settings panel's short notice of how a restore of purchases ended:
// the names of the packs that came back, that nothing new came back, that
// it failed, or that the store is not ready yet. Shows for a few seconds of
// real time.
class RestoreNotice : public TimedNotice {
public:
    enum class Outcome { Restored, NothingNew, Failed, NotReady };

    // The first one while none is alive.
    inline static engine::Ref<RestoreNotice> instance;

    // Scene data: the label (resting inactive), its texts ("{0}" in
    // `restoredText` stands for the names) and the store items' names by
    // item index.
    std::string restoredText;
    std::string nothingText;
    std::string failedText;
    std::string notReadyText;
    std::vector<std::string> itemNames;

    static constexpr float kShowSeconds = 3.0f;

    // Shows the outcome (with the items restored) through the registered
    // notice, if any.
    static void Tell(Outcome outcome, std::span<const std::size_t> items = {});
    void Show(Outcome outcome, std::span<const std::size_t> items);
    // The words for the outcome, the names joined by ", ".
    std::string Words(Outcome outcome, std::span<const std::size_t> items) const;

    void Awake() override;
};

}  // namespace dw
