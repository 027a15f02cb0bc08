/*
 * Moves RGBA pictures in and out of PNG, as files or as bytes in memory, through libpng's
 * simplified API. The two readers take the same steps: read the header, check the size against a
 * cap, choose the format, reserve the pixels, decode. The two writers first check that the
 * dimensions are positive and the buffer is large enough. Failures are logged and returned as
 * nullopt or false.
 */
#include "platform/PngImage.h"

#include <cstring>
#include <string>

#include <png.h>

#include "engine/ImageCodec.h"
#include "engine/Log.h"

namespace platform {

std::optional<PngImage> PngImage::Read(const std::filesystem::path& path) {
    png_image image;
    // libpng expects a zeroed struct with its version set before the first call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        engine::Log::Error("png", "cannot read " + path.string() + ": " + image.message);
        return std::nullopt;
    }
    // The header's size is checked before anything is reserved: a small
    // file may claim billions of pixels.
    if (static_cast<std::uint64_t>(image.width) * image.height > kMaxPixels) {
        engine::Log::Error("png", "cannot read " + path.string() + ": " +
                                      std::to_string(image.width) + " x " +
                                      std::to_string(image.height) + " pixels is too large");
        // A successful begin leaves libpng's read state attached to the struct; leaving before the
        // finish call must release it.
        png_image_free(&image);
        return std::nullopt;
    }
    // Chosen before the buffer is sized, since PNG_IMAGE_SIZE depends on it. libpng converts grey,
    // palette and 16-bit pictures to this layout while decoding.
    image.format = PNG_FORMAT_RGBA;
    PngImage out;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.rgba.resize(PNG_IMAGE_SIZE(image));
    // No background is needed because the alpha channel is kept; a row stride of 0 means tightly
    // packed rows from the top.
    if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) {
        engine::Log::Error("png", "cannot decode " + path.string() + ": " + image.message);
        png_image_free(&image);
        return std::nullopt;
    }
    return out;
}

bool PngImage::Write(const std::filesystem::path& path, int width, int height,
                     std::span<const std::uint8_t> rgba) {
    // The signs are tested first, as a negative number would turn huge in the cast. A 2 x 3
    // picture needs 24 bytes; a longer buffer is accepted and its tail ignored.
    if (width <= 0 || height <= 0 ||
        rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        engine::Log::Error("png", "no picture to write to " + path.string());
        return false;
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr)) {
        engine::Log::Error("png", "cannot write " + path.string() + ": " + image.message);
        return false;
    }
    return true;
}

}  // namespace platform

namespace engine {

std::optional<RgbaImage> DecodePng(std::span<const std::uint8_t> bytes, std::size_t maxPixels) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    // Empty input stops here without reaching libpng.
    if (bytes.empty() || !png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        Log::Error("png", std::string("cannot read picture bytes: ") + image.message);
        return std::nullopt;
    }
    // Multiplied as size_t and compared with the caller's cap before the pixel buffer is reserved.
    const auto pixels = static_cast<std::size_t>(image.width) * image.height;
    if (image.width == 0 || image.height == 0 || pixels > maxPixels) {
        Log::Error("png", "picture of " + std::to_string(image.width) + " x " +
                              std::to_string(image.height) + " is over the pixel cap");
        png_image_free(&image);
        return std::nullopt;
    }
    image.format = PNG_FORMAT_RGBA;
    RgbaImage out;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) {
        Log::Error("png", std::string("cannot decode picture bytes: ") + image.message);
        png_image_free(&image);
        return std::nullopt;
    }
    return out;
}

std::optional<std::vector<std::uint8_t>> EncodePng(const RgbaImage& picture) {
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.rgba.size() < static_cast<std::size_t>(picture.width) *
                                  static_cast<std::size_t>(picture.height) * 4) {
        Log::Error("png", "no picture to encode");
        return std::nullopt;
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.width);
    image.height = static_cast<png_uint_32>(picture.height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With no buffer given, this call just works out the size; the second call below does the
    // writing.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, picture.rgba.data(), 0, nullptr)) {
        Log::Error("png", std::string("cannot encode picture: ") + image.message);
        return std::nullopt;
    }
    std::vector<std::uint8_t> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, picture.rgba.data(), 0, nullptr)) {
        Log::Error("png", std::string("cannot encode picture: ") + image.message);
        return std::nullopt;
    }
    // The second call sets size to the bytes it really wrote, so the vector ends with the PNG
    // data.
    out.resize(size);
    return out;
}

}  // namespace engine
