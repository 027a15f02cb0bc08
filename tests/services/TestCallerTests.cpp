// The library's test caller against the local library server: at its first
// frame it queues the promotion and the force-update check for the
// data-loaded event and opens the privacy popup as the first screen does
// (closed unseen once consent was saved); its privacy window opens the
// popup whatever was saved.
#include <gtest/gtest.h>

#include "content/scenes/QuellanPanels.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "game/services/Quellan/CrossPromotion.h"
#include "game/services/Quellan/PromotionData.h"
#include "game/services/Quellan/View/ForceUpdate.h"
#include "game/services/Quellan/View/PrivacyPopup.h"
#include "game/services/TestCaller.h"
#include "tests/services/Quellan/QuellanFixture.h"

namespace {

using dw::Quellan::CrossPromotion;
using dw::testing::QuellanTestServer;

class TestCallerTest : public dw::testing::QuellanFixture {
protected:
    void Build() {
        auto& root = runtime.CreateObject("CrossPromotion");
        controller = &root.AddComponent<CrossPromotion>();
        thirdParties = &runtime.CreateObject("ThirdParties");
        thirdParties->SetActive(false);
        dw::scenes::InstallQuellanBindings(runtime);
        dw::scenes::AddQuellanPrivacyPopup(runtime, *controller, *thirdParties);
        dw::scenes::AddQuellanForceUpdate(runtime, *controller);
        runtime.Tick(1.0 / 60.0);
    }
    dw::Quellan::View::PrivacyPopup& Popup() const { return *controller->privacyPopup.Get(); }

    CrossPromotion* controller = nullptr;
    engine::GameObject* thirdParties = nullptr;
};

TEST_F(TestCallerTest, StartQueuesBothChecksAndClosesThePopupAtOnceWhenConsentWasSaved) {
    engine::PlayerPrefs::SetInt(std::string(CrossPromotion::PREF_AGREEMENT), 1);
    Build();
    const std::size_t queuedBefore = controller->onLoadData.size();
    auto& caller = runtime.CreateObject("TestCaller").AddComponent<dw::TestCaller>();
    runtime.Tick(1.0 / 60.0);
    EXPECT_EQ(controller->onLoadData.size(), queuedBefore + 2);
    // Closed unseen: the outside services are on, nothing was asked.
    EXPECT_FALSE(Popup().isShowing());
    EXPECT_TRUE(thirdParties->activeSelf());
    runtime.RunSeconds(0.6);
    EXPECT_FALSE(Popup().gameObject().activeSelf());
    ASSERT_TRUE(RunUntilQuiet());
    EXPECT_TRUE(server->Requests(QuellanTestServer::Route::Privacy).empty());

    // The data-loaded event runs the queued force-update check.
    dw::Quellan::PromotionData::forceUpdate = engine::JsonValue::Object();
    dw::Quellan::PromotionData::forceUpdate->Set("isUpdate", engine::JsonValue::Boolean(true));
    controller->onTextureLoad(true);  // the data and its pictures are in
    EXPECT_TRUE(controller->onLoadData.empty());
    EXPECT_TRUE(controller->forceUpdatePopup.Get()->gameObject().activeSelf());

    // The privacy window asks for the policy and shows it although the
    // answer is saved.
    caller.showGDPRWindow();
    EXPECT_TRUE(Popup().gameObject().activeSelf());
    ASSERT_TRUE(RunUntil([&] { return Popup().isShowing(); }));
    const auto asked = server->Requests(QuellanTestServer::Route::Privacy);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].query, "gameId=7&cc=DE&version=0");
}

TEST_F(TestCallerTest, WithoutSavedConsentStartAsksForThePolicy) {
    Build();
    runtime.CreateObject("TestCaller").AddComponent<dw::TestCaller>();
    ASSERT_TRUE(RunUntil([&] { return Popup().isShowing(); }));
    EXPECT_EQ(server->Requests(QuellanTestServer::Route::Privacy).size(), 1u);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(CrossPromotion::PREF_AGREEMENT));
}

}  // namespace
