#pragma once

#include <array>
#include <string>

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Math.h"
#include "engine/RectTransform.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Text.h"
#include "game/world/GameTag.h"

namespace dw {

// The widgets of the staged result panel. Every field but moneyPositions is
// scene data. Each sprite pair holds a button's held-down look (entry 0) and
// its normal look (entry 1).
class ResultUIManager : public engine::Component {
public:
    // The kinds of the take, in the order of the groups: gold, diamond and
    // the five jewels.
    static constexpr int kMoneyKinds = 7;
    // A count-up adds this many physics steps' worth to its fraction per
    // pass, so it ends after 1 / (2 x step) passes whatever the amount.
    static constexpr float kCountSpeed = 2;

    // The registered manager: the first one while none is alive.
    inline static engine::Ref<ResultUIManager> instance;

    engine::Ref<engine::GameObject> resultPanel;
    engine::Ref<engine::Text> collectionText;
    engine::Ref<engine::Text> goldText;
    engine::Ref<engine::Text> diamondText;
    std::array<engine::Ref<engine::Text>, 5> jewerlyText;
    // The groups of the seven kinds, in the order of kMoneyKinds.
    std::array<engine::Ref<engine::RectTransform>, kMoneyKinds> moneyRts;
    // Where the shown groups go, filled from the first entry on. The first
    // six make one row; a take of all seven kinds puts the last group at
    // the start of a second row under it.
    std::array<engine::Vec2, kMoneyKinds> moneyPositions{
        {{-67.5f, 36}, {-42.5f, 36}, {-15, 36}, {12.5f, 36}, {40, 36}, {67.5f, 36}, {-67.5f, 4}}};
    engine::Ref<engine::Text> stonePlateCountText;
    engine::Ref<engine::Text> adMutipleCountText;
    engine::Ref<engine::Button> adButton;
    engine::Ref<engine::Image> adButtonImage;
    engine::Ref<engine::Image> lobyButtonImage;
    engine::Ref<engine::Image> retryButtonImage;
    std::array<std::string, 2> adButtonSprites;
    std::array<std::string, 2> lobyButtonSprites;
    std::array<std::string, 2> retryButtonSprites;
    engine::Ref<engine::RectTransform> adButtonRt;

    bool IsResultPanelOpened() const;
    void ShowResultPanel(bool value);
    void SetCollectionText();
    // Count the kind's label up from `current` to `next`; several count-ups
    // on one label may run at once, each writing its own value.
    void SetMoneyTextWithAnim(int current, int next, GameTag::Money type);
    void SetJewelryTextWithAnim(int current, int next, GameTag::Jewerly type);
    // Shows the groups flagged, in group order, at the next free positions,
    // and hides the others.
    void LocateMoney(const std::array<bool, kMoneyKinds>& isShown);
    // "Clear".
    void SetStonePlateText();
    // "{count}/{maxCount}".
    void SetStonePlateText(int count, int maxCount);
    // "x{value}".
    void SetAdMultipleText(int value);
    void SetAdButtonSprite(bool isOn);
    void SetLobyButtonSprite(bool isOn);
    void SetRetryButtonImage(bool isOn);
    void ActivateAdButton(bool value);

    // The count-up routines, started by their names; they wait on real time,
    // so they also run while the game is paused.
    engine::Routine DoMoneyCount(int current, int next, GameTag::Money type);
    engine::Routine DoJewelryCount(int current, int next, GameTag::Jewerly type);

    // Registers when none is.
    void Awake() override;

private:
    static engine::Routine CountUp(engine::Ref<engine::Text> label, int current, int next);
    static void SetLook(const engine::Ref<engine::Image>& image,
                        const std::array<std::string, 2>& sprites, bool isOn);
};

}  // namespace dw
