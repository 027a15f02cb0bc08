/*
 * Checks how sprite names become drawn shapes through the table of looks: a missing name, a name
 * added later, an image with no sprite, and the game's own table. The first three build a small
 * scene, ask the graphics for a draw list and inspect its items. The last one queries the table
 * directly.
 */
#include <gtest/gtest.h>

#include "content/PlaceholderLooks.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/SpriteLooks.h"
#include "tests/engine/UiTestScene.h"

namespace {

using engine::DrawItem;
using engine::DrawList;
using engine::LogLevel;
using engine::LookShape;
using uitest::UiScene;

TEST(SpriteLooks, AnUnknownSpriteDrawsTheDefaultAndIsLoggedOnce) {
    UiScene s;
    s.AddCamera();
    // One letter away from the name used below, which shows that names must match exactly.
    s.graphics.looks().Add("Soil", {LookShape::Rect, {0.5f, 0.3f, 0.1f, 1}, "", {1, 1}});
    engine::LogCapture log;
    s.AddSprite("a", {0, 0, 0}, "Soill");
    s.AddSprite("b", {1, 0, 0}, "Soill");
    auto& canvas = s.AddCanvas("Canvas", "UI");
    s.AddImage(canvas.transform(), "icon", {0, 0}, {50, 50}).SetSprite("Soill");
    DrawList list;
    for (int frame = 0; frame < 3; ++frame) {
        s.graphics.BuildDrawList(list);
    }
    // Three objects ask for the missing name over three frames, yet there is one warning: it is
    // given per name, not per use or per frame.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("Soill"));
    const engine::Look& fallback = engine::SpriteLooks::Fallback();
    int drawn = 0;
    for (const DrawItem& item : list.items()) {
        if (item.kind == DrawItem::Kind::Shape) {
            EXPECT_EQ(item.shape, fallback.shape);
            EXPECT_EQ(item.color, fallback.color);
            EXPECT_EQ(list.TextOf(item), "?");
            ++drawn;
        }
    }
    // Three and not nine, because each build starts the list anew instead of adding to the last
    // frame.
    EXPECT_EQ(drawn, 3);
}

TEST(SpriteLooks, ALookAddedLaterReplacesTheDefault) {
    UiScene s;
    s.AddCamera();
    auto& sr = s.AddSprite("ore", {0, 0, 0}, "RubyOre");
    sr.SetColor({1, 1, 1, 0.5f});
    DrawList list;
    // The first build draws the sprite while its name is still unknown, so the second shows that
    // the default is not kept once a look exists.
    s.graphics.BuildDrawList(list);
    s.graphics.looks().Add("RubyOre",
                           {LookShape::RoundedRect, {0.6f, 0.1f, 0.2f, 1}, "Ru", {1, 1}});
    s.graphics.BuildDrawList(list);
    ASSERT_EQ(list.items().size(), 2u);
    const DrawItem& item = list.items()[1];
    EXPECT_EQ(item.shape, LookShape::RoundedRect);
    // The look's colour is multiplied by the sprite's tint, so the alpha is 1 x 0.5 and the other
    // channels stay as they were.
    EXPECT_EQ(item.color, (engine::Color{0.6f, 0.1f, 0.2f, 0.5f}));
    EXPECT_EQ(list.TextOf(item), "Ru");
}

TEST(SpriteLooks, AnImageWithoutASpriteIsAPlainRectangleOfItsColour) {
    UiScene s;
    auto& canvas = s.AddCanvas("Canvas", "UI");
    auto& panel = s.AddImage(canvas.transform(), "fade", {0, 0}, {1242, 2208});
    panel.SetColor({0, 0, 0, 0.25f});
    engine::LogCapture log;
    DrawList list;
    s.graphics.BuildDrawList(list);
    ASSERT_EQ(list.items().size(), 1u);
    EXPECT_EQ(list.items()[0].shape, LookShape::Rect);
    EXPECT_EQ(list.items()[0].color, (engine::Color{0, 0, 0, 0.25f}));
    // Having no sprite is a normal state and not a missing name, so nothing may be logged.
    EXPECT_EQ(log.lines().size(), 0u);
}

TEST(SpriteLooks, TheGamesTableCoversItsUnitsAndWidgets) {
    engine::SpriteLooks looks;
    dw::AddPlaceholderLooks(looks);
    for (const char* name : {"Soil", "RubyOre", "Mummy", "La", "Gold", "GoldKey", "HeroHead",
                             "Button", "Panel", "JoyStick", "Pyramid"}) {
        // Find returns null for an unknown name instead of the default look, which is what lets
        // this test notice a missing entry.
        const engine::Look* look = looks.Find(name);
        ASSERT_NE(look, nullptr) << name;
        EXPECT_GT(look->size.x, 0) << name;
        EXPECT_GT(look->size.y, 0) << name;
    }
}

}  // namespace
