/*
 * Checks what the player sees when a hit lands: floating numbers over units and over the hero,
 * their rise, the hit and warning flashes, and the camera shake. The number tests go through
 * HeroRig, whose text components take copies from named pools, and they find the live copies again
 * by pool key. The other tests put one component on a bare Runtime. Game time moves just where a
 * test runs seconds or ticks frames, so a look or lifetime is checked shortly before and after the
 * moment it should change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/SpriteRenderer.h"
#include "engine/TweenManager.h"
#include "game/hero/CameraShaker.h"
#include "game/hero/DamageTextEffect.h"
#include "game/hero/HitEffect.h"
#include "game/hero/WarningEffect.h"
#include "tests/hero/HeroTestRig.h"

namespace {

using herotest::HeroRig;

// --- Numbers over units ----------------------------------------------------

struct NumberCase {
    // Becomes the suffix of the generated test name, so it has to be unique in the table and made
    // of letters, digits or underscores.
    const char* name;
    float damage;
    bool critical;
    bool instant;
    const char* text;
    int fontSize;
    engine::Color color;
    double lifetime;  // seconds until the copy goes back to its pool
};

// Carries no state of its own: the test body builds a new rig for each case. The plain tests below
// share the suite name but not this fixture.
class NumberOverUnit : public testing::TestWithParam<NumberCase> {};

TEST_P(NumberOverUnit, TakesTheLookOfItsKind) {
    const NumberCase& c = GetParam();
    HeroRig rig;
    rig.attackText->Show({3, -2}, c.damage, c.critical, c.instant);
    const auto shown = rig.Numbers("AttackTextEffect");
    ASSERT_EQ(shown.size(), 1u);
    engine::WorldText& label = *shown[0];
    EXPECT_EQ(label.text(), c.text);
    EXPECT_EQ(label.fontSize, c.fontSize);
    // The outline marks a critical that is not an instant kill. The last case sets both flags and
    // expects none, because the head shot look wins.
    EXPECT_EQ(label.outlineWidth > 0, c.critical && !c.instant);
    EXPECT_FLOAT_EQ(label.color().r, c.color.r);
    EXPECT_FLOAT_EQ(label.color().g, c.color.g);
    EXPECT_FLOAT_EQ(label.color().b, c.color.b);
    const engine::Vec3 at = label.transform().position();
    // The copy may land up to 0.1 sideways and 0.3 up or down from the requested point; the extra
    // 1e-5 absorbs float rounding.
    EXPECT_NEAR(at.x, 3, 0.1f + 1e-5f);
    EXPECT_NEAR(at.y, -2, 0.3f + 1e-5f);
    // Looks 0.05 s before and 0.05 s after the end of the lifetime: for 0.6 s the copy is still
    // there at 0.55 s and gone at 0.65 s.
    rig.rt.RunSeconds(c.lifetime - 0.05);
    ASSERT_EQ(rig.Numbers("AttackTextEffect").size(), 1u);
    EXPECT_GE(label.color().a, 0.5f) << "never fully transparent while shown";
    rig.rt.RunSeconds(0.1);
    EXPECT_TRUE(rig.Numbers("AttackTextEffect").empty());
}

constexpr engine::Color kWhite = engine::Color::white();
constexpr engine::Color kCritical{1, 176.0f / 255.0f, 6.0f / 255.0f, 1};
constexpr engine::Color kRed{1, 0, 0, 1};

// Damage is cut, not rounded: 37.8 reads "37" and 0.9 reads "0". An instant kill replaces the
// number with words whatever the damage is.
INSTANTIATE_TEST_SUITE_P(
    Kinds, NumberOverUnit,
    testing::Values(NumberCase{"NormalCutsTowardZero", 0.9f, false, false, "0", 6, kWhite, 0.6},
                    NumberCase{"Normal", 37.8f, false, false, "37", 6, kWhite, 0.6},
                    NumberCase{"Critical", 120.5f, true, false, "120", 8, kCritical, 1},
                    NumberCase{"HeadShotBeatsCritical", 50, true, true, "HEAD SHOT", 10, kRed, 1}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// No time passes between the calls, so no copy can go back to the pool; the twenty-first call
// finds it used up and adds nothing.
TEST(NumberOverUnit, TwentyAtOnceAndTheNextIsNotShown) {
    HeroRig rig;
    for (int i = 0; i < 21; ++i) {
        rig.attackText->Show({0, 0}, 1, false, false);
    }
    EXPECT_EQ(rig.Numbers("AttackTextEffect").size(), 20u);
}

// Both calls ask for the same point, so a difference in position can come just from the offset
// given to the copies. Without it the second number would cover the first.
TEST(NumberOverUnit, TwoHitsInOneStepLandApart) {
    HeroRig rig;
    rig.attackText->Show({0, 0}, 1, false, false);
    rig.attackText->Show({0, 0}, 2, false, false);
    const auto shown = rig.Numbers("AttackTextEffect");
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_NE(shown[0]->transform().position(), shown[1]->transform().position());
}

// --- Numbers over the hero -------------------------------------------------

TEST(NumberOverHero, OnlyAnExactZeroReadsMiss) {
    HeroRig rig;
    rig.hitText->Show({0, 0}, 0, kRed);
    rig.hitText->Show({0, 0}, 0.9f, kRed);
    std::vector<std::string> texts;
    for (engine::WorldText* t : rig.Numbers("HitTextEffect")) {
        texts.push_back(t->text());
    }
    // A damage of 0.9 is cut to "0" but is still a hit, so the miss test has to look at the value
    // before it is cut.
    EXPECT_EQ(texts, (std::vector<std::string>{"MISS", "0"}));
    // After 0.6 s the number is still nearly opaque, and by 0.7 s it is gone: it leaves by going
    // back to the pool, not by fading out.
    rig.rt.RunSeconds(0.6);
    EXPECT_GE(rig.Numbers("HitTextEffect").at(0)->color().a, 0.8f);
    rig.rt.RunSeconds(0.1);
    EXPECT_TRUE(rig.Numbers("HitTextEffect").empty());
}

// All sixteen calls fall in one moment, so the count that shows is the pool's size. It is fifteen
// here, against twenty for the numbers over units.
TEST(NumberOverHero, TheHitTextMadeThePoolSoFifteenShow) {
    HeroRig rig;
    for (int i = 0; i < 16; ++i) {
        rig.hitText->Show({0, 0}, 1, kRed);
    }
    EXPECT_EQ(rig.Numbers("HitTextEffect").size(), 15u);
}

TEST(NumberOverHero, AReusedCopyStartsItsLookAfresh) {
    HeroRig rig;
    // Fifteen calls use every copy, so the later one must get a copy that has been shown before.
    for (int i = 0; i < 15; ++i) {
        rig.hitText->Show({0, 0}, 1, kRed);
    }
    rig.rt.RunSeconds(0.7);  // every copy back, most still fading
    rig.hitText->Show({0, 0}, 5, kWhite);
    const auto shown = rig.Numbers("HitTextEffect");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->color(), kWhite);
    // A fade left over from the first use would go on pulling the alpha down during these 0.3 s,
    // even though the colour was right at the start.
    rig.rt.RunSeconds(0.3);
    EXPECT_GT(shown[0]->color().a, 0.8f);
}

// --- The rise, the flashes and the shake -----------------------------------

TEST(Rise, EachEnableRisesOneToThreeUnitsWithAnOvershoot) {
    engine::Runtime rt({});
    engine::GameObject& text = rt.CreateObject("Text");
    // The component is added while the object is inactive, so the activation two lines on is the
    // enable that starts the rise.
    text.SetActive(false);
    text.AddComponent<dw::DamageTextEffect>();
    text.SetActive(true);
    float highest = 0;
    // Forty frames are about 0.67 s. The height is sampled every frame because the overshoot lies
    // between start and end and would not show in the final position.
    for (int i = 0; i < 40; ++i) {
        rt.Tick(1.0 / 60);
        highest = std::max(highest, text.transform().position().y);
    }
    const float end = text.transform().position().y;
    EXPECT_GE(end, 1);
    EXPECT_LE(end, 3);
    EXPECT_GT(highest, end) << "the back ease overshoots";
}

TEST(HitFlash, FlashesAndReturnsUnlessTheHitKills) {
    engine::Runtime rt({});
    auto& flash = rt.CreateObject("Flash").AddComponent<dw::HitEffect>();
    flash.hitColor = {1, 0, 0, 1};
    flash.defaultColor = engine::Color::white();
    auto& a = rt.CreateObject("A").AddComponent<engine::SpriteRenderer>();
    auto& b = rt.CreateObject("B").AddComponent<engine::SpriteRenderer>();
    const std::vector<engine::Ref<engine::SpriteRenderer>> one = {a.RefTo(&a)};
    const std::vector<engine::Ref<engine::SpriteRenderer>> other = {b.RefTo(&b)};
    // The flag says whether the hit kills. Separate sprites get one call each, so both outcomes
    // can be compared at the same moment.
    flash.Show(one, false);
    flash.Show(other, true);
    rt.RunSeconds(0.1);
    EXPECT_EQ(a.color(), flash.hitColor);
    rt.RunSeconds(0.12);
    EXPECT_EQ(a.color(), engine::Color::white());
    EXPECT_EQ(b.color(), flash.hitColor) << "a dying unit keeps the hit colour";
}

TEST(WarningFlash, GoesToTheWarningColourAndBack) {
    engine::Runtime rt({});
    engine::GameObject& object = rt.CreateObject("Warning");
    auto& overlay = object.AddComponent<engine::Image>();
    auto& warning = object.AddComponent<dw::WarningEffect>();
    warning.sr = overlay.RefTo(&overlay);
    warning.startColor = {1, 0, 0, 0};
    warning.endColor = {1, 0, 0, 0.4f};
    // The overlay starts at alpha 0, goes to about 0.4 by 0.29 s and must be back at 0 by 0.64 s.
    overlay.SetColor(warning.startColor);
    warning.StartWarn();
    rt.RunSeconds(0.29);
    EXPECT_NEAR(overlay.color().a, 0.4f, 0.02f);
    rt.RunSeconds(0.35);
    EXPECT_NEAR(overlay.color().a, 0, 1e-5);
}

TEST(Shake, ANewShakeCutsTheOldOneAndTheCameraComesToRest) {
    engine::Runtime rt({});
    engine::GameObject& cam = rt.CreateObject("Camera");
    auto& shaker = rt.CreateObject("Shaker").AddComponent<dw::CameraShaker>();
    shaker.tr = cam.ref();
    shaker.ShakePosition(1, 0.3f, 50, 90);
    rt.RunSeconds(0.37);
    ASSERT_NE(cam.transform().localPosition(), engine::Vec3::zero());
    // The first shake would last until 1 s, and the test ends at 0.37 + 0.6 = 0.97 s. The camera
    // can be at rest by then just if the old shake was cut here.
    shaker.ShakePosition(0.5f, 0.1f, 30, 90);
    EXPECT_EQ(engine::TweenManager::Of(rt).activeCount(), 1u);
    rt.RunSeconds(0.6);
    EXPECT_EQ(cam.transform().localPosition(), engine::Vec3::zero());
    EXPECT_FALSE(engine::TweenManager::Of(rt).IsTweening(cam.transform()));
}

TEST(Shake, ThePauseFreezesIt) {
    engine::Runtime rt({});
    engine::GameObject& cam = rt.CreateObject("Camera");
    auto& shaker = rt.CreateObject("Shaker").AddComponent<dw::CameraShaker>();
    shaker.tr = cam.ref();
    shaker.ShakePosition(0.5f, 0.2f, 20, 90);
    rt.RunSeconds(0.1);
    rt.clock().SetTimeScale(0);
    // Two seconds are far longer than the 0.5 s shake, so a shake that ignored the time scale
    // would have ended. After the pause, 0.1 + 0.5 s is enough to finish it.
    rt.RunSeconds(2);
    EXPECT_TRUE(engine::TweenManager::Of(rt).IsTweening(cam.transform()));
    rt.clock().SetTimeScale(1);
    rt.RunSeconds(0.5);
    EXPECT_EQ(cam.transform().localPosition(), engine::Vec3::zero());
}

}  // namespace

// Each kind keeps its own rest pose: a position shake started while the
// rotation shakes neither sends the holder to the origin nor stops the
// rotation, and both come back to where they rested.
TEST(Shake, APositionShakeDuringARotationShakeLeavesBothToRest) {
    engine::Runtime rt({});
    engine::GameObject& cam = rt.CreateObject("Camera");
    // Neither rest value is zero, so coming back to rest can be told from being reset to the
    // origin.
    const engine::Vec3 restAt{1, 2, -10};
    const engine::Vec3 restAngles{0, 0, 5};
    cam.transform().SetLocalPosition(restAt);
    cam.transform().SetLocalEulerAngles(restAngles);
    auto& shaker = rt.CreateObject("Shaker").AddComponent<dw::CameraShaker>();
    shaker.tr = cam.ref();
    auto& tweens = engine::TweenManager::Of(rt);

    shaker.ShakeRotation(1, 20, 40, 90);
    rt.RunSeconds(0.3);
    ASSERT_NE(cam.transform().localEulerAngles(), restAngles);
    shaker.ShakePosition(0.4f, 0.3f, 30, 90);
    EXPECT_EQ(tweens.activeCount(), 2u) << "the rotation shake runs on";
    rt.RunSeconds(0.2);
    EXPECT_NE(cam.transform().localPosition(), restAt);
    EXPECT_NE(cam.transform().localPosition(), engine::Vec3::zero());

    // A second position shake restarts from the position's rest pose.
    shaker.ShakePosition(0.3f, 0.3f, 30, 90);
    // The second position shake starts halfway through the first, while the camera is off its rest
    // place; taking that place as the new rest would leave it displaced. The run reaches 1.3 s,
    // past the end of the 1 s rotation shake too.
    rt.RunSeconds(0.8);
    EXPECT_EQ(cam.transform().localPosition(), restAt);
    EXPECT_EQ(cam.transform().localEulerAngles(), restAngles);
    EXPECT_FALSE(tweens.IsTweening(cam.transform()));
}
