#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "engine/Log.h"
#include "platform/PngImage.h"
#include "tests/platform/TempDir.h"

namespace {

using platform::PngImage;

TEST(PngImage, WritesAndReadsBackEveryPixel) {
    platform::test::TempDir dir;
    std::vector<std::uint8_t> rgba;
    for (int i = 0; i < 3 * 2; ++i) {
        rgba.insert(rgba.end(), {static_cast<std::uint8_t>(i * 40), 7, 200,
                                 static_cast<std::uint8_t>(255 - i)});
    }
    const auto path = dir.path() / "shot.png";
    ASSERT_TRUE(PngImage::Write(path, 3, 2, rgba));
    const auto back = PngImage::Read(path);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->width, 3);
    EXPECT_EQ(back->height, 2);
    EXPECT_EQ(back->rgba, rgba);
}

TEST(PngImage, BadFilesAndPicturesAreLoggedNotFatal) {
    platform::test::TempDir dir;
    engine::LogCapture log;
    EXPECT_FALSE(PngImage::Read(dir.path() / "missing.png").has_value());
    const auto junk = dir.path() / "junk.png";
    std::ofstream(junk) << "not a picture";
    EXPECT_FALSE(PngImage::Read(junk).has_value());
    EXPECT_FALSE(PngImage::Write(dir.path() / "empty.png", 0, 0, {}));
    const std::vector<std::uint8_t> tooShort(4);
    EXPECT_FALSE(PngImage::Write(dir.path() / "short.png", 2, 2, tooShort));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 4);
}

}  // namespace
