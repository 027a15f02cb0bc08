#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace dw::Quellan {

class CrossPromotion;

// Counts the promotion's images in: the views show each one and report it
// here; all in gives the controller true, the first failure gives it false
// (once for the whole run; later failures are silent).
class TextureLifeCycle : public engine::Component {
public:
    enum class Status { INIT = 0, LOAD = 1, LOAD_ALL = 2 };
    static constexpr std::string_view kObjectName = "TextureLifeCycle";

    engine::Ref<CrossPromotion> crossPromotion;
    Status state = Status::INIT;
    std::vector<std::function<void(Status)>> onStateChange;
    int restJob = 0;
    bool invokeFailAction = false;
    std::function<void(bool)> onAllTextureLoad;

    // Starts counting the current promotion's images.
    void load();
    void onEachTextureLoad(bool loaded);
    static bool isAllJobDone(int count) { return count == 0; }
    void State(Status next);
};

}  // namespace dw::Quellan
