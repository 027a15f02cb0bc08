#pragma once

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace dw::Quellan {
class CrossPromotion;
}

namespace dw::Quellan::View {

// Relays the controller's state to the promotion's views: load success or
// failure, show and hide (the controller's INIT and DESTROY stay its own);
// INIT at its own first frame.
class ViewLifeCycle : public engine::Component {
public:
    enum class Status { INIT = 0, LOAD_SUCCESS = 1, LOAD_FAIL = 2, SHOW = 3, HIDE = 4 };
    using Listener = std::function<void(Status)>;
    static constexpr std::string_view kObjectName = "ViewLifeCycle";

    engine::Ref<CrossPromotion> crossPromotion;
    Status state = Status::INIT;

    // Hooks up to the controller (the running one unless set before).
    void Awake() override;
    void Start() override;

    // Subscribers run in the order added; a subscriber may leave while
    // being told.
    int subscribe(Listener listener);
    void unsubscribe(int id);
    std::size_t subscriberCount() const { return listeners_.size(); }
    void setState(Status next);

private:
    std::vector<std::pair<int, Listener>> listeners_;
    int nextId_ = 1;
};

}  // namespace dw::Quellan::View
