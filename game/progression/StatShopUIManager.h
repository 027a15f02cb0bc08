#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Math.h"
#include "engine/RectTransform.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "game/progression/PriceData.h"
#include "game/world/GameTag.h"

namespace dw {

// The widgets of the lobby's stat shop and of the lobby's hero figure and
// attack pet, which the shop keeps dressed. Every field but the press
// positions is scene data; the rows are indexed by GameTag::UpgradeType and
// each sprite pair holds the pressed look (entry 0) and the released one.
// The shop's figure is drawn by UI images in the panel, the lobby's by
// sprite renderers in the world.
class StatShopUIManager : public engine::Component {
public:
    static constexpr int kRows = 6;
    static constexpr int kGaugeSegments = 10;
    using Row = GameTag::UpgradeType;

    // The registered manager: the first one while none is alive.
    inline static engine::Ref<StatShopUIManager> instance;

    engine::Ref<engine::GameObject> statShopPanel;
    engine::Ref<engine::Image> quitButtonImage;
    std::array<std::string, 2> quitButtonSprites;

    // In GameTag::Body order.
    std::array<engine::Ref<engine::Image>, 8> playerImages;
    std::array<engine::Ref<engine::SpriteRenderer>, 8> lobyPlayerImages;
    // In GameTag::AttackPet order (head, body, tail, right wing, left wing).
    std::array<engine::Ref<engine::Image>, 5> attackPetImages;
    std::array<engine::Ref<engine::SpriteRenderer>, 5> lobyAttackPetImages;
    // The lobby's attack pet.
    engine::Ref<engine::GameObject> attackPet;
    engine::Ref<engine::Image> weaponExampleImage;
    engine::Ref<engine::Image> bodyExampleImage;
    engine::Ref<engine::Image> shovelExampleImage;

    std::array<engine::Ref<engine::Text>, kRows> lvTexts;
    std::array<engine::Ref<engine::Text>, kRows> statTexts;
    std::array<engine::Ref<engine::Image>, kRows> upButtonImages;
    std::array<engine::Ref<engine::Image>, kRows> firstJewerlyPriceImages;
    std::array<engine::Ref<engine::Image>, kRows> secondJewerlyPriceImages;
    std::array<engine::Ref<engine::Text>, kRows> firstJewerlyPriceTexts;
    std::array<engine::Ref<engine::Text>, kRows> secondJewerlyPriceTexts;
    std::array<engine::Ref<engine::Text>, kRows> goldPriceTexts;
    // The rectangle holding a row's price, which the press moves.
    std::array<engine::Ref<engine::RectTransform>, kRows> priceRts;
    std::array<engine::Ref<engine::GameObject>, kRows> maxTexts;

    engine::Ref<engine::Text> shootCountStatText;
    // Parents of ten segment objects each, in order.
    engine::Ref<engine::GameObject> hpGuages;
    engine::Ref<engine::GameObject> strengthGuages;
    engine::Ref<engine::GameObject> powerGuages;
    engine::Ref<engine::GameObject> attackPetGuages;
    engine::Ref<engine::GameObject> attackPetCoveringPanel;
    engine::Ref<engine::GameObject> redPotionCoveringPanel;
    engine::Ref<engine::GameObject> matchlessCoveringPanel;

    std::array<std::string, 2> upButtonSprites;
    // By GameTag::Jewerly.
    std::array<std::string, 5> jewerlySprites;
    // The wallet's jewel totals, by GameTag::Jewerly.
    std::array<engine::Ref<engine::Text>, 5> jewerlyTexts;
    // The gold total that payments count down.
    engine::Ref<engine::Text> totalGoldText;

    // Where a row's price rectangle sits while its button is held and
    // released.
    engine::Vec2 downPos{0, -1.5f};
    engine::Vec2 upPos{0, 0};

    void ShowStatShopPanel(bool value);
    void SetQuitButtonImage(bool isOn);
    void SetUpButtonSprites(bool isOn, Row row);
    void SetLvText(int lv, Row row);
    // The first jewel kind asked for goes to the row's first slot, any
    // other to the second; a single kind shows alone at full size.
    void SetPriceData(Row row, const PriceData::JewerlyPrices& jewerlyPrices, int goldPrice);
    // Invincibility seconds with two decimals and grouped thousands; every
    // other stat as a whole number cut toward zero.
    void SetStatText(float stat, Row row);
    void SetShootCountStatText(int count);
    void SetHpGuage(int level);
    void SetStrengthGuage(int level);
    void SetPowerGuage(int level);
    // All ten segments also at the cap.
    void SetAttackPetGuage(int level, int maxLv);
    // The Max label in place of the price.
    void ShowMaxText(Row row, bool value);
    // White when the row's next level is affordable, grey otherwise.
    void SetUpgradeImageLikeYouCanBuy(bool value, int row);
    void DestroyRedPotionCoveringPanel();
    void DestroyMatchlessCoveringPanel();
    void DestroyAttackPetCoveringPanel();
    void ShowAttackPet();
    void SetExampleImages(const std::string& weapon, const std::string& body,
                          const std::string& shovel);
    void SetPlayerImage(const std::vector<std::string>& sprites);
    void SetLobyPlayerImage(const std::vector<std::string>& sprites);
    void SetAttackPetImage(const std::vector<std::string>& sprites);
    void SetLobyAttackPetImage(const std::vector<std::string>& sprites);
    void SetJewelryTextWithAnim(int current, int next, GameTag::Jewerly type);
    void SetGoldTextWithAnim(int current, int next);

    // The count-ups, started by their names.
    engine::Routine DoJewelryCount(int current, int next, GameTag::Jewerly type);
    engine::Routine DoGoldCount(int current, int next);

    // Registers when none is.
    void Awake() override;

    // How many of a gauge's ten segments a level lights: level mod 10, or
    // all ten when that is 0.
    static int LitSegments(int level);

private:
    static void SetGauge(const engine::Ref<engine::GameObject>& gauge, int lit);
};

}  // namespace dw
