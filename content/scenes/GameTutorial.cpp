#include "content/scenes/GameTutorial.h"

#include <string>

#include "content/scenes/TutorialParts.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "game/shell/InGameTutorialActions.h"
#include "game/shell/InGameTutorialDescriptions.h"
#include "game/shell/InGameTutorialManager.h"

namespace dw::scenes {
namespace {

// The shell's buttons sort below the overlay, the bag and option panels
// above it; the bubbles on the raised layer, above a raised bag.
constexpr int kOverlayOrder = 10;
constexpr int kBubbleOrder = 29000;

// The bubbles hang in the upper third, below the map's name and clear of
// the bag and option buttons at the right edge.
constexpr engine::Vec2 kBubbleAt{-80, 560};
constexpr engine::Vec2 kBubbleBase{225, 130};
constexpr engine::Vec2 kBubbleShown{900, 260};

template <class T>
engine::Ref<T> ComponentOf(engine::GameObject* object) {
    T* found = object != nullptr ? object->GetComponent<T>() : nullptr;
    return found != nullptr ? found->RefTo(found) : engine::Ref<T>();
}

template <class Bubble>
void AddBubble(engine::Runtime& rt, engine::GameObject& step) {
    const BubbleParts parts = AddBubbleParts(rt, step, kBubbleAt, kBubbleBase, kBubbleShown);
    parts.bubble->AddComponent<Bubble>().infoText = ComponentOf<engine::Text>(parts.label);
}

// The bag button draws on a canvas of its own, so that a step can raise it
// above the overlay without the buttons beside it.
engine::Ref<engine::GameObject> BagButtonLook(engine::GameObject* bag) {
    if (bag == nullptr) {
        return {};
    }
    if (bag->GetComponent<engine::Canvas>() == nullptr) {
        bag->AddComponent<engine::Canvas>();
    }
    return bag->ref();
}

}  // namespace

void AddGameTutorial(engine::Runtime& rt) {
    BindTutorialMethods(rt);
    engine::GameObject& root = rt.CreateObject("InGameTutorialManager");
    auto& manager = root.AddComponent<InGameTutorialManager>();
    const TutorialFrame frame = AddTutorialFrame(rt, "InGameTutorialSteps", nullptr, kOverlayOrder);
    manager.tutorialCanvas = frame.overlay->ref();

    engine::GameObject* bagObject = FindInside(rt, "GameCanvas", "BagButton");
    const engine::Ref<engine::Button> bagButton = ComponentOf<engine::Button>(bagObject);
    const engine::Ref<engine::Button> optionButton =
        ComponentOf<engine::Button>(FindInside(rt, "GameCanvas", "OptionButton"));
    const engine::Ref<engine::GameObject> bagSr = BagButtonLook(bagObject);
    const engine::Ref<engine::Canvas> bagCanvas = ComponentOf<engine::Canvas>(rt.Find("BagCanvas"));
    const engine::Ref<engine::GameObject> overlay = frame.overlay->ref();

    auto step = [&](int number) -> engine::GameObject& {
        engine::GameObject& object =
            AddStepObject(rt, frame, "InGameTutorialAction" + std::to_string(number), kBubbleOrder);
        manager.Actions.push_back(object.ref());
        return object;
    };

    {
        engine::GameObject& object = step(1);
        auto& action = object.AddComponent<InGameTutorialAction1>();
        action.tutorialCanvas = overlay;
        action.optionButton = optionButton;
        action.bagButton = bagButton;
        AddBubble<InGameTutorialDescription1>(rt, object);
    }
    {
        engine::GameObject& object = step(2);
        object.AddComponent<InGameTutorialAction2>().tutorialCanvas = overlay;
        AddBubble<InGameTutorialDescription2>(rt, object);
    }
    {
        // The bag lesson has no bubble: the raised bag is the hint.
        engine::GameObject& object = step(3);
        auto& action = object.AddComponent<InGameTutorialAction3>();
        action.bagCanvas = bagCanvas;
        action.bagSr = bagSr;
        action.bagButton = bagButton;
        action.tutorialCanvas = overlay;
        AddTutorialTrigger(bagObject);
    }
    {
        engine::GameObject& object = step(4);
        auto& action = object.AddComponent<InGameTutorialAction4>();
        action.bagCanvas = bagCanvas;
        action.bagSr = bagSr;
        action.tutorialCanvas = overlay;
        AddBubble<InGameTutorialDescription4>(rt, object);
        AddTutorialTrigger(FindInside(rt, "BagCanvas", "BagCloseButton"));
    }
    {
        engine::GameObject& object = step(5);
        auto& action = object.AddComponent<InGameTutorialAction5>();
        action.bagCanvas = bagCanvas;
        action.bagSr = bagSr;
        action.tutorialCanvas = overlay;
        // The shell's buttons draw on the first layer, under every panel.
        action.lowerSrLayer = action.lowerCanvasLayer = "Default";
        AddBubble<InGameTutorialDescription5>(rt, object);
    }
    {
        engine::GameObject& object = step(6);
        object.AddComponent<InGameTutorialAction6>();
        AddBubble<InGameTutorialDescription6>(rt, object);
    }
    {
        engine::GameObject& object = step(7);
        object.AddComponent<InGameTutorialAction7>();
        AddBubble<InGameTutorialDescription7>(rt, object);
    }
    {
        engine::GameObject& object = step(8);
        object.AddComponent<InGameTutorialAction8>();
        AddBubble<InGameTutorialDescription8>(rt, object);
    }
    {
        engine::GameObject& object = step(9);
        object.AddComponent<InGameTutorialAction9>();
        AddBubble<InGameTutorialDescription9>(rt, object);
    }
    {
        engine::GameObject& object = step(10);
        object.AddComponent<InGameTutorialAction10>();
        AddBubble<InGameTutorialDescription10>(rt, object);
    }
}

}  // namespace dw::scenes
