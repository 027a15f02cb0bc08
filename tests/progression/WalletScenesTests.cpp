/*
 * Boots the game with a stored purse and checks what the wallet, relic and pick-up objects hold in
 * the lobby, the staged game and the endless game. The fixture clears the static totals, fills the
 * store and ticks from scene 0 into the lobby, scene 1. A test then looks at the lobby or loads
 * scene 2 or 3. The totals pass from scene to scene, while the current take starts again at zero.
 */
#include <gtest/gtest.h>

#include "content/GameSetup.h"
#include "content/scenes/SceneTable.h"
#include "engine/Camera.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "game/progression/AcquireEffectManager.h"
#include "game/progression/Inventory.h"
#include "game/progression/RelicStat.h"
#include "game/progression/UsingGoldKeyEffect.h"
#include "game/world/ObjectPoolingManager.h"
#include "game/world/StageManager.h"

namespace {

using dw::GameTag;

constexpr double kFrame = 1.0 / 60;

// The game as it starts: boot, then the lobby, with a stored purse.
class WalletScenes : public testing::Test {
protected:
    WalletScenes() {
        dw::InstallGame(rt, true);
        dw::RelicStat::ResetForNewRun();
        // Statics outlive a runtime, so sums from an earlier test in the same process could
        // otherwise still be here.
        dw::Inventory::totalMoney = {};
        dw::Inventory::totalJewerly = {};
        dw::Inventory::totalGoldKey = 0;
        engine::PlayerPrefs::SetInt("TotalGold", 345);
        engine::PlayerPrefs::SetInt("GoldKeyCount", 2);
        engine::PlayerPrefs::SetInt("Relic_Level4", 2);
        rt.LoadScene(0);
        rt.Tick(kFrame);
        rt.Tick(kFrame);
    }
    // The mode flag is static; left on by the endless test, it would carry over to the next one.
    ~WalletScenes() override { dw::StageManager::isInfinityMode = false; }

    engine::Runtime rt{{.scenes = dw::BuildSceneRegistry()}};
};

TEST_F(WalletScenes, TheLobbyLoadsThePurseAndTheRelicsWithTheirTexts) {
    ASSERT_EQ(rt.activeScene().buildIndex, 1);
    ASSERT_TRUE(dw::Inventory::instance);
    EXPECT_EQ(dw::Inventory::totalMoney[0], 345);
    EXPECT_EQ(dw::Inventory::totalGoldKey, 2);
    ASSERT_TRUE(dw::RelicStat::instance);
    const dw::Relic& gold = dw::RelicStat::Get(GameTag::RelicType::GoldEarning);
    EXPECT_TRUE(gold.isHas);
    EXPECT_FLOAT_EQ(gold.effectValue, 10);
    EXPECT_FALSE(gold.name.empty()) << "the texts were loaded before the table";
}

TEST_F(WalletScenes, TheStagedGameHasItsPickUpsAndAFreshTake) {
    dw::Inventory::instance->PlusGold(5);
    rt.LoadScene(2);
    rt.Tick(kFrame);
    ASSERT_EQ(rt.activeScene().buildIndex, 2);
    dw::Inventory* wallet = dw::Inventory::instance.Get();
    ASSERT_NE(wallet, nullptr);
    EXPECT_EQ(wallet->currentMoney[0], 0);
    // 345 from the store plus the 5 gained in the lobby.
    EXPECT_EQ(dw::Inventory::totalMoney[0], 350);

    ASSERT_TRUE(dw::AcquireEffectManager::instance);
    const dw::ObjectPoolingManager* pools = dw::ObjectPoolingManager::instance.Get();
    ASSERT_NE(pools, nullptr);
    const dw::PrefabPool* pool = pools->FindPool("OpalOreAcquireEffect");
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->inactiveDic.size(), 2);

    engine::GameObject* key = dw::AcquireEffectManager::instance->usingGoldKeyEffect.Get();
    ASSERT_NE(key, nullptr);
    engine::GameObject* hero = key->GetComponent<dw::UsingGoldKeyEffect>()->playerTr.Get();
    ASSERT_NE(hero, nullptr) << "the key rises from the hero";
    EXPECT_EQ(hero->tag, "Player");

    // Layer n is mask bit 1 << n, so a zero AND below means that the camera does not draw this
    // layer.
    const int bit = 1 << rt.NameToLayer("OnUI");
    for (engine::Camera* camera : rt.FindObjectsOfType<engine::Camera>()) {
        if (camera->gameObject().CompareTag("MainCamera")) {
            EXPECT_EQ(camera->cullingMask & static_cast<std::uint32_t>(bit), 0u)
                << "the hero's camera leaves the fly space to its own camera";
        }
    }
}

TEST_F(WalletScenes, TheEndlessGameMakesNoPickUpPools) {
    dw::StageManager::isInfinityMode = true;
    rt.LoadScene(3);
    rt.Tick(kFrame);
    ASSERT_EQ(rt.activeScene().buildIndex, 3);
    ASSERT_TRUE(dw::AcquireEffectManager::instance);
    ASSERT_TRUE(dw::Inventory::instance);
    const dw::ObjectPoolingManager* pools = dw::ObjectPoolingManager::instance.Get();
    // No pooling manager at all is accepted too; the null test must come first, as the second half
    // calls through the pointer.
    EXPECT_TRUE(pools == nullptr || pools->FindPool("GoldAcquireEffect") == nullptr);
}

}  // namespace
