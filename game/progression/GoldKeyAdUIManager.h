#pragma once

#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Text.h"

namespace dw {

class PopUpPanelEffect;

// The gold-key offer's panel, its labels and button looks (all scene data).
// Each sprite pair holds a button's pressed look (0) and its released look
// (1). The count label shows the videos left over the cycle (2/3) or, once
// they are used up, the cooldown's remaining time once a second.
class GoldKeyAdUIManager : public engine::Component {
public:
    // The first one while none is alive.
    inline static engine::Ref<GoldKeyAdUIManager> instance;

    engine::Ref<engine::Text> questionText;
    engine::Ref<engine::Text> goldKeyCountInfoText;
    engine::Ref<engine::Text> goldKeyCountText;
    engine::Ref<engine::Text> remainAdCountText;
    engine::Ref<engine::Image> adButtonImage;
    std::array<std::string, 2> adButtonSprites;
    engine::Ref<engine::Image> quitButtonImage;
    std::array<std::string, 2> quitButtonSprites;
    engine::Ref<engine::GameObject> panel;
    engine::Ref<PopUpPanelEffect> popUpPanelEffect;

    // Label sizes: the question on a Korean device (whose glyphs are wider)
    // and on any other, the count label as a countdown and as a count.
    int questionKoreanFontSize = 10;
    int questionFontSize = 14;
    int countdownFontSize = 13;
    int countFontSize = 15;

    // Opens the panel (question, caption, the key count counted up from 0)
    // or plays its closing animation.
    void ShowPanel(bool value);
    bool IsPanelOpened() const;
    void SetQuestionText();
    void SetGoldKeyCountInfoText();
    // A count of 0 starts the countdown (a running one goes on); any other
    // count stops every routine here (countdown and key count-up) and shows
    // "current/full".
    void SetRemainAdCountText(int currentCount, int fullCount);
    void SetAdButtonImage(bool isOn);
    void SetQuitButtonImage(bool isOn);
    void SetGoldKeyCountTextWithAnim(int current, int next);

    // Routines started by name: "RunGoldKeyAdTimer" and "DoGoldKeyCount".
    engine::Routine RunGoldKeyAdTimer();
    engine::Routine DoGoldKeyCount(int current, int next);

    void Awake() override;
};

}  // namespace dw
