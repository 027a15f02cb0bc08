/*
 * Runs GET and image requests as coroutines and reduces each outcome to a success or failure hook.
 * A send method starts a routine; the routine starts the transfer, waits until the request is
 * done, then checks in turn for a transport error, the status code and the body. The base hooks
 * pass a plain true or false to the stored callback, and subclasses override them to use the JSON
 * or the image first. The static helpers build addresses and read statuses without touching an
 * instance.
 */
#include "game/services/Quellan/Http/HttpsClient.h"

#include <span>

#include "engine/Runtime.h"
#include "game/services/Quellan/Http/QuellanHttpConfig.h"
#include "game/services/Quellan/Logger.h"

namespace dw::Quellan::Http {

namespace {

// The views point at string literals, so they stay valid after the return. An unknown code gives
// an empty view, which StatusLine takes as no reason.
std::string_view ReasonOf(int code) {
    switch (code) {
        case 200:
            return "OK";
        case 201:
            return "Created";
        case 204:
            return "No Content";
        case 301:
            return "Moved Permanently";
        case 302:
            return "Found";
        case 304:
            return "Not Modified";
        case 400:
            return "Bad Request";
        case 401:
            return "Unauthorized";
        case 403:
            return "Forbidden";
        case 404:
            return "Not Found";
        case 408:
            return "Request Timeout";
        case 429:
            return "Too Many Requests";
        case 500:
            return "Internal Server Error";
        case 502:
            return "Bad Gateway";
        case 503:
            return "Service Unavailable";
        case 504:
            return "Gateway Timeout";
        default:
            return "";
    }
}

}  // namespace

void HttpsClient::sendGETRequest(std::string address, bool isResponseJson) {
    url = std::move(address);
    sendGETRequestAsync(isResponseJson);
}

// The routine takes its address by value, so a later change to url does not affect a request
// already started.
void HttpsClient::sendGETRequestAsync(bool isResponseJson) {
    // The address is taken when the routine starts.
    StartRoutine("sendGETRequestAsync", GetRoutine(url, isResponseJson));
}

void HttpsClient::sendTextureRequestCoroutine(std::string address) {
    StartRoutine("sendTextureRequestCoroutine", TextureRoutine(std::move(address)));
}

// Nothing is inserted between the two parts, so the path has to bring its own leading slash, as
// "/v3" does.
std::string HttpsClient::resolve(std::string_view path) {
    return QuellanHttpConfig::HOST + std::string(path);
}

void HttpsClient::addResource(std::string& address, std::string_view value) {
    address += QuellanHttpConfig::SLASH;
    address += value;
}

void HttpsClient::addResource(std::string& address, int value) {
    addResource(address, std::to_string(value));
}

// For "a/b/icon" the last slash is at 3, so the result is "icon"; a trailing slash gives an empty
// string. A query is not cut off.
std::string HttpsClient::resourceIdOf(std::string_view address) {
    const auto slash = address.rfind('/');
    return std::string(slash == std::string_view::npos ? address : address.substr(slash + 1));
}

// 418 is not in the table, so it gives "HTTP/1.1 418" with no trailing space.
std::string HttpsClient::StatusLine(int code) {
    std::string line = "HTTP/1.1 " + std::to_string(code);
    if (const auto reason = ReasonOf(code); !reason.empty()) {
        line += ' ';
        line += reason;
    }
    return line;
}

std::optional<std::string> HttpsClient::getStatusCode(const engine::HttpResponse& response) {
    if (isRequestError(response)) {
        return std::nullopt;
    }
    return StatusLine(response.status);
}

bool HttpsClient::isStatus200OK(const engine::HttpResponse& response) {
    return !isRequestError(response) && response.status == 200;
}
bool HttpsClient::isStatus301MovedPermanently(const engine::HttpResponse& response) {
    return !isRequestError(response) && response.status == 301;
}
bool HttpsClient::isStatus302MovedTemporarily(const engine::HttpResponse& response) {
    return !isRequestError(response) && response.status == 302;
}
bool HttpsClient::isRequestError(const engine::HttpResponse& response) {
    return !response.error.empty();
}
bool HttpsClient::isSuccess(const engine::HttpResponse& response) {
    return isStatus200OK(response) || isStatus301MovedPermanently(response) ||
           isStatus302MovedTemporarily(response);
}

// A missing client takes the same route as a network error: the routines see a finished request
// with an error text and call the failure hook.
std::shared_ptr<engine::HttpRequest> HttpsClient::StartTransfer(const std::string& address) {
    auto* client = runtime().GetSystem<engine::HttpClient>();
    if (client == nullptr) {
        // No transport installed: the request completes at once as an error.
        auto request = std::make_shared<engine::HttpRequest>();
        request->Complete({.error = "no HTTP client"});
        return request;
    }
    return client->Get(address);
}

engine::Routine HttpsClient::GetRoutine(std::string address, bool isResponseJson) {
    auto request = StartTransfer(address);
    // A named awaiter: the frame keeps the request, the test only looks.
    const engine::WaitUntil finished([r = request.get()] { return r->done(); });
    co_await finished;
    const engine::HttpResponse& response = request->response();
    if (isRequestError(response)) {
        Logger::error("Https GET request FAIL : " + response.error);
        onGETResponseFail();
        co_return;
    }
    if (!isSuccess(response)) {
        Logger::error("Https GET response FAIL " + getStatusCode(response).value_or(""));
        onGETResponseFail();
        co_return;
    }
    if (!isResponseJson) {
        onGETResponseSuccess();
        co_return;
    }
    // A redirect status counts as success above, yet with isResponseJson set its body must still
    // parse as a JSON object; an array or a bare number ends as a failure.
    const auto json = engine::ParseJson(response.body);
    if (!json || !json->IsObject()) {
        Logger::error("Https GET response is not a JSON object");
        onGETResponseFail();
        co_return;
    }
    onGETResponseSuccess(*json);
}

engine::Routine HttpsClient::TextureRoutine(std::string address) {
    auto request = StartTransfer(address);
    // A named awaiter: the frame keeps the request, the test only looks.
    const engine::WaitUntil finished([r = request.get()] { return r->done(); });
    co_await finished;
    const engine::HttpResponse& response = request->response();
    if (isRequestError(response)) {
        Logger::error("Https Texture request FAIL : " + response.error);
        onTextureResponseFail();
        co_await engine::WaitForNextFrame{};
        co_return;
    }
    if (!isSuccess(response)) {
        Logger::error("Https Texture response FAIL " + getStatusCode(response).value_or(""));
        onTextureResponseFail();
        co_return;
    }
    // The size is tested before decoding, so an oversized body costs no decoding work. The limit
    // is 4 * 1024 * 1024 = 4194304 bytes, and a body of exactly that size passes.
    if (response.body.size() > kMaxImageBytes) {
        Logger::error("Https Texture response is over " + std::to_string(kMaxImageBytes) +
                      " bytes");
        onTextureResponseFail();
        co_return;
    }
    // The body holds chars while the decoder takes unsigned bytes; the span views the body without
    // copying it, so the response must outlive the call.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(response.body.data());
    const auto image = engine::DecodePng(std::span<const std::uint8_t>(bytes, response.body.size()),
                                         kMaxImagePixels);
    if (!image) {
        Logger::error("Https Texture response does not decode as an image");
        onTextureResponseFail();
        co_return;
    }
    onTextureResponseSuccess(*image);
}

void HttpsClient::onTextureResponseSuccess(const engine::RgbaImage&) {
    // Calling an empty std::function throws, so the base hooks test the callback first and a
    // request needs no listener.
    if (onTextureResponse) {
        onTextureResponse(true);
    }
}
void HttpsClient::onTextureResponseFail() {
    if (onTextureResponse) {
        onTextureResponse(false);
    }
}
void HttpsClient::onGETResponseSuccess() {
    if (onGETResponse) {
        onGETResponse(true);
    }
}
void HttpsClient::onGETResponseSuccess(const engine::JsonValue&) {
    if (onGETResponse) {
        onGETResponse(true);
    }
}
void HttpsClient::onGETResponseFail() {
    if (onGETResponse) {
        onGETResponse(false);
    }
}

}  // namespace dw::Quellan::Http
