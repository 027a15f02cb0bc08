#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

#include "content/GameSetup.h"
#include "content/scenes/OptionPanel.h"
#include "content/scenes/ResultPanel.h"
#include "content/scenes/SceneParts.h"
#include "content/scenes/SceneTable.h"
#include "content/scenes/WalletParts.h"
#include "content/scenes/WorldManagers.h"
#include "engine/Audio.h"
#include "engine/PlayerPrefs.h"
#include "engine/RecordingAudioBackend.h"
#include "engine/Runtime.h"
#include "engine/SceneRegistry.h"
#include "game/progression/Inventory.h"
#include "game/progression/RelicStat.h"
#include "game/services/AdManager.h"
#include "game/services/Appsflyer.h"
#include "game/shop/NoAdsInfoText.h"
#include "game/world/ObjectPoolingManager.h"
#include "game/world/ResultManager.h"
#include "game/world/ResultUIManager.h"
#include "game/world/StageManager.h"
#include "platform/LocalAnalyticsSdk.h"
#include "platform/LocalAttributionSdk.h"
#include "platform/SimulatedAdNetwork.h"

namespace dw::testing {

struct ResultSceneSetup {
    bool noAds = false;        // saved as bought off before the start
    bool rewardedFill = true;  // whether video requests fill
};

// The app as it reaches a staged run's end: the real boot scene (fade
// canvas, texts, ad driver), a lobby holding only the world managers and
// the attribution service, and a
// game scene holding the shell, the pools, the wallet, the ad facade, the
// result panel and the options, all from the game's own builders. The map,
// the hero and the monsters stay out: the tests drive the run's end by
// hand. The simulated ad network fills after 0.5 s of start-up and 1 s per
// request, and shows for 5 s.
class ResultSceneRig {
public:
    static constexpr double kInit = 0.5;
    static constexpr double kLoad = 1.0;
    static constexpr double kShow = 5.0;
    static constexpr int kLobby = 1;
    static constexpr int kGame = 2;

    static engine::SceneRegistry Scenes() {
        engine::SceneRegistry scenes;
        scenes.Add(0, "Boot", BuildBootScene);
        scenes.Add(kLobby, "Lobby", [](engine::Runtime& rt) {
            AddWorldManagers(rt);
            rt.CreateObject("Appsflyer").AddComponent<Appsflyer>();
        });
        scenes.Add(kGame, "Game", [](engine::Runtime& rt) {
            scenes::AddGameSceneShell(rt);
            rt.CreateObject("ObjectPoolingManager").AddComponent<ObjectPoolingManager>();
            scenes::AddWallet(rt);
            scenes::AddAdFacade(rt);
            scenes::AddResultPanel(rt);
            scenes::AddOptionPanel(rt);
        });
        return scenes;
    }

    // Boots to the lobby and enters stage 1 as the highest unlocked stage
    // with one of its two plates taken.
    explicit ResultSceneRig(ResultSceneSetup setup = {}) {
        InstallGame(rt, true);
        auto backend = std::make_unique<engine::RecordingAudioBackend>(rt.clock());
        heard = backend.get();
        engine::Audio::Of(rt).SetBackend(std::move(backend));
        network = &rt.AddSystem(std::make_unique<platform::SimulatedAdNetwork>(
            rt, platform::SimulatedAdNetwork::Options{kInit, kLoad, kShow}));
        analytics = &rt.AddSystem(std::make_unique<platform::LocalAnalyticsSdk>());
        attribution = &rt.AddSystem(std::make_unique<platform::LocalAttributionSdk>());
        RelicStat::ResetForNewRun();
        Inventory::totalMoney = {};
        Inventory::totalJewerly = {};
        StageManager::isInfinityMode = false;
        StageManager::isTutorialFirst = false;
        engine::PlayerPrefs::SetBool("Tutorial", true);
        engine::PlayerPrefs::SetInt("Stage", 1);
        engine::PlayerPrefs::SetInt("StonePlateCount", 1);
        engine::PlayerPrefs::SetBool("NoAds", setup.noAds);
        network->SetRewardedFill(setup.rewardedFill);
        rt.LoadScene(0);
        rt.RunFrames(2);
        StageManager::SetCurrentStage(1);
        rt.LoadScene(kGame);
        // The ad service starts and fills its first video meanwhile.
        rt.RunSeconds(kInit + kLoad + 0.2);
    }
    ~ResultSceneRig() { StageManager::SetCurrentStage(0); }

    ResultManager& result() const { return *ResultManager::instance.Get(); }
    ResultUIManager& ui() const { return *ResultUIManager::instance.Get(); }
    Inventory& wallet() const { return *Inventory::instance.Get(); }

    // A take as the run would have collected it: credited to the totals
    // and the run's counters at once.
    void Take(int gold, int diamond, std::array<int, 5> jewels) {
        wallet().PlusGold(gold);
        wallet().PlusDiamond(diamond);
        for (std::size_t i = 0; i < jewels.size(); ++i) {
            wallet().PlusJewerly(jewels[i], static_cast<GameTag::Jewerly>(i));
        }
    }
    // The next multiplier draw lands on r (0 to 100).
    void NextDraw(double r) {
        const double draws[] = {r};
        rt.random().Script(draws);
    }
    int ResultEvents() const {
        return static_cast<int>(
            std::count_if(analytics->events().begin(), analytics->events().end(),
                          [](const auto& e) { return e.category == "_ADS" && e.action == "_RV"; }));
    }
    int Attributed(std::string_view name) const {
        return static_cast<int>(std::count_if(attribution->events().begin(),
                                              attribution->events().end(),
                                              [&](const auto& e) { return e.name == name; }));
    }
    int ActiveNotices() const {
        int n = 0;
        for (const auto* notice : rt.FindObjectsOfType<NoAdsInfoText>()) {
            n += notice->gameObject().activeInHierarchy() ? 1 : 0;
        }
        return n;
    }

    // One-shot sounds of this clip heard so far.
    int Heard(std::string_view clip) const {
        return static_cast<int>(std::count_if(heard->shots().begin(), heard->shots().end(),
                                              [&](const auto& s) { return s.clip == clip; }));
    }

    engine::Runtime rt{{.scenes = Scenes()}};
    engine::RecordingAudioBackend* heard = nullptr;
    platform::SimulatedAdNetwork* network = nullptr;
    platform::LocalAnalyticsSdk* analytics = nullptr;
    platform::LocalAttributionSdk* attribution = nullptr;
};

}  // namespace dw::testing
