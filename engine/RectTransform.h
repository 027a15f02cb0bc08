#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Rect.h"

namespace engine {

class GameObject;

// The layout rectangle of a UI element, relative to its parent's. Anchors
// (fractions of the parent's rectangle) say where the element hangs and how
// it stretches; the pivot (fractions of its own rectangle) is the point that
// sits at the object's local position and that it scales and turns about.
//
// The object's local position is the stored truth: anchoredPosition is the
// local position seen from the anchor point, so moving either one moves
// both, and tweens may use whichever they like. Resizing a parent leaves
// its children's local positions as they were.
class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    // The size beyond what the anchors give: the full size when both anchors
    // are one point.
    Vec2 sizeDelta{100, 100};

    // The rectangle in the element's own space (its pivot at the origin).
    Rect rect() const;
    Vec2 size() const { return rect().size(); }
    // Sets sizeDelta so that the rectangle has this size.
    void SetSize(Vec2 size);

    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    // Fills the parent's rectangle exactly (full-screen panels, covers).
    void Stretch();

    // The parent's rectangle (none: a zero rectangle at its origin).
    Rect parentRect() const;

    // The object's RectTransform, added when it has none.
    static RectTransform& Of(GameObject& object);

private:
    Vec2 AnchorReference() const;
};

}  // namespace engine
