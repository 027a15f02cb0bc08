/*
 * Boots the whole game for the relic shop tests and gives them short ways to act on it and look at
 * it. The constructor resets the static state, installs the game and swaps in the recording audio;
 * the test then writes its preferences, and Launch() runs the boot so the loading code reads them.
 * From there DrawAt() drives one draw through the shop manager, and the small readers look at the
 * screen, the relics and the store.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "content/GameSetup.h"
#include "content/scenes/SceneTable.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/PlayerPrefs.h"
#include "engine/RecordingAudioBackend.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "game/hero/PlayerStat.h"
#include "game/progression/RelicShopManager.h"
#include "game/progression/RelicShopUIManager.h"
#include "game/progression/RelicStat.h"
#include "game/shell/TitleManager.h"
#include "game/shell/TutorialManager.h"
#include "game/world/InfinityStat.h"
#include "game/world/MapSelectionUIManager.h"
#include "game/world/StageManager.h"
#include "platform/LocalAnalyticsSdk.h"
#include "scenarios/GameBoot.h"

namespace dw::testing {

// The real game from its boot scene to the lobby, with its relic shop, on a
// store the test seeds first; every sound is recorded.
class RelicShopRig : public ::testing::Test {
protected:
    // These statics outlive a test, so each fixture puts them back before the game is installed;
    // otherwise levels or boxes from one test would reach the next.
    RelicShopRig() {
        PlayerStat::ResetForNewRun();
        RelicStat::ResetForNewRun();
        InfinityStat::ResetForNewRun();
        MapSelectionUIManager::mapNameList.clear();
        StageManager::isTutorialFirst = false;
        // Straight onto the lobby, past the title's tap.
        TitleManager::isFirstStart = false;
        StageManager::isInfinityMode = false;
        TutorialManager::isOn = false;
        InstallGame(runtime, true);
        auto backend = std::make_unique<engine::RecordingAudioBackend>(runtime.clock());
        // The audio system takes ownership of the backend in the next step, so this plain pointer
        // is taken before the move.
        heard = backend.get();
        engine::Audio::Of(runtime).SetBackend(std::move(backend));
        analytics = &runtime.AddSystem(std::make_unique<platform::LocalAnalyticsSdk>());
        engine::PlayerPrefs::SetBool("Tutorial", true);
    }
    ~RelicShopRig() override { TutorialManager::isOn = false; }

    // Boots into the lobby; the store holds what the test put there.
    void Launch() {
        ASSERT_TRUE(scenario::BootToLobby(runtime));
        runtime.RunFrames(1);
        ASSERT_NE(RelicShopManager::instance.Get(), nullptr);
    }

    // One box opened on the draw r (0 to 100).
    void DrawAt(double r) {
        const double draws[] = {r};
        // Scripts a single value, so a press that makes no draw leaves it unused, and
        // scriptedLeft() then reads 1.
        runtime.random().Script(draws);
        manager().DoGetCha();
    }

    RelicShopManager& manager() const { return *RelicShopManager::instance; }
    RelicShopUIManager& ui() const { return *RelicShopUIManager::instance; }
    static Relic& RelicAt(int idx) { return *RelicStat::relics()[static_cast<std::size_t>(idx)]; }
    static bool Shown(const engine::Ref<engine::GameObject>& object) {
        // False for an unset reference as well as for an object hidden by itself or by a parent.
        return object && object->activeInHierarchy();
    }
    static bool Shown(const engine::Ref<engine::Text>& label) {
        return label && label->gameObject().activeInHierarchy();
    }
    static std::string TextOf(const engine::Ref<engine::Text>& label) {
        return label ? label->text() : std::string("<none>");
    }
    std::optional<engine::PrefValue> Stored(std::string_view key) {
        return runtime.prefs().Get(key);
    }

    engine::Runtime runtime{{.scenes = BuildSceneRegistry()}};
    engine::RecordingAudioBackend* heard = nullptr;
    platform::LocalAnalyticsSdk* analytics = nullptr;
};

}  // namespace dw::testing
