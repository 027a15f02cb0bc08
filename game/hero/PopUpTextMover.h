#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ease.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/WorldText.h"

namespace dw {

// One pooled floating text: three looks of a move that returns the copy to
// its pool when it ends, and a fade of its alpha. A copy that returns early
// keeps fading; the next show stops that fade first.
class PopUpTextMover : public engine::Component {
public:
    // Scene data: the label drawn in the world.
    engine::Ref<engine::WorldText> textMesh;

    // Font size 6, no outline.
    void Move(std::string str, engine::Vec2 endPos, engine::Color color, float duration,
              engine::Ease ease);
    // Font size 8, red outline 0.1 wide.
    void MoveByCritical(std::string str, engine::Vec2 endPos, engine::Color color, float duration,
                        engine::Ease ease);
    // Font size 10, no outline.
    void MoveByHeadShot(std::string str, engine::Vec2 endPos, engine::Color color, float duration,
                        engine::Ease ease);
    // Alpha to 1 at once, then to endValue over duration.
    void Fade(float duration, float endValue);

private:
    void Run(std::string str, engine::Vec2 endPos, engine::Color color, float duration,
             engine::Ease ease, int fontSize, float outlineWidth);
};

}  // namespace dw
