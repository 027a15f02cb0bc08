/*
 * Checks what collecting something plays: pooled images that fly from the hero to the bag, the
 * bag's pulse when they arrive, and the water and gold key effects that sit in the scene and are
 * switched off and on. The PickUps fixture builds the cameras, the pools and the manager; tests
 * call DoEffect, advance simulated time and read pool counts, scales and activations. Timing is
 * checked a little before and after the expected moments, so frame rounding does not decide a
 * result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "content/scenes/WalletParts.h"
#include "engine/Camera.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "game/progression/AcquireEffect.h"
#include "game/progression/AcquireEffectManager.h"
#include "game/world/ObjectPoolingManager.h"
#include "game/world/StageManager.h"

namespace {

using dw::AcquireEffectManager;
using dw::GameTag;
using dw::ObjectPoolingManager;
using Kind = GameTag::UnitType;
using Type = AcquireEffectManager::Type;

constexpr double kFrame = 1.0 / 60;

// Counts the activations of a scene effect switched off and on.
class EnableCounter final : public engine::Component {
public:
    int enables = 0;
    void OnEnable() override { ++enables; }
};

class PickUps : public testing::Test {
protected:
    // The mode must be set before AddAcquireEffects runs, since it decides whether the fly effects
    // get their pools. It is static, so the destructor puts it back to false for later tests.
    explicit PickUps(bool endless = false) {
        dw::StageManager::isInfinityMode = endless;
        runtime.SetLayerNames(
            {"Default", "UnderUI", "UnderUI2", "UI", "OnUI", "TutorialPanel", "OnTutorialPanel"});
        engine::GameObject& main = runtime.CreateObject("Main Camera");
        main.tag = "MainCamera";
        mainCamera = &main.AddComponent<engine::Camera>();
        pools = &runtime.CreateObject("ObjectPoolingManager").AddComponent<ObjectPoolingManager>();
        manager = &dw::scenes::AddAcquireEffects(runtime);
        bag = manager->bagTr.Get();
        water = &manager->waterEffect->AddComponent<EnableCounter>();
        key = &manager->usingGoldKeyEffect->AddComponent<EnableCounter>();
    }
    ~PickUps() override { dw::StageManager::isInfinityMode = false; }

    float BagScale() const { return bag->transform().localScale().x; }
    // The largest bag scale seen frame by frame over that many seconds.
    float PeakBagScale(double seconds) {
        // The search starts from the scale before any tick and then samples once a frame, so a
        // peak between two frames is slightly missed; callers therefore ask for 130 within 0.5 or
        // for more than 129. The call also moves time on by that many seconds.
        float peak = BagScale();
        for (double t = 0; t < seconds; t += kFrame) {
            runtime.Tick(kFrame);
            peak = std::max(peak, BagScale());
        }
        return peak;
    }
    // Gives -1 when the kind has no pool, so a missing pool cannot be mistaken for one with no
    // copy in use.
    int InUse(Type type) const {
        const dw::PrefabPool* pool = pools->FindPool(AcquireEffectManager::Name(type));
        return pool ? pool->activeDic.size() : -1;
    }

    engine::Runtime runtime{{}};
    ObjectPoolingManager* pools = nullptr;
    AcquireEffectManager* manager = nullptr;
    engine::Camera* mainCamera = nullptr;
    engine::GameObject* bag = nullptr;
    EnableCounter* water = nullptr;
    EnableCounter* key = nullptr;
};

TEST_F(PickUps, SetUpMakesTwoCopiesOfEveryPooledKind) {
    EXPECT_EQ(AcquireEffectManager::instance.Get(), manager);
    for (int t = 0; t <= static_cast<int>(Type::OpalOreAcquireEffect); ++t) {
        const auto type = static_cast<Type>(t);
        const dw::PrefabPool* pool = pools->FindPool(AcquireEffectManager::Name(type));
        if (type == Type::WaterAcquireEffect || type == Type::NoGoldKeyEffect) {
            EXPECT_EQ(pool, nullptr) << AcquireEffectManager::Name(type);
            continue;
        }
        ASSERT_NE(pool, nullptr) << AcquireEffectManager::Name(type);
        EXPECT_EQ(pool->inactiveDic.size(), 2);
    }
    EXPECT_EQ(BagScale(), 100);
}

TEST_F(PickUps, TheImagesLandOnTheBagAndStartOverTheHero) {
    engine::GameObject* cameraObject = runtime.Find("AcquireEffectCamera");
    ASSERT_NE(cameraObject, nullptr);
    const auto* camera = cameraObject->GetComponent<engine::Camera>();
    // (5, 8.5, 0) is the world point where the images end their flight; seen through the effect
    // camera it must fall within 8 pixels of the bag icon on each axis.
    const engine::Vec3 end = camera->WorldToScreenPoint({5, 8.5f, 0});
    const engine::Vec3 icon = bag->transform().position();
    EXPECT_NEAR(end.x, icon.x, 8);
    EXPECT_NEAR(end.y, icon.y, 8);
    // The hero stands at the screen centre; the pick-ups appear on him.
    const engine::Vec3 origin = camera->WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(origin.x, 1242 / 2.0f, 40);
    EXPECT_NEAR(origin.y, 2208 / 2.0f, 40);
    // The fly space is drawn by this camera alone.
    const int layer = 1 << runtime.NameToLayer("OnUI");
    EXPECT_EQ(camera->cullingMask, static_cast<std::uint32_t>(layer));
    EXPECT_EQ(mainCamera->cullingMask & static_cast<std::uint32_t>(layer), 0u);
    // Rules out a main camera that draws nothing, which would pass the check above for the wrong
    // reason.
    EXPECT_NE(mainCamera->cullingMask, 0u);
}

// A collected kind, the pool it plays and the delay of its bag pulse.
struct Row {
    Kind kind;
    Type effect;
    double delay;
};

class EachPickUp : public PickUps, public testing::WithParamInterface<Row> {};

// For a delay of 0.7 s the checks fall at about 0.667 s, with the copy still out and the bag at
// rest, and at about 0.733 s, with the copy back in its pool. The next 0.4 s must hold the rest of
// the pulse, its peak of 130 and the return to 100.
TEST_P(EachPickUp, PlaysItsCopyAndPulsesTheBagAsTheImagesArrive) {
    const Row row = GetParam();
    manager->DoEffect(row.kind);
    EXPECT_EQ(InUse(row.effect), 1);
    EXPECT_EQ(BagScale(), 100);
    runtime.RunSeconds(row.delay - 2 * kFrame);
    EXPECT_EQ(BagScale(), 100) << "the pulse waits for the images";
    EXPECT_EQ(InUse(row.effect), 1);
    runtime.RunSeconds(4 * kFrame);
    EXPECT_EQ(InUse(row.effect), 0) << "the first arrival returns the copy";
    EXPECT_NEAR(PeakBagScale(0.4), 130, 0.5);
    EXPECT_FLOAT_EQ(BagScale(), 100);
    EXPECT_EQ(key->enables, row.kind == Kind::GoldBox ? 1 : 0);
    EXPECT_EQ(water->enables, 0);
}

// The kind's name becomes the test's name, so each row needs a different kind, with a name made of
// letters, digits or underscores. StonePlate alone has a longer delay, 2.0 s.
INSTANTIATE_TEST_SUITE_P(
    PickUps, EachPickUp,
    testing::Values(Row{Kind::Gold, Type::GoldAcquireEffect, 0.7},
                    Row{Kind::BigGold, Type::BigGoldAcquireEffect, 0.7},
                    Row{Kind::Diamond, Type::DiamondAcquireEffect, 0.7},
                    Row{Kind::Ruby, Type::RubyAcquireEffect, 0.7},
                    Row{Kind::Emerald, Type::EmeraldAcquireEffect, 0.7},
                    Row{Kind::Sapphire, Type::SapphireAcquireEffect, 0.7},
                    Row{Kind::Amethyst, Type::AmethystAcquireEffect, 0.7},
                    Row{Kind::Opal, Type::OpalAcquireEffect, 0.7},
                    Row{Kind::GoldKey, Type::GoldKeyAcquireEffect, 0.7},
                    Row{Kind::RubyOre, Type::RubyOreAcquireEffect, 0.7},
                    Row{Kind::EmeraldOre, Type::EmeraldOreAcquireEffect, 0.7},
                    Row{Kind::SapphireOre, Type::SapphireOreAcquireEffect, 0.7},
                    Row{Kind::AmethystOre, Type::AmethystOreAcquireEffect, 0.7},
                    Row{Kind::OpalOre, Type::OpalOreAcquireEffect, 0.7},
                    Row{Kind::RewardBox, Type::RewardBoxAcquireEffect, 0.7},
                    Row{Kind::Box, Type::BoxAcquireEffect, 0.7},
                    Row{Kind::MapPaper, Type::MapPaperAcquireEffect, 0.7},
                    Row{Kind::StonePlate, Type::StonePlateAcquireEffect, 2.0},
                    Row{Kind::GoldBox, Type::GoldBoxAcquireEffect, 0.7}),
    [](const auto& caseInfo) { return std::string(GameTag::Name(caseInfo.param.kind)); });

TEST_F(PickUps, KindsThatPayNothingDoNothing) {
    // Away from the resting 100, so that a mere reset of the scale would be caught as well as a
    // pulse.
    bag->transform().SetLocalScale({50, 50, 50});
    for (Kind kind : {Kind::Mummy, Kind::La, Kind::Soil, Kind::Column, Kind::Stone, Kind::Trap,
                      Kind::RightArrowShooter, Kind::Empty, Kind::Player, Kind::SoilEmpty,
                      Kind::EmptyWater, Kind::EmptyStonePlate}) {
        manager->DoEffect(kind);
    }
    runtime.RunSeconds(3);
    EXPECT_FLOAT_EQ(BagScale(), 50);
    EXPECT_EQ(water->enables + key->enables, 0);
    for (const engine::GameObject* o : runtime.AllObjects()) {
        EXPECT_EQ(o->GetComponent<dw::AcquireEffect>() && o->activeSelf(), false) << o->name;
    }
}

TEST_F(PickUps, WaterRestartsTheSplashAndNeverPulsesTheBag) {
    bag->transform().SetLocalScale({50, 50, 50});
    manager->DoEffect(Kind::Water);
    manager->DoEffect(Kind::Water);
    // OnEnable runs only when an object goes from off to on, so a count of 2 means the second call
    // switched the running splash off first.
    EXPECT_EQ(water->enables, 2);
    EXPECT_TRUE(manager->waterEffect->activeSelf());
    runtime.RunSeconds(1);
    EXPECT_FLOAT_EQ(BagScale(), 50);
}

TEST_F(PickUps, AThirdPickUpWhileBothCopiesFlyStillPulsesTheBag) {
    manager->DoEffect(Kind::Ruby);
    manager->DoEffect(Kind::Ruby);
    EXPECT_EQ(InUse(Type::RubyAcquireEffect), 2);
    // Both copies are out, so this call gets none and the pool still counts 2; the bag routine
    // runs all the same.
    manager->DoEffect(Kind::Ruby);
    EXPECT_EQ(InUse(Type::RubyAcquireEffect), 2);
    EXPECT_EQ(manager->IsRoutineRunning("DoBagEffect"), true);
    EXPECT_GT(PeakBagScale(1.2), 129);
}

TEST_F(PickUps, APickUpDuringAPulseSnapsTheBagBackAndPulsesAgainLater) {
    manager->DoEffect(Kind::Gold);
    // The gold pulse starts at 0.7 s, so at 0.8 s the bag is in mid-swell.
    runtime.RunSeconds(0.8);
    ASSERT_GT(BagScale(), 100);
    manager->DoEffect(Kind::StonePlate);
    EXPECT_FLOAT_EQ(BagScale(), 100) << "the running pulse is cut off";
    // The stone plate's pulse is due 2.0 s after its call: the first 1.9 s must stay flat and the
    // window from 1.9 to 2.3 s must hold the peak.
    EXPECT_FLOAT_EQ(PeakBagScale(1.9), 100);
    EXPECT_GT(PeakBagScale(0.4), 129);
}

TEST_F(PickUps, AGoldBoxRestartsAKeyEffectThatIsStillShowing) {
    manager->DoEffect(Kind::GoldBox);
    runtime.RunSeconds(0.5);
    ASSERT_TRUE(manager->usingGoldKeyEffect->activeSelf());
    manager->DoEffect(Kind::GoldBox);
    EXPECT_EQ(key->enables, 2);
}

TEST_F(PickUps, ImagesFlyFromTheirStartToTheBagEndPoint) {
    manager->DoEffect(Kind::BigGold);
    engine::GameObject* copy = nullptr;
    for (engine::GameObject* o : runtime.AllObjects()) {
        if (o->GetComponent<dw::AcquireEffect>() && o->activeSelf()) {
            copy = o;
        }
    }
    ASSERT_NE(copy, nullptr);
    auto* effect = copy->GetComponent<dw::AcquireEffect>();
    ASSERT_GT(effect->images.size(), 1u);
    for (const auto& image : effect->images) {
        const engine::Vec3 start = image->transform().position();
        EXPECT_LE(std::abs(start.x), 0.5f);
        EXPECT_LE(std::abs(start.y), 0.5f);
        EXPECT_EQ(image->transform().localScale(), (engine::Vec3{0.5f, 0.5f, 0}));
    }
    float peak = 0;
    // 40 frames are about 0.667 s, just short of the 0.7 s arrival, so the size peak is read in
    // flight; the 0.1 s after it passes the arrival and the copy is switched off.
    for (int f = 0; f < 40; ++f) {
        runtime.Tick(kFrame);
        peak = std::max(peak, effect->images[0]->transform().localScale().x);
    }
    EXPECT_FLOAT_EQ(peak, 1.0f);
    runtime.RunSeconds(0.1);
    EXPECT_FALSE(copy->activeSelf());
    for (const auto& image : effect->images) {
        EXPECT_EQ(image->transform().position(), (engine::Vec3{5, 8.5f, 0}));
    }
}

TEST_F(PickUps, AStonePlateGrowsLargerAndFliesLonger) {
    manager->DoEffect(Kind::StonePlate);
    engine::GameObject* copy = nullptr;
    for (engine::GameObject* o : runtime.AllObjects()) {
        if (o->GetComponent<dw::AcquireEffect>() && o->activeSelf()) {
            copy = o;
        }
    }
    ASSERT_NE(copy, nullptr);
    auto* effect = copy->GetComponent<dw::AcquireEffect>();
    EXPECT_FLOAT_EQ(effect->moveDuration, 2.0f);
    const engine::Transform& image = effect->images.at(0)->transform();
    EXPECT_EQ(image.localScale(), (engine::Vec3{1.5f, 1.5f, 0}));
    float peak = 0;
    // 42 frames are 0.7 s, when an ordinary pick-up would have landed; another 0.7 s makes 1.4 s,
    // still inside the 2.0 s flight.
    for (int f = 0; f < 42; ++f) {
        runtime.Tick(kFrame);
        peak = std::max(peak, image.localScale().x);
    }
    EXPECT_FLOAT_EQ(peak, 3.0f);
    runtime.RunSeconds(0.7);
    EXPECT_TRUE(copy->activeSelf()) << "still flying after 1.4 s";
}

// Runs the same set-up with isInfinityMode on from the start.
class EndlessPickUps : public PickUps {
protected:
    EndlessPickUps() : PickUps(true) {}
};

TEST_F(EndlessPickUps, NoFlyEffectButSplashKeyAndPulsesStillPlay) {
    EXPECT_EQ(pools->FindPool("GoldAcquireEffect"), nullptr);
    manager->DoEffect(Kind::Gold);
    manager->DoEffect(Kind::GoldBox);
    // The water call must not cancel the pulse still waiting from the gold box; 1.2 s covers its
    // 0.7 s delay and the pulse.
    manager->DoEffect(Kind::Water);
    EXPECT_EQ(key->enables, 1);
    EXPECT_EQ(water->enables, 1);
    EXPECT_GT(PeakBagScale(1.2), 129);
}

}  // namespace
