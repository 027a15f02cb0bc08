#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "engine/Transform.h"

namespace dw {

// The relic shop's widgets, all scene data: the shop panel with the nine
// relic pictures and level labels (by relic index), the box count, the
// open-box and close buttons, the info panel, the notice mark, and the two
// lobby objects that follow from owned relics (the heal pet and the idle
// reward's button). Each sprite pair holds a button's pressed look (entry 0)
// and its released look (entry 1).
class RelicShopUIManager : public engine::Component {
public:
    static constexpr int kRelicCount = 9;
    // The info panel follows the three-by-three layout of the relics: its
    // background by column, its height by row.
    static constexpr int kColumns = 3;
    static constexpr float kDataPanelTopY = 150;
    static constexpr float kDataPanelRowStep = -300;

    // The first one created while none is alive.
    inline static engine::Ref<RelicShopUIManager> instance;

    engine::Ref<engine::GameObject> relicShopPanel;
    engine::Ref<engine::Text> relicBoxCountText;
    std::array<engine::Ref<engine::GameObject>, kRelicCount> relicActiveImages;
    std::array<engine::Ref<engine::Text>, kRelicCount> currentLvTexts;
    engine::Ref<engine::Image> quitButtonImage;
    std::array<std::string, 2> quitButtonSprites;
    engine::Ref<engine::Image> upgradeButtonImage;
    std::array<std::string, 2> upgradeButtonSprites;
    engine::Ref<engine::Transform> upgradeButtonDecoTr;
    engine::Ref<engine::GameObject> relicDataPanel;
    engine::Ref<engine::Image> relicDataSr;
    std::array<std::string, kColumns> relicDataPanelSprites;
    engine::Ref<engine::Text> relicNameText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::GameObject> noticeImage;
    engine::Ref<engine::GameObject> healPet;
    engine::Ref<engine::GameObject> timeRewardButton;
    engine::Ref<engine::GameObject> timeReward;
    engine::Ref<engine::GameObject> gotchaEffect;
    engine::Ref<engine::Image> gotchaResultRelicImage;
    engine::Ref<engine::Text> gotchaResultRelicText;

    void ShowRelicShopPanel(bool value);
    void SetRelicBoxCountText(int count);
    void ShowRelicCurrentLvText(int idx, bool value);
    // "Lv:" followed by lv.
    void SetRelicCurrentLvText(int idx, std::string_view lv);
    void ActivateRelicImage(int idx);
    void ShowNoticeImage(bool value);
    void ShowHealPet(bool value);
    void ShowTimeReward(bool value);
    void SetQuitButtonImage(bool isOn);
    // The decoration sits one unit lower while the button is held.
    void SetUpgradeButtonImage(bool isOn);
    void ShowGotchaEffect();
    // The result shows relic idx's own picture and the name given.
    void SetGotchaResultRelicData(int idx, std::string name);
    // Shown or hidden, the panel takes the background of idx's column and
    // the height of idx's row.
    void ShowRelicDataPanel(bool value, int idx);
    void SetRelicNameText(std::string str);
    void SetDescriptionText(std::string description);

    // Registers, hides every relic picture and the heal pet.
    void Awake() override;

private:
    // The widget at idx, or nothing (logged) for an index off the table.
    template <class T>
    T* At(const std::array<engine::Ref<T>, kRelicCount>& widgets, int idx) const;
};

}  // namespace dw
