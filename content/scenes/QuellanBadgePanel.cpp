/*
 * Puts a 170-unit picture button on its own canvas and wires its click, by name, to the badge
 * component beside it. The picture starts fully transparent and a colour tween holds the fade to
 * white; the object stays inactive until all its parts are on it and filled in.
 */
#include "content/scenes/QuellanPanels.h"
#include "content/scenes/SceneParts.h"
#include "engine/Bindings.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "game/services/Quellan/Badge/Badge.h"
#include "game/services/Quellan/Tween/ColorTween.h"

namespace dw::scenes {

void AddQuellanBadge(engine::Runtime& rt) {
    using namespace dw::Quellan;
    // Binds the name once, however often a badge is added.
    if (!rt.bindings().Has("Badge::onClick")) {
        rt.bindings().Bind("Badge::onClick", &Badge::Badge::onClick);
    }
    // At the right edge, halfway up, across from the idle reward's button.
    engine::Canvas& canvas = AddScreenCanvas(rt, "QuellanBadgeCanvas", 6);
    // Centred 130 left of the right edge and 170 wide, it ends 45 units short of the edge.
    engine::RectTransform& rect =
        AddRect(rt, "QuellanBadge", canvas.transform(), {1, 0.5f}, {-130, 0}, {170, 170});
    engine::GameObject& object = rect.gameObject();
    object.SetActive(false);
    auto& image = object.AddComponent<engine::Image>();
    image.SetColor({1, 1, 1, 0});
    auto& fade = object.AddComponent<Tween::ColorTween>();
    fade.image = image.RefTo(&image);
    fade.fromColor = {1, 1, 1, 0};
    fade.toColor = engine::Color::white();
    fade.duration = 0.4f;
    auto& badge = object.AddComponent<Badge::Badge>();
    object.AddComponent<engine::Button>().onClick.AddBinding(badge, "Badge::onClick");
    object.SetActive(true);
}

}  // namespace dw::scenes
