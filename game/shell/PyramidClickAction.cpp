/*
 * Lifts three renderers and the map selection canvas onto the "OnTutorialPanel" sorting layer,
 * skipping references that are not set. Reset does nothing, so this step does not put the old
 * layers back.
 */
#include "game/shell/PyramidClickAction.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Renderer.h"

namespace dw {

void PyramidClickAction::Init() {
    for (const auto& raised : {pyramid, pyramidEffect, somthingDangerous}) {
        if (engine::Renderer* renderer = raised.Get()) {
            renderer->SetSortingLayerName("OnTutorialPanel");
            renderer->gameObject().SetLayerByName("UI");
        }
    }
    if (engine::Canvas* canvas = mapSelectionCavas.Get()) {
        SetLayers(&canvas->gameObject(), "OnTutorialPanel");
    }
}

}  // namespace dw
