/*
 * Checks a texture painted pixel by pixel on the CPU and how an image draws it. The first test
 * covers bounds and memory order, the second the version number that tells the drawing side about
 * new pixels. The last one gives a texture to an image in a scene and reads the resulting draw
 * list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/Texture2D.h"
#include "tests/engine/UiTestScene.h"

namespace {

using engine::Color32;
using engine::DrawItem;
using engine::Texture2D;

TEST(Texture2D, PixelsStartClearAndOnlyPixelsInsideArePainted) {
    Texture2D texture(3, 2, engine::FilterMode::Point);
    EXPECT_EQ(texture.pixels().size(), 6u);
    for (const Color32 p : texture.pixels()) {
        EXPECT_EQ(p, Color32{});
    }
    const Color32 red{255, 0, 0, 255};
    texture.SetPixel(2, 1, red);
    // One step past each of the four edges.
    for (const auto& [x, y] :
         {std::pair{-1, 0}, std::pair{3, 0}, std::pair{0, 2}, std::pair{0, -1}}) {
        texture.SetPixel(x, y, red);
        EXPECT_EQ(texture.GetPixel(x, y), Color32{}) << "outside reads as clear";
    }
    EXPECT_EQ(texture.GetPixel(2, 1), red);
    // Index 5 is row 1 times a width of 3, plus column 2.
    EXPECT_EQ(texture.pixels()[5], red) << "row-major from row 0";
    // Catches a write that spills into a neighbour: without a bounds check, (3, 0) would land on
    // index 3, which is the pixel (0, 1).
    EXPECT_EQ(std::count(texture.pixels().begin(), texture.pixels().end(), red), 1);
}

TEST(Texture2D, ApplyHandsANewVersionToTheWindowAndEveryTextureHasItsOwnId) {
    Texture2D a(1, 1);
    Texture2D b(1, 1);
    EXPECT_NE(a.id(), b.id());
    const auto before = a.version();
    a.SetPixel(0, 0, {1, 2, 3, 4});
    EXPECT_EQ(a.version(), before) << "a write alone is not handed over";
    a.Apply();
    // Painting can take many writes, and only Apply raises the version, so a half-painted picture
    // is not announced.
    EXPECT_GT(a.version(), before);
    // Half of 255 is 127.5, which is rounded up to 128.
    EXPECT_EQ(Color32::From({1, 0.5f, 0, 1}), (Color32{255, 128, 0, 255}));
}

TEST(Texture2D, AnImageWithATextureDrawsItInPlaceOfItsSprite) {
    uitest::UiScene s;
    auto& canvas = s.AddCanvas("Canvas", "UI");
    engine::Image& image = s.AddImage(canvas.transform(), "map", {0, 0}, {200, 100});
    image.SetSprite("Box");
    auto texture = std::make_shared<Texture2D>(4, 2, engine::FilterMode::Point);
    image.SetTexture(texture);
    image.transform().SetLocalScale({1, -1, 1});
    engine::DrawList list;
    s.graphics.BuildDrawList(list);
    const DrawItem* drawn = nullptr;
    for (const DrawItem& item : list.items()) {
        // Items are matched by the object they came from, so the check does not depend on the
        // order of the list.
        if (item.source == &image.gameObject()) {
            ASSERT_EQ(drawn, nullptr) << "one item only";
            drawn = &item;
        }
    }
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->kind, DrawItem::Kind::Texture);
    EXPECT_EQ(drawn->texture, texture.get());
    EXPECT_FLOAT_EQ(drawn->size.x, 200);
    // The flip comes from the local scale of -1 in y and reaches the draw item as a negative
    // height, 100 x -1.
    EXPECT_FLOAT_EQ(drawn->size.y, -100) << "a flipped image draws the texture upside down";

    // The sprite name set earlier is still held while a texture is shown, so clearing the texture
    // is enough to bring its look back.
    image.SetTexture(nullptr);
    s.graphics.BuildDrawList(list);
    for (const DrawItem& item : list.items()) {
        if (item.source == &image.gameObject()) {
            EXPECT_EQ(item.kind, DrawItem::Kind::Shape) << "back to the sprite's look";
        }
    }
}

}  // namespace
