/*
 * Builds the objects a tutorial is made of and wires the buttons that move it on. AddTutorialFrame
 * comes first, because AddStepObject hangs each step under the frame's steps object;
 * AddBubbleParts then fills a step and names both new objects after it. The steps' parent and each
 * step start inactive, so a step appears only when both are switched on. AddTutorialTrigger ties a
 * button to a method by name, and BindTutorialMethods registers that name.
 */
#include "content/scenes/TutorialParts.h"

#include "content/scenes/SceneParts.h"
#include "engine/Bindings.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "game/shell/TitleManager.h"
#include "game/shell/TutorialButtonTrigger.h"

namespace dw::scenes {

engine::GameObject* FindInside(engine::GameObject* root, std::string_view name) {
    if (root == nullptr) {
        return nullptr;
    }
    if (root->name == name) {
        return root;
    }
    // Searches depth first in child order, so when names repeat the first match on that path wins,
    // and a match hides any namesake below it.
    for (engine::Transform* child : root->transform().children()) {
        if (engine::GameObject* found = FindInside(&child->gameObject(), name)) {
            return found;
        }
    }
    return nullptr;
}

engine::GameObject* FindInside(engine::Runtime& runtime, std::string_view rootName,
                               std::string_view name) {
    // A null root passes through as null, so a missing root and a missing object under it end in
    // the same error.
    engine::GameObject* found = FindInside(runtime.Find(rootName), name);
    if (found == nullptr) {
        engine::Log::Error("tutorial", "the scene has no " + std::string(name) + " under " +
                                           std::string(rootName));
    }
    return found;
}

TutorialFrame AddTutorialFrame(engine::Runtime& runtime, std::string name,
                               engine::Transform* parent, int overlayOrder) {
    engine::GameObject& steps = runtime.CreateObject(std::move(name), parent);
    engine::Canvas& overlay = AddScreenCanvas(runtime, "TutorialCanvas", overlayOrder);
    // The canvas is created without a parent; moving it under the steps makes it hide and show
    // with them.
    overlay.transform().SetParent(&steps.transform(), false);
    engine::RectTransform& shade = AddStretchedRect(runtime, "TutorialShade", overlay.transform());
    shade.gameObject().AddComponent<engine::Image>().SetColor({0, 0, 0, 0.55f});
    steps.SetActive(false);
    return {&steps, &overlay.gameObject()};
}

engine::GameObject& AddStepObject(engine::Runtime& runtime, const TutorialFrame& frame,
                                  std::string name, int bubbleOrder) {
    engine::Canvas& canvas = AddScreenCanvas(runtime, std::move(name), bubbleOrder);
    canvas.transform().SetParent(&frame.steps->transform(), false);
    canvas.SetSortingLayerName("OnTutorialPanel");
    // Hidden separately from the parent, so activating the parent does not bring up every step at
    // once.
    canvas.gameObject().SetActive(false);
    return canvas.gameObject();
}

BubbleParts AddBubbleParts(engine::Runtime& runtime, engine::GameObject& step,
                           engine::Vec2 position, engine::Vec2 baseSize, engine::Vec2 shownSize) {
    engine::RectTransform& bubble =
        AddRect(runtime, step.name + "Bubble", step.transform(), {0.5f, 0.5f}, position, baseSize);
    auto& background = bubble.gameObject().AddComponent<engine::Image>();
    background.SetColor({0.12f, 0.09f, 0.05f, 0.9f});
    background.raycastTarget = false;
    // Shares the background's centre but takes its size from shownSize, less 30 on the left and
    // right and 20 at the top and bottom: 600 by 240 gives a 540 by 200 label.
    engine::Text& label = AddLabel(runtime, step.name + "Text", step.transform(), {0.5f, 0.5f},
                                   position, {shownSize.x - 60, shownSize.y - 40}, "", 40);
    label.raycastTarget = false;
    label.outlineWidth = 2;
    return {&bubble.gameObject(), &label.gameObject()};
}

void AddTutorialTrigger(engine::GameObject* button) {
    if (button == nullptr) {
        return;
    }
    auto* pressed = button->GetComponent<engine::Button>();
    if (pressed == nullptr) {
        engine::Log::Error("tutorial", button->name + " is no button; no trigger put on it");
        return;
    }
    auto& trigger = button->AddComponent<TutorialButtonTrigger>();
    pressed->onClick.AddBinding(trigger, "TutorialButtonTrigger::DoTrigger");
}

void BindTutorialMethods(engine::Runtime& runtime) {
    engine::Bindings& bindings = runtime.bindings();
    // The first name stands for both, so a repeated call binds nothing again.
    if (!bindings.Has("TutorialButtonTrigger::DoTrigger")) {
        bindings.Bind("TutorialButtonTrigger::DoTrigger", &TutorialButtonTrigger::DoTrigger);
        bindings.Bind("TitleManager::TapToStart", &TitleManager::TapToStart);
    }
}

}  // namespace dw::scenes
