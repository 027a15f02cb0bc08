/*
 * Shows an image from the cache or downloads it through the base class. Both ways set
 * targetTexture before the callback runs. On a cache hit the callback runs inside render, before
 * it returns.
 */
#include "game/services/Quellan/Http/TextureLoader.h"

#include "game/services/Quellan/Logger.h"

namespace dw::Quellan::Http {

void TextureLoader::render(std::string address, std::function<void(bool)> callback) {
    onTextureResponse = std::move(callback);
    imageUrl = std::move(address);
    if (imageTool.isCacheExist(imageUrl)) {
        if (auto cached = imageTool.loadTextureFromCache(imageUrl)) {
            Show(std::move(*cached));
            // The base version is named explicitly to skip the override, which would set the
            // picture again and check the cache.
            HttpsClient::onTextureResponseSuccess(*targetTexture);
            return;
        }
        Logger::error("Load Cache texture from local is FAIL. Try to download via https : " +
                      imageUrl);
    }
    sendTextureRequestCoroutine(imageUrl);
}

void TextureLoader::onTextureResponseSuccess(const engine::RgbaImage& image) {
    Show(image);
    if (!imageTool.isCacheExist(imageUrl)) {
        imageTool.saveTexture(imageUrl, image);
    }
    HttpsClient::onTextureResponseSuccess(image);
}

void TextureLoader::Show(engine::RgbaImage image) {
    targetTexture = std::move(image);
}

}  // namespace dw::Quellan::Http
