#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/ImageCodec.h"
#include "game/services/Quellan/Http/HttpsClient.h"
#include "game/services/Quellan/ImageTool.h"

namespace dw::Quellan::Http {

// Gets one promotion image to its view: from the cache when the file is
// there, else downloaded (and then saved); the callback hears the result.
// One address at a time per loader.
class TextureLoader : public HttpsClient {
public:
    // The picture shown (the view puts it on screen).
    std::optional<engine::RgbaImage> targetTexture;
    ImageTool imageTool;
    std::string imageUrl;

    void render(std::string address, std::function<void(bool)> callback);

protected:
    void onTextureResponseSuccess(const engine::RgbaImage& image) override;

private:
    void Show(engine::RgbaImage image);
};

}  // namespace dw::Quellan::Http
