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

// The widgets of the lobby's endless mode: the button that opens the
// endless panel with its unlock notice, the panel itself, the eight skill
// slots with their lock cover, new-skill marks and description bubble, the
// new-skill pop-up and the unlock hint. Every widget is scene data. Each
// sprite pair holds a button's GameTag::ButtonAction On look (entry 0) and
// its Off look (entry 1).
class InfinityManagerUI : public engine::Component {
public:
    static constexpr int kSlotCount = 8;
    // Slots lie in rows of this many; the bubble's shape and x follow the
    // column, its y the row.
    static constexpr int kSlotColumns = 4;
    // A count-up adds this many physics steps' worth to its fraction per
    // pass, so it ends after 1 / (5 x step) passes whatever the metres.
    static constexpr float kCountSpeed = 5;

    // The registered manager: the first one while none is alive.
    inline static engine::Ref<InfinityManagerUI> instance;

    engine::Ref<engine::GameObject> infinityGameButton;
    engine::Ref<engine::GameObject> lockImage;
    std::array<engine::Ref<engine::Text>, kSlotCount> levelTexts;
    std::array<engine::Ref<engine::GameObject>, kSlotCount> levelImages;
    engine::Ref<engine::Image> passiveInfoPanel;
    engine::Ref<engine::Text> passiveInfoText;
    std::array<std::string, kSlotColumns> panelImages;
    engine::Ref<engine::GameObject> infinityPanel;
    engine::Ref<engine::Image> startButtonImage;
    engine::Ref<engine::Image> quitButtonImage;
    std::array<std::string, 2> startButtonSprites;
    std::array<std::string, 2> quitButtonSprites;
    engine::Ref<engine::Text> bestScoreText;
    engine::Ref<engine::GameObject> infinityNewItemPanel;
    engine::Ref<engine::Text> infinityNewItemText;
    engine::Ref<engine::Image> infinityNewItemButtonImage;
    std::array<std::string, 2> infinityNewItemButtonSprites;
    engine::Ref<engine::GameObject> infinityOpenInfo;
    engine::Ref<engine::Text> infinityOpenInfoText;
    engine::Ref<engine::GameObject> infinityUnLockNoticeMark;
    std::array<engine::Ref<engine::GameObject>, kSlotCount> infinityNewItemNoticeMarks;
    // The bubble's local position: x by slot column, y by slot row.
    std::array<float, kSlotColumns> xPosList{140, 85, 285, 250};
    std::array<float, 2> yPosList{280, 110};

    void ShowInfinityButton(bool value);
    void ShowLockImage(bool value);
    void ShowInfinityUnlockNoticeMark(bool value);
    void SetLevelText(int idx, int level);
    void ShowLevelTexts(int idx, bool value);
    void ShowLevelImage(int idx, bool value);
    void ShowInfinityNewItemNoticeMark(int idx, bool value);
    // Also writes the pop-up's text in the device language.
    void ShowNewInfinityItemPanel(bool value);
    void SetInfinityItemGetButton(bool isOn);
    void ShowPassiveInfoPanel(bool value);
    // Gives the bubble the shape and place of slot idx's column and row.
    void SetPassiveInfoPanel(int idx);
    void SetPassiveInfoText(std::string text);
    void ShowInfinitySelectionPanel(bool value);
    void SetStartButton(bool isOn);
    void SetQuitButton(bool isOn);
    // Counts the best metres up from `start` to `best` ("DoScoreCount").
    void SetBestScoreText(int start, int best);
    // Also writes the hint's text, shown or not.
    void ShowInfinityOpenInfoPanel(bool value);

    // The count-up on bestScoreText, started by name.
    engine::Routine DoScoreCount(int start, int next);

    // The metre count-up both endless panels show: each pass waits a
    // moment of real time (one frame, paused or not), moves the fraction on
    // by `speed` physics steps and writes "{n}m" with the metres at that
    // fraction, truncated; the pass that reaches the end writes `next`.
    static engine::Routine CountMetresUp(engine::Ref<engine::Text> label, int start, int next,
                                         float speed);

    // Registers when none is.
    void Awake() override;

private:
    static void SetShown(const engine::Ref<engine::GameObject>& object, bool value);
    static void SetLook(const engine::Ref<engine::Image>& image,
                        const std::array<std::string, 2>& sprites, bool isOn);
    static bool IsSlot(int idx) { return idx >= 0 && idx < kSlotCount; }
};

}  // namespace dw
