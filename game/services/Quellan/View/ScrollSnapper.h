#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "game/services/Quellan/View/ViewLifeCycle.h"

namespace engine {
class RectTransform;
}

namespace dw::Quellan::View {

// Moves the carousel's content onto the slide nearest the centre once the
// player lets go: each frame a step of 15 x frame time toward the target,
// then exactly onto it within 20 units. A drag stops it.
class ScrollSnapper : public engine::Component {
public:
    static constexpr float SNAP_SPEED = 15;
    static constexpr float LAST_SNAP = 20;

    engine::Ref<engine::RectTransform> contentTrans;
    int numOfContent = 0;
    engine::Ref<ViewLifeCycle> viewLifeCycle;
    std::vector<engine::Vec2> posOnContent;
    int targetIndex = 0;
    bool isSnapEnable = false;

    void Awake() override;
    void Update() override;

    void OnBeginDrag() { isSnapEnable = false; }
    void OnEndDrag() { isSnapEnable = true; }
    void onChangeCenterContent(int indexOfCenter, int indexOfLastCenter);
    // The snap positions of N slides.
    static std::vector<engine::Vec2> SnapPositions(int count);

private:
    int subscription_ = 0;
};

}  // namespace dw::Quellan::View
