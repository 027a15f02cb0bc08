/*
 * Writes small pictures as PNG files, reads them back and checks that bad input ends in an error
 * log and a failed result instead of a crash. The last test makes its own bad file: it writes a
 * valid picture, changes the size in the header bytes and repairs the checksum with Crc, so that
 * the reader meets the size and not a checksum error.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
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
        // Red and alpha differ from pixel to pixel (pixel 5 is 200, 7, 200, 250), so swapped or
        // shifted pixels would show.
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
    // A 2 x 2 picture needs 16 bytes of RGBA, so 4 are too few.
    const std::vector<std::uint8_t> tooShort(4);
    EXPECT_FALSE(PngImage::Write(dir.path() / "short.png", 2, 2, tooShort));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 4);
}

// The standard PNG chunk checksum (CRC-32, reflected 0xEDB88320).
std::uint32_t Crc(const std::uint8_t* data, std::size_t size) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit) {
            // 0 - (crc & 1) is all ones when the low bit is set and zero otherwise, so the
            // polynomial is applied or left out without a branch.
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

TEST(PngImage, AHeaderClaimingTooManyPixelsIsRefusedBeforeDecoding) {
    // A real 1 x 1 picture whose header is rewritten to claim 30000 x 30000
    // pixels (3.4 GB of RGBA), with a valid header checksum.
    platform::test::TempDir dir;
    const auto path = dir.path() / "huge.png";
    const std::vector<std::uint8_t> pixel{1, 2, 3, 4};
    ASSERT_TRUE(PngImage::Write(path, 1, 1, pixel));
    std::vector<std::uint8_t> bytes;
    {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // 33 is the signature (8) and the whole header chunk (4 + 4 + 13 + 4); the last byte patched
    // below is at index 32.
    ASSERT_GT(bytes.size(), 33u);
    // Signature (8), length (4), "IHDR" (4), then width and height.
    constexpr std::size_t kIhdr = 12;
    // PNG stores numbers with the high byte first: 30000 becomes 00 00 75 30 in hex.
    for (std::size_t at : {kIhdr + 4, kIhdr + 8}) {
        const std::uint32_t v = 30000;
        bytes[at] = static_cast<std::uint8_t>(v >> 24);
        bytes[at + 1] = static_cast<std::uint8_t>(v >> 16);
        bytes[at + 2] = static_cast<std::uint8_t>(v >> 8);
        bytes[at + 3] = static_cast<std::uint8_t>(v);
    }
    // The checksum covers the chunk's type (4 bytes) and data (13) but not its length, and is
    // stored right behind them, at kIhdr + 17.
    const std::uint32_t crc = Crc(bytes.data() + kIhdr, 4 + 13);
    for (int i = 0; i < 4; ++i) {
        bytes[kIhdr + 17 + static_cast<std::size_t>(i)] =
            static_cast<std::uint8_t>(crc >> (24 - 8 * i));
    }
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));

    engine::LogCapture log;
    EXPECT_FALSE(PngImage::Read(path).has_value());
    EXPECT_TRUE(log.Contains("30000 x 30000 pixels is too large"));
}

}  // namespace
