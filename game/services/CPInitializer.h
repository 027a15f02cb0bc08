#pragma once

#include "engine/Component.h"

namespace dw {

// The start-up of the maker library at the first frame: queues the
// force-update check and (unless ads were bought off) the promotion, then
// opens the privacy popup, whose close starts the library.
class CPInitializer : public engine::Component {
public:
    void Start() override;
};

}  // namespace dw
