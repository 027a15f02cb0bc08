#include <string>
#include "content/Captions.h"

#include "content/maps/InfinityChunks.h"
#include "content/scenes/BagPanel.h"
#include "content/scenes/DeathEffectParts.h"
#include "content/scenes/GameSceneHero.h"
#include "content/scenes/GameScenePets.h"
#include "content/scenes/InfinityResultPanel.h"
#include "content/scenes/InfinityUnits.h"
#include "content/scenes/OptionPanel.h"
#include "content/scenes/ResultPanel.h"
#include "content/scenes/SceneParts.h"
#include "content/scenes/SceneTable.h"
#include "content/scenes/WalletParts.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/ParticleSystem.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "game/world/GameTag.h"
#include "game/world/InfinityArrow.h"
#include "game/world/InfinityMapSpawner.h"
#include "game/world/InfinityPedometer.h"
#include "game/world/InfinityPedometerUI.h"
#include "game/world/InfinityRewardAcquireEffect.h"
#include "game/world/InfinityStat.h"
#include "game/world/MapNameEffect.h"
#include "game/world/Matrix.h"
#include "game/world/ObjectPoolingManager.h"
#include "game/world/UnitCodeParser.h"

namespace dw {
namespace {

template <class T>
engine::Ref<T> RefOf(T& c) {
    return c.RefTo(&c);
}

// Rows of ground the backdrop covers around the camera, beyond the view.
constexpr float kBackdropRows = 30;
constexpr int kBackgroundOrder = -100;

void AddBanner(engine::Runtime& rt) {
    engine::Canvas& canvas = scenes::AddScreenCanvas(rt, "MapNameCanvas", 5);
    engine::RectTransform& banner =
        scenes::AddRect(rt, "MapNameBanner", canvas.transform(), {0.5f, 1},
                        {0, scenes::kMapNameBannerY}, {1000, 150});
    auto& strip = banner.gameObject().AddComponent<engine::Image>();
    strip.SetColor({0, 0, 0, 0.35f});
    strip.raycastTarget = false;
    engine::Text& label = scenes::AddLabel(rt, "MapName", banner.transform(), {0.5f, 0.5f}, {0, 0},
                                           {1000, 150}, "", 72);
    label.outlineWidth = 3;
    rt.CreateObject("MapNameEffect").AddComponent<MapNameEffect>().mapName = RefOf(label);
}

// The metre display and the unlock animation: the run's metres under the
// mode caption, the next skill with its metres left in the lower right, and
// the picture that rises from the bottom when a skill's depth is passed.
// Both must register before the metre counter.
void AddMetreDisplay(engine::Runtime& rt) {
    engine::Canvas& canvas = scenes::AddScreenCanvas(rt, "InfinityCanvas", 4);
    engine::Transform& root = canvas.transform();
    auto& ui = canvas.gameObject().AddComponent<InfinityPedometerUI>();

    // Under the health and invincibility gauges, left of the bag button, so
    // a long depth never covers them.
    engine::Text& metres =
        scenes::AddLabel(rt, "CurrentMeter", root, {0.5f, 1}, {-60, -480}, {440, 140}, "0m", 110);
    metres.outlineWidth = 4;
    metres.raycastTarget = false;
    ui.currentMeterText = RefOf(metres);

    // The next skill sits right of the way home, its picture at rest at
    // y -850 of the slot (the animation lifts it from there).
    engine::RectTransform& group = scenes::AddStretchedRect(rt, "NextReward", root);
    ui.nextReward = group.gameObject().ref();
    engine::RectTransform& slot =
        scenes::AddRect(rt, "NextRewardSlot", group.transform(), {0.5f, 0.5f}, {400, 0}, {0, 0});
    // A picture a fraction of a pixel square, so the animation's scale of
    // 600 draws it 180 pixels wide.
    engine::RectTransform& picture =
        scenes::AddRect(rt, "TargetReward", slot.transform(), {0.5f, 0.5f},
                        {0, InfinityRewardAcquireEffect::rewardImageStartYpos}, {0.3f, 0.3f});
    picture.transform().SetLocalScale({600, 600, 1});
    auto& image = picture.gameObject().AddComponent<engine::Image>();
    image.raycastTarget = false;
    ui.targetRewardImage = RefOf(image);
    for (int i = 0; i < InfinityPedometerUI::kSkillCount; ++i) {
        ui.targetRewardSprites[static_cast<std::size_t>(i)] =
            "InfSkill" + std::string(GameTag::Name(static_cast<GameTag::InfSkillType>(i)));
    }
    engine::Text& remain = scenes::AddLabel(rt, "NextRewardRemainMeter", slot.transform(),
                                            {0.5f, 0.5f}, {0, -1000}, {320, 80}, "", 56);
    remain.outlineWidth = 3;
    remain.raycastTarget = false;
    ui.nextRewardRemainMeterText = RefOf(remain);
    engine::RectTransform& arrowRect = scenes::AddRect(rt, "NextRewardArrow", slot.transform(),
                                                       {0.5f, 0.5f}, {-190, -990}, {70, 70});
    auto& arrowImage = arrowRect.gameObject().AddComponent<engine::Image>();
    arrowImage.SetSprite("DirectionArrow");
    arrowImage.raycastTarget = false;
    arrowRect.gameObject().AddComponent<InfinityArrow>().rt = RefOf(arrowRect);
    ui.arrow = arrowRect.gameObject().ref();

    engine::Text& caption = scenes::AddLabel(rt, "AcquireText", root, {0.5f, 0.5f}, {0, -480},
                                             {1000, 120}, Captions::Of(rt, "NewSkill"), 80);
    caption.outlineWidth = 4;
    caption.raycastTarget = false;

    engine::GameObject& blastObject = rt.CreateObject("InfinityRewardBlast");
    auto& blast = blastObject.AddComponent<engine::ParticleSystem>();
    blast.playOnAwake = false;
    blast.loop = false;
    blast.duration = 0.4f;
    blast.burstCount = 24;
    blast.startLifetime = 0.6f;
    blast.startSpeed = 5;
    blast.startSize = 0.25f;
    blast.startColor = {1, 0.9f, 0.4f, 1};
    blast.sortingOrder = 70;

    auto& effect =
        rt.CreateObject("InfinityRewardAcquireEffect").AddComponent<InfinityRewardAcquireEffect>();
    effect.rewardImageTr = RefOf(picture);
    effect.blastEffect = RefOf(blast);
    effect.acquireText = RefOf(caption);
    effect.nextRewardMeterText = RefOf(remain);
}

// Before the wallet and the hero: the pools, the code parser and the
// banner, then the metre display, the counter and the skills (the hero
// reads the skills when it is created).
void AddInfinityWorld(engine::Runtime& rt) {
    rt.CreateObject("ObjectPoolingManager").AddComponent<ObjectPoolingManager>();
    rt.CreateObject("UnitCodeParser").AddComponent<UnitCodeParser>();
    AddBanner(rt);
    AddMetreDisplay(rt);
    rt.CreateObject("InfinityPedometer").AddComponent<InfinityPedometer>();
    rt.CreateObject("InfinityStat").AddComponent<InfinityStat>();
}

// Last: the backdrop and the spawner, which lays the first rows when the
// scene's hooks run. The backdrop and the unlock burst ride with the camera,
// which follows the hero down.
void AddInfinityMap(engine::Runtime& rt) {
    engine::GameObject* rig = rt.Find("CameraRig");
    engine::GameObject& backdrop =
        rt.CreateObject("MapBackground", rig != nullptr ? &rig->transform() : nullptr);
    backdrop.transform().SetLocalPosition({0, 0, 11});
    auto& bg = backdrop.AddComponent<engine::SpriteRenderer>();
    bg.SetSprite("Background");
    bg.drawMode = engine::SpriteDrawMode::Tiled;
    bg.size = {Matrix::oneUnitSize * InfinityMapSpawner::kMapWidth,
               Matrix::oneUnitSize * kBackdropRows};
    bg.sortingOrder = kBackgroundOrder;
    if (engine::GameObject* blast = rt.Find("InfinityRewardBlast"); blast && rig) {
        blast->transform().SetParent(&rig->transform(), false);
        blast->transform().SetLocalPosition({0, -4, 10});
    }

    auto& spawner = rt.CreateObject("InfinityMapSpawner").AddComponent<InfinityMapSpawner>();
    scenes::SetInfinityUnitTemplates(rt, spawner);
    spawner.firstPatterns = InfinityChunks::MakeFirstPatterns();
    spawner.basicPatterns = InfinityChunks::MakeBasicPatterns();
    spawner.bossPatterns = InfinityChunks::MakeBossPatterns();
    spawner.potionPatterns = InfinityChunks::MakePotionPatterns();
}

}  // namespace

void BuildInfinityGameScene(engine::Runtime& rt) {
    scenes::AddGameSceneShell(rt);
    AddInfinityWorld(rt);
    scenes::AddDeathEffects(rt);
    scenes::AddWallet(rt);
    scenes::AddGameSceneHero(rt);
    scenes::AddPets(rt);
    scenes::AddAcquireEffects(rt);
    AddInfinityMap(rt);
    scenes::AddAdFacade(rt);
    scenes::AddInfinityResultPanel(rt);
    scenes::AddOptionPanel(rt);
    scenes::AddBagPanel(rt);
}

}  // namespace dw
