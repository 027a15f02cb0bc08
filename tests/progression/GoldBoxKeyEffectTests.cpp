/*
 * Checks two timed effects around gold boxes, the hint shown when a key is needed and the key that
 * rises from the hero when a box is collected. Both are driven by switching an object on, and each
 * showing must start afresh, even when it interrupts an earlier one. The hint is switched
 * directly, while the key is started through the manager's DoEffect, and then simulated time is
 * run to just before and just after the expected end.
 */
#include <gtest/gtest.h>

#include "content/scenes/WalletParts.h"
#include "engine/Runtime.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "engine/WorldText.h"
#include "game/progression/AcquireEffectManager.h"
#include "game/progression/NoGoldKeyEffect.h"
#include "game/progression/UsingGoldKeyEffect.h"
#include "game/shell/LocalizationString.h"
#include "game/world/ObjectPoolingManager.h"

namespace {

using dw::NoGoldKeyEffect;

constexpr double kFrame = 1.0 / 60;

class NoKeyHint : public testing::Test {
protected:
    NoKeyHint() {
        auto& texts = runtime.CreateObject("Texts").AddComponent<dw::LocalizationString>();
        texts.goldBoxText = "You need a <color=yellow>gold key</color>!";
        box = &runtime.CreateObject("GoldBox");
        hint = &dw::scenes::AddNoGoldKeyHint(runtime, box->transform());
        effect = hint->GetComponentInChildren<NoGoldKeyEffect>(true);
        label = effect->infoText.Get();
    }

    engine::Runtime runtime{{}};
    engine::GameObject* box = nullptr;
    engine::GameObject* hint = nullptr;
    NoGoldKeyEffect* effect = nullptr;
    engine::WorldText* label = nullptr;
};

TEST_F(NoKeyHint, GrowsThenTypesThenHidesAfterTwoAndAHalfSeconds) {
    EXPECT_FALSE(hint->activeSelf());
    hint->SetActive(true);
    EXPECT_EQ(effect->transform().localScale(), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(label->text(), "");
    runtime.RunSeconds(0.45);
    EXPECT_EQ(label->text(), "") << "empty until the grow-in is done";
    runtime.RunSeconds(0.1);
    EXPECT_EQ(effect->transform().localScale(), (engine::Vec3{2, 1, 0}));
    runtime.RunSeconds(0.5);
    EXPECT_EQ(label->text(), "You need a <color=yellow>gold key</color>!");
    // 1.05 s have passed, so this stops two frames short of 2.5 s; the three frames after it end
    // one frame past.
    runtime.RunSeconds(2.5 - 1.05 - 2 * kFrame);
    EXPECT_TRUE(hint->activeSelf());
    runtime.RunSeconds(3 * kFrame);
    EXPECT_FALSE(hint->activeSelf());
}

TEST_F(NoKeyHint, HiddenFromOutsideItShowsAgainFromTheStart) {
    hint->SetActive(true);
    runtime.RunSeconds(1.5);
    hint->SetActive(false);
    hint->SetActive(true);
    EXPECT_EQ(label->text(), "");
    EXPECT_EQ(effect->transform().localScale(), (engine::Vec3{0, 0, 0}));
    // The first showing used 1.5 s, so its wait would have ended 1.0 s into this one. At 2.0 s the
    // hint is still up and at 2.6 s, past the full 2.5 s, it is gone.
    runtime.RunSeconds(2.0);
    EXPECT_TRUE(hint->activeSelf()) << "the earlier wait stopped with its object";
    runtime.RunSeconds(0.6);
    EXPECT_FALSE(hint->activeSelf());
}

class KeyRise : public testing::Test {
protected:
    KeyRise() {
        runtime.SetLayerNames(
            {"Default", "UnderUI", "UnderUI2", "UI", "OnUI", "TutorialPanel", "OnTutorialPanel"});
        hero = &runtime.CreateObject("Player");
        hero->tag = "Player";
        // Away from the origin, so a key that rose from there instead of from the hero would fail
        // the checks.
        hero->transform().SetPosition({1.68f, -3.36f, 0});
        runtime.CreateObject("ObjectPoolingManager").AddComponent<dw::ObjectPoolingManager>();
        manager = &dw::scenes::AddAcquireEffects(runtime);
        key = manager->usingGoldKeyEffect.Get();
        sr = key->GetComponent<engine::SpriteRenderer>();
    }

    engine::Runtime runtime{{}};
    engine::GameObject* hero = nullptr;
    dw::AcquireEffectManager* manager = nullptr;
    engine::GameObject* key = nullptr;
    engine::SpriteRenderer* sr = nullptr;
};

TEST_F(KeyRise, RisesFromTheHeroFadingAndHidesAfterTheRise) {
    EXPECT_FALSE(key->activeSelf());
    manager->DoEffect(dw::GameTag::UnitType::GoldBox);
    EXPECT_TRUE(key->activeSelf());
    EXPECT_EQ(key->transform().position(), hero->transform().position());
    EXPECT_FLOAT_EQ(sr->color().a, 1);
    // Stops two frames before the 1.7 s rise ends; three more frames pass it, and y has then gone
    // from -3.36 up by 2.2 to -1.16.
    runtime.RunSeconds(1.7 - 2 * kFrame);
    EXPECT_TRUE(key->activeSelf());
    EXPECT_GT(sr->color().a, 0.0f) << "the fade outlasts the rise";
    runtime.RunSeconds(3 * kFrame);
    EXPECT_FALSE(key->activeSelf());
    EXPECT_NEAR(key->transform().position().y, -3.36f + 2.2f, 1e-4f);
    EXPECT_NEAR(key->transform().position().x, 1.68f, 1e-4f);
}

TEST_F(KeyRise, ASecondBoxRestartsTheRiseFromTheHerosNewCell) {
    manager->DoEffect(dw::GameTag::UnitType::GoldBox);
    runtime.RunSeconds(1.0);
    hero->transform().SetPosition({0, -5.04f, 0});
    manager->DoEffect(dw::GameTag::UnitType::GoldBox);
    EXPECT_EQ(key->transform().position(), hero->transform().position());
    EXPECT_FLOAT_EQ(sr->color().a, 1);
    // The first rise had 0.7 s left, so a key still up 1.0 s later is on its second rise, which
    // ends at 1.7 s, before the check at 1.75 s.
    runtime.RunSeconds(1.0);
    EXPECT_TRUE(key->activeSelf()) << "a fresh 1.7 s rise";
    runtime.RunSeconds(0.75);
    EXPECT_FALSE(key->activeSelf());
    EXPECT_NEAR(key->transform().position().y, -5.04f + 2.2f, 1e-4f);
}

}  // namespace
