#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/RenderView.h"

namespace engine {

class Canvas;
class DrawList;
class RectTransform;

// Base of the drawn UI elements (images, texts). Drawn by the canvas above
// them, in hierarchy order (parents before children, siblings in order), so
// later elements cover earlier ones and take their touches first.
class Graphic : public Component {
public:
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    // Whether the element takes touches (and so hides what lies beneath).
    bool raycastTarget = true;

    float alpha() const { return color_.a; }
    void SetAlpha(float a) { color_.a = a; }

    // A multiplier the element's widget applies for its state (a pressed or
    // disabled button), kept apart from the colour so fades and tints do not
    // fight.
    Color stateTint() const { return stateTint_; }
    void SetStateTint(Color tint) { stateTint_ = tint; }
    Color drawnColor() const { return Tint(color_, stateTint_); }

    // The element's rectangle; every graphic has one (added when made).
    RectTransform& rectTransform() const;
    // The nearest canvas above (or on) the element's object.
    Canvas* canvas() const;

    struct Quad {
        Vec2 center;
        Vec2 size;
        float rotation = 0;
    };
    Quad ScreenQuad(const RenderView& view) const;
    bool Contains(const RenderView& view, Vec2 screen) const;

    virtual void AppendDraw(const RenderView& view, DrawList& out) = 0;

    void Awake() override;

private:
    Color color_ = Color::white();
    Color stateTint_ = Color::white();
};

}  // namespace engine
