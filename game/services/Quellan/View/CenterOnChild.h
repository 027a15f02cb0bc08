#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "game/services/Quellan/View/ViewLifeCycle.h"

namespace engine {
class RectTransform;
class ScrollView;
}  // namespace engine

namespace dw::Quellan::View {

// Finds the slide nearest the carousel's centre whenever the content moves
// and reports each change (new centre, previous centre; -1 before the
// first). While the pointer drags, the drag's direction leans the search
// toward where the player is heading. Also tells the snapper when a drag
// begins and ends.
class CenterOnChild : public engine::Component {
public:
    using OnChangeCenterContent = std::function<void(int indexOfCenter, int indexOfLastCenter)>;
    static constexpr float CENTER_FIX = 540;

    std::vector<OnChangeCenterContent> onChangeCenterContent;
    engine::Ref<engine::ScrollView> scrollRect;
    engine::Ref<engine::RectTransform> contentContainer;
    // Entry 0 stays empty; entries 1..N are the slides.
    std::vector<engine::Ref<engine::RectTransform>> contents;
    engine::Ref<ViewLifeCycle> viewLifeCycle;
    engine::Vec2 scrollDir{};
    int lastIndex = -1;
    std::function<void(bool dragging)> onDrag;

    void Awake() override;
    void LateUpdate() override;

    // The entry (1..N) nearest the centre for the content at contentX.
    static int NearestIndex(float contentX, float dirX, const std::vector<float>& slideXs);
    void onScroll();

private:
    void Collect();
    int subscription_ = 0;
    bool active_ = false;
    bool dragging_ = false;
    engine::Vec2 lastContent_{};
    bool hasLast_ = false;
};

}  // namespace dw::Quellan::View
