#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace dw {

// On a panel drawn under the screen's own canvases (through the camera):
// while the panel shows, the named screen objects that would be drawn over
// it, and take its touches, are put away, and they come back as they were
// when it closes.
class CoverWhileShown : public engine::Component {
public:
    std::vector<std::string> covered;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<engine::Ref<engine::GameObject>> hidden_;
};

}  // namespace dw
