/*
 * Calls the click handlers of the lobby's settings directly, then reads what they changed: saved
 * preferences, active flags, sprites, played clips and opened addresses. The fixture wires a small
 * scene by hand, so a test calls Build first; until then its raw pointers are null. The runtime
 * owns the recording backend and the recording opener, while the tests read them through borrowed
 * pointers. The rating request is covered last, with its decision tried on a table of counts and
 * its button sent through a real link service.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/Image.h"
#include "engine/PlayerPrefs.h"
#include "engine/RecordingAudioBackend.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "engine/UrlOpener.h"
#include "game/services/RateUsManager.h"
#include "game/services/WebLinkManager.h"
#include "game/shell/EsmPlayer.h"
#include "game/shell/SettingManager.h"
#include "game/shell/SettingUIManager.h"

namespace {

using dw::SettingManager;
using dw::SettingUIManager;

// Keeps the addresses it was asked to open.
class RecordingOpener final : public engine::UrlOpener {
public:
    // The view may not outlive the call, so the text is copied into an owned string; order and
    // repeats are kept.
    void Open(std::string_view address) override { opened.emplace_back(address); }
    std::vector<std::string> opened;
};

engine::Ref<engine::Image> NewImage(engine::Runtime& rt, const char* name) {
    auto& image = rt.CreateObject(name).AddComponent<engine::Image>();
    return image.RefTo(&image);
}

// The lobby's settings on their own: the effect player with a recording
// backend, the two players' objects, the widgets and the link service.
class LobbySettings : public ::testing::Test {
protected:
    // Writes a key just when a value is given, and before the managers exist, so they find it as
    // they start. A nullopt neither writes nor erases: the first-launch test relies on the store
    // holding no such key.
    void Build(std::optional<bool> bgm = std::nullopt, std::optional<bool> esm = std::nullopt) {
        if (bgm) {
            engine::PlayerPrefs::SetBool("IsBgmOn", *bgm);
        }
        if (esm) {
            engine::PlayerPrefs::SetBool("IsEsmOn", *esm);
        }
        // The raw pointer has to be taken before the move, because the unique_ptr is null
        // afterwards and the audio system owns the backend.
        auto backend = std::make_unique<engine::RecordingAudioBackend>(rt.clock());
        heard = backend.get();
        engine::Audio::Of(rt).SetBackend(std::move(backend));
        opener = &rt.AddSystem(std::make_unique<RecordingOpener>());
        // Components added between BeginBuild and EndBuild come alive at EndBuild, by which time
        // the sprite lists, images and panels below are assigned. Started one at a time, the
        // managers could meet empty references.
        rt.BeginBuild();
        auto& cam = rt.CreateObject("Main Camera");
        cam.tag = "MainCamera";
        cam.AddComponent<engine::Camera>();
        auto& sounds = rt.CreateObject("EsmPlayer").AddComponent<dw::EsmPlayer>();
        sounds.buttonClickSound = "Click";
        sounds.popUpSound = "PopUp";
        sounds.popUpXSound = "PopUpX";
        rt.CreateObject("WebLinkManager").AddComponent<dw::WebLinkManager>();
        engine::GameObject& music = rt.CreateObject("LobbyBgm");
        engine::GameObject& holder = rt.CreateObject("Settings");
        ui = &holder.AddComponent<SettingUIManager>();
        // Index 0 is the look of a switch that is on or a button held down, index 1 the other; the
        // tests compare these names.
        ui->bgmMuteSprites = {"On", "Off"};
        ui->esmMuteSprites = {"On", "Off"};
        ui->creditSprites = {"Held", "Plain"};
        ui->restoreSprites = {"Held", "Plain"};
        ui->bgmMuteButtonImage = NewImage(rt, "Bgm");
        ui->esmMuteButtonImage = NewImage(rt, "Esm");
        ui->creditButtonImage = NewImage(rt, "Credit");
        ui->restoreButtonImage = NewImage(rt, "Restore");
        ui->settingPanel = rt.CreateObject("SettingPanel").ref();
        ui->creditPanel = rt.CreateObject("CreditPanel").ref();
        manager = &holder.AddComponent<SettingManager>();
        manager->bgmPlayer = music.ref();
        manager->esmPlayer = sounds.gameObject().ref();
        rt.EndBuild();
        rt.RunFrames(1);
    }
    // Reads the object's own flag, not its parents', and counts an empty reference as inactive, so
    // an EXPECT_FALSE also passes when the object is gone.
    static bool Active(const engine::Ref<engine::GameObject>& o) {
        return o.Get() != nullptr && o.Get()->activeSelf();
    }

    engine::Runtime rt{{}};
    engine::RecordingAudioBackend* heard = nullptr;
    RecordingOpener* opener = nullptr;
    SettingUIManager* ui = nullptr;
    SettingManager* manager = nullptr;
};

TEST_F(LobbySettings, FirstLaunchIsOnAndOnePressSavesTheSwitchOff) {
    Build();
    EXPECT_TRUE(manager->isBgmOn);
    EXPECT_TRUE(manager->isEsmOn);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("IsBgmOn"));
    manager->OnClickBgmMuteButton();
    // The default passed is the opposite of the expected value: had the press saved nothing, the
    // read would return true and the check would fail.
    EXPECT_FALSE(engine::PlayerPrefs::GetBool("IsBgmOn", true));
    EXPECT_FALSE(Active(manager->bgmPlayer));
    EXPECT_EQ(ui->bgmMuteButtonImage.Get()->sprite(), "Off");
    manager->OnClickBgmMuteButton();
    EXPECT_TRUE(engine::PlayerPrefs::GetBool("IsBgmOn", false));
    EXPECT_TRUE(Active(manager->bgmPlayer));
    EXPECT_EQ(ui->bgmMuteButtonImage.Get()->sprite(), "On");
}

TEST_F(LobbySettings, SavedSwitchesAreShownAndApplied) {
    Build(false, false);
    EXPECT_FALSE(manager->isBgmOn);
    EXPECT_FALSE(manager->isEsmOn);
    EXPECT_FALSE(Active(manager->bgmPlayer));
    EXPECT_FALSE(Active(manager->esmPlayer));
    EXPECT_EQ(ui->esmMuteButtonImage.Get()->sprite(), "Off");
}

// An inactive effect player makes no sound, so the count shows the order inside the handler: click
// first, then flip the player. Flipping first would give 0 clicks after the first press and 1
// after the second, so the first count is the one that catches it.
TEST_F(LobbySettings, TheEffectClickIsHeardSwitchingOffAndNotSwitchingOn) {
    Build();
    manager->OnClickEsmMuteButton();
    EXPECT_EQ(heard->Count("Click"), 1) << "played before the player goes";
    EXPECT_FALSE(Active(manager->esmPlayer));
    manager->OnClickEsmMuteButton();
    EXPECT_EQ(heard->Count("Click"), 1) << "the player was still off at the click";
    EXPECT_TRUE(Active(manager->esmPlayer));
    EXPECT_TRUE(engine::PlayerPrefs::GetBool("IsEsmOn", false));
}

TEST_F(LobbySettings, TheCreditPanelTogglesAndClosesWithTheSettings) {
    Build();
    manager->OpenSettingPanel();
    EXPECT_TRUE(Active(ui->settingPanel));
    EXPECT_EQ(heard->Count("PopUp"), 1);
    manager->OnClickCreditPanel();
    EXPECT_TRUE(manager->isCreditOn);
    EXPECT_TRUE(Active(ui->creditPanel));
    EXPECT_EQ(ui->creditButtonImage.Get()->sprite(), "Held");
    manager->CloseSettingPanel();
    EXPECT_FALSE(manager->isCreditOn);
    EXPECT_FALSE(Active(ui->creditPanel));
    EXPECT_EQ(ui->creditButtonImage.Get()->sprite(), "Plain");
    EXPECT_EQ(heard->Count("PopUpX"), 1);
}

TEST_F(LobbySettings, EachLinkButtonClicksAndOpensItsOwnAddress) {
    Build();
    const dw::WebLinkManager& links = *dw::WebLinkManager::instance.Get();
    manager->OnClickYoutubeButton();
    manager->OnClickQuellanButton();
    manager->OnClickFacebookButton();
    manager->OnClickPlatformButton();
    EXPECT_EQ(opener->opened,
              (std::vector<std::string>{links.youtubeAddress, links.quellanAddress,
                                        links.facebookAddress, links.likeUsAddress}));
    // The list above compares the service with its own fields, so a changed store address would
    // still pass there; here it is pinned as a literal.
    EXPECT_EQ(links.likeUsAddress, "market://details?id=com.quellan.dunewarden");
    EXPECT_EQ(heard->Count("Click"), 4);
    manager->ChangeRestoreButton(true);
    EXPECT_EQ(ui->restoreButtonImage.Get()->sprite(), "Held");
    manager->ChangeRestoreButton(false);
    EXPECT_EQ(ui->restoreButtonImage.Get()->sprite(), "Plain");
}

// The newcomer arrives once the first service is registered. A frame later the instance must be
// unchanged and the second service's whole game object gone, hence the lookup by name.
TEST_F(LobbySettings, ASecondLinkServiceDestroysItsOwnObject) {
    Build();
    dw::WebLinkManager* first = dw::WebLinkManager::instance.Get();
    engine::GameObject& later = rt.CreateObject("WebLinkManager2");
    later.AddComponent<dw::WebLinkManager>();
    rt.RunFrames(1);
    EXPECT_EQ(dw::WebLinkManager::instance.Get(), first);
    EXPECT_EQ(rt.Find("WebLinkManager2"), nullptr);
}

// --- The rating request -------------------------------------------------------

struct PromptCase {
    const char* name;
    int latestStage;
    int tryCount;
    bool shown;
};

class RatePrompt : public ::testing::TestWithParam<PromptCase> {};

// Pins an equality, not a threshold: at stage 1 a count of 10 prompts while 9 and 11 do not, and
// 10 at stage 0 or 2 does not either. Testing with >= would fail the Eleven case.
TEST_P(RatePrompt, ShowsOnlyAtStageOneWithExactlyTenStarts) {
    const PromptCase& c = GetParam();
    EXPECT_EQ(dw::RateUsManager::ShouldPrompt(c.latestStage, c.tryCount), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Counts, RatePrompt,
                         ::testing::Values(PromptCase{"Nine", 1, 9, false},
                                           PromptCase{"Ten", 1, 10, true},
                                           PromptCase{"Eleven", 1, 11, false},
                                           PromptCase{"StageTwoTen", 2, 10, false},
                                           PromptCase{"StageZeroTen", 0, 10, false}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// No audio backend, camera or effect player is set up in this runtime: the link service and the
// opener are all that the yes button is given to work with.
TEST(RateUsManager, YesOpensTheStorePageAndTheButtonsSwapLooks) {
    engine::Runtime rt{{}};
    auto& opener = rt.AddSystem(std::make_unique<RecordingOpener>());
    rt.CreateObject("WebLinkManager").AddComponent<dw::WebLinkManager>();
    auto& rate = rt.CreateObject("RateUs").AddComponent<dw::RateUsManager>();
    rate.yesButtonSprites = {"Held", "Plain"};
    rate.yesButtonImage = NewImage(rt, "Yes");
    rt.RunFrames(1);
    rate.ChangeYesButton(true);
    EXPECT_EQ(rate.yesButtonImage.Get()->sprite(), "Held");
    rate.ChangeYesButton(false);
    EXPECT_EQ(rate.yesButtonImage.Get()->sprite(), "Plain");
    rate.OnClickYesButton();
    EXPECT_EQ(opener.opened,
              std::vector<std::string>{"market://details?id=com.quellan.dunewarden"});
}

}  // namespace
