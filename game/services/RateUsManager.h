#pragma once

#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "game/shell/PopUpPanelEffect.h"

namespace dw {

// The lobby's rating request: shown at the lobby's first frame while the
// latest unlocked stage is 1 and exactly 10 starts of it are saved; yes
// opens the game's store page. Nothing about it is saved, so it comes back
// at every lobby start while both hold, whatever the player answered.
class RateUsManager : public engine::Component {
public:
    static constexpr int kPromptStage = 1;
    static constexpr int kPromptTryCount = 10;

    // Scene data.
    engine::Ref<engine::Text> text;
    engine::Ref<PopUpPanelEffect> effect;
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Image> yesButtonImage;
    engine::Ref<engine::Image> noButtonImage;
    std::array<std::string, 2> yesButtonSprites;
    std::array<std::string, 2> noButtonSprites;
    // The label's size for a Korean device and for every other language;
    // Korean glyphs are wider, so they get the smaller size.
    int koreanFontSize = 10;
    int otherFontSize = 15;

    // Whether the prompt belongs on screen for this latest stage and count.
    static bool ShouldPrompt(int latestStage, int tryCount);

    void Close();
    void OnClickYesButton();
    void ChangeYesButton(bool isOn);
    void ChangeNoButton(bool isOn);

    void Start() override;
};

}  // namespace dw
