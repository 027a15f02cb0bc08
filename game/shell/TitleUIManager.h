#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace dw {

// The title's widgets: the lobby's controls, the tutorial's steps, the
// title art, the full-screen tap-to-start button and the game's name.
class TitleUIManager : public engine::Component {
public:
    inline static engine::Ref<TitleUIManager> instance;

    engine::Ref<engine::GameObject> uiParnet;
    engine::Ref<engine::GameObject> tutorialParent;
    engine::Ref<engine::GameObject> title;
    engine::Ref<engine::GameObject> tapToStartButton;
    engine::Ref<engine::GameObject> gameTitle;
    engine::Ref<engine::Text> tapToStartText;

    void ShowUIParent(bool show);
    void ShowTitle(bool show);
    void ShowTapToStartButton(bool show);
    void ShowGameTitle(bool show);
    void ShowTutorial(bool show);
    void SetTapToStartText();

    void Awake() override;
};

}  // namespace dw
