#pragma once

#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Text.h"
#include "game/world/GameTag.h"

namespace dw {

// The idle reward panel's widgets (all scene data). Each sprite pair holds
// a button's pressed look (0) and its released look (1).
class TimeRewardUIManager : public engine::Component {
public:
    // The first one created while none is alive.
    inline static engine::Ref<TimeRewardUIManager> instance;

    engine::Ref<engine::GameObject> timeRewardPanel;
    engine::Ref<engine::GameObject> noticeSign;
    engine::Ref<engine::GameObject> lockImage;
    engine::Ref<engine::Text> timeRemainText;
    engine::Ref<engine::Text> playTimeText;
    engine::Ref<engine::Text> goldText;
    engine::Ref<engine::Text> rubyText;
    engine::Ref<engine::Text> emeraldText;
    engine::Ref<engine::Text> sapphireText;
    engine::Ref<engine::Text> amethystText;
    engine::Ref<engine::Text> opalText;
    engine::Ref<engine::Text> rewardGoldInfoText;
    engine::Ref<engine::Text> rewardJewerlyInfoText;
    engine::Ref<engine::Image> selectButtonImage;
    std::array<std::string, 2> selectButtonSprites;
    engine::Ref<engine::Image> quitButtonImage;
    std::array<std::string, 2> quitButtonSprites;

    void ShowTimeRewardPanel(bool value);
    bool IsTimeRewardPanelOpened() const;
    void ShowNoticeSign(bool value);
    void ShowLockImage(bool value);
    void ShowRemainTimeText(bool value);
    bool IsActiveNoticeSign() const;
    // "{n}/m" and "{n}/h".
    void SetRewardGoldInfoText(int rewardPerMinute);
    void SetRewardJewerlyInfoText(int rewardPerHour);
    // "mm:ss", each part padded to two digits.
    void SetRemainTime(int min, int sec);
    // "hh:mm:ss" with day x 24 + hour as the hours.
    void SetPlayTime(int day, int hour, int min, int sec);
    // Count-ups, on real time. Only gold has a label here: a diamond count
    // changes nothing.
    void SetMoneyTextWithAnim(int currentGold, int nextGold, GameTag::Money money);
    void SetJewelryTextWithAnim(int currentJewelry, int nextJewelry, GameTag::Jewerly jewerly);
    void SetSelectButtonImage(bool isOn);
    void SetQuitButtonImage(bool isOn);
    engine::Routine DoMoneyCount(int current, int next, GameTag::Money money);
    engine::Routine DoJewelryCount(int current, int next, GameTag::Jewerly jewerly);

    // Registers and hides the notice mark.
    void Awake() override;

    engine::Ref<engine::Text> JewelText(GameTag::Jewerly jewerly) const;
};

}  // namespace dw
