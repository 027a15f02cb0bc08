#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/HttpClient.h"
#include "engine/ImageCodec.h"
#include "engine/Json.h"
#include "engine/Routine.h"

namespace dw::Quellan::Http {

// Base of every requester of the library: runs one GET routine per request
// on this component (a destroyed component's request reports nothing) and
// turns the answer into one of the hooks. Success is decided from the
// numeric status code alone (200, 301, 302); the status line shown in logs
// is made from the code and a fixed reason table, so nothing the server
// writes in a header or reason phrase can turn a failure into a success.
class HttpsClient : public engine::Component {
public:
    // Caps on what a reply may bring: image bytes and decoded pixels.
    static constexpr std::size_t kMaxImageBytes = 4 * 1024 * 1024;
    static constexpr std::size_t kMaxImagePixels = 2048 * 2048;

    std::function<void(bool)> onGETResponse;
    std::function<void(bool)> onTextureResponse;
    std::string url;

    // Stores the address in `url` and starts the GET routine.
    void sendGETRequest(std::string address, bool isResponseJson);
    // Starts the GET routine for what `url` holds now.
    void sendGETRequestAsync(bool isResponseJson);
    // Starts the image routine for the address.
    void sendTextureRequestCoroutine(std::string address);

    // The server's origin followed by the path.
    static std::string resolve(std::string_view path);
    // Appends "/" and the value.
    static void addResource(std::string& address, std::string_view value);
    static void addResource(std::string& address, int value);
    // The text after the last "/", or the whole text without one.
    static std::string resourceIdOf(std::string_view address);

    // The status line of a finished request ("HTTP/1.1 404 Not Found"), or
    // nothing when no answer was read.
    static std::optional<std::string> getStatusCode(const engine::HttpResponse& response);
    static bool isStatus200OK(const engine::HttpResponse& response);
    static bool isStatus301MovedPermanently(const engine::HttpResponse& response);
    static bool isStatus302MovedTemporarily(const engine::HttpResponse& response);
    static bool isRequestError(const engine::HttpResponse& response);
    static bool isSuccess(const engine::HttpResponse& response);
    // "HTTP/1.1 " + code + " " + the reason of the fixed table.
    static std::string StatusLine(int code);

protected:
    virtual void onTextureResponseSuccess(const engine::RgbaImage& image);
    virtual void onTextureResponseFail();
    virtual void onGETResponseSuccess();
    virtual void onGETResponseSuccess(const engine::JsonValue& json);
    virtual void onGETResponseFail();

private:
    engine::Routine GetRoutine(std::string address, bool isResponseJson);
    engine::Routine TextureRoutine(std::string address);
    std::shared_ptr<engine::HttpRequest> StartTransfer(const std::string& address);
};

}  // namespace dw::Quellan::Http
