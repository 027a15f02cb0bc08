#include "content/scenes/QuellanParts.h"
#include "content/scenes/SceneParts.h"
#include "content/scenes/SceneTable.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "game/services/MopubCommunicator.h"
#include "game/shell/DonDestroyer.h"
#include "game/shell/EventManager.h"
#include "game/shell/FadeCanvas.h"
#include "game/shell/InitializingSceneMover.h"
#include "game/shell/LanguageSelector.h"
#include "game/shell/LocalizationString.h"
#include "game/shell/StoreNotice.h"
#include "game/world/GameConfig.h"

namespace dw {

namespace {

// The fade canvas above every other canvas, with both panels resting
// inactive and fully transparent.
void AddFadeCanvas(engine::Runtime& rt) {
    engine::Canvas& canvas = scenes::AddScreenCanvas(rt, "FadeCanvas", 30000);
    engine::Transform& root = canvas.transform();
    auto& fade = canvas.gameObject().AddComponent<FadeCanvas>();

    engine::GameObject& game = scenes::AddStretchedRect(rt, "GameFadePanel", root).gameObject();
    auto& gamePanel = game.AddComponent<engine::Image>();
    gamePanel.SetColor({0, 0, 0, 0});
    game.SetActive(false);

    engine::GameObject& loby = scenes::AddStretchedRect(rt, "LobyFadePanel", root).gameObject();
    auto& lobyPanel = loby.AddComponent<engine::Image>();
    lobyPanel.SetColor({0.10f, 0.07f, 0.04f, 0});
    auto& picture =
        scenes::AddRect(rt, "LoadingImage", loby.transform(), {0.5f, 0.5f}, {0, 120}, {360, 360})
            .gameObject()
            .AddComponent<engine::Image>();
    picture.SetSprite("Loading");
    picture.SetColor({1, 1, 1, 0});
    auto& tip = scenes::AddLabel(rt, "InfoText", loby.transform(), {0.5f, 0.5f}, {0, -220},
                                 {1100, 240}, "", 46);
    tip.SetColor({1, 1, 1, 0});
    loby.SetActive(false);

    fade.gameFadePanel = gamePanel.RefTo(&gamePanel);
    fade.lobyFadePanel = lobyPanel.RefTo(&lobyPanel);
    fade.loadingImage = picture.RefTo(&picture);
    fade.infoText = tip.RefTo(&tip);
}

// The notice that progress is not being saved: a dark strip across the
// upper middle of the screen, above every scene and the fade, that lets
// taps through.
void AddStoreNotice(engine::Runtime& rt) {
    engine::Canvas& canvas = scenes::AddScreenCanvas(rt, "StoreNoticeCanvas", 31000);
    auto& notice = canvas.gameObject().AddComponent<StoreNotice>();
    auto& strip = scenes::AddRect(rt, "StoreNoticePanel", canvas.transform(), {0.5f, 0.5f},
                                  {0, 560}, {1160, 300})
                      .gameObject()
                      .AddComponent<engine::Image>();
    strip.SetColor({0.05f, 0.03f, 0.02f, 0.85f});
    strip.raycastTarget = false;
    auto& label = scenes::AddLabel(rt, "StoreNoticeText", strip.transform(), {0.5f, 0.5f}, {0, 0},
                                   {1100, 280}, "", 44);
    label.SetColor({1.0f, 0.85f, 0.55f, 1});
    strip.gameObject().SetActive(false);
    notice.panel = strip.RefTo(&strip);
    notice.text = label.RefTo(&label);
}

}  // namespace

void BuildBootScene(engine::Runtime& rt) {
    // Creation order matters: the bus before the texts announce themselves,
    // the holder before the selector fills it.
    rt.CreateObject("EventManager").AddComponent<EventManager>();
    AddFadeCanvas(rt);
    engine::GameObject& texts = rt.CreateObject("LocalizationString");
    texts.AddComponent<DonDestroyer>();
    texts.AddComponent<LocalizationString>();
    texts.AddComponent<LanguageSelector>();
    rt.CreateObject("GameConfig").AddComponent<GameConfig>();
    // The ad-mediation driver keeps itself for the whole run, so a pending
    // advertisement outlives the scene change that follows a run's end.
    rt.CreateObject("MopubCommunicator").AddComponent<MopubCommunicator>();
    AddStoreNotice(rt);
    rt.CreateObject("InitializingSceneMover").AddComponent<InitializingSceneMover>();
    scenes::AddQuellanLibrary(rt);
}

}  // namespace dw
