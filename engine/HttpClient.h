#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/EngineSystem.h"

namespace engine {

// The result of one GET: either a transport error (no answer could be read:
// refused, reset, TLS failure, timeout, a body over the size cap) or the
// server's numeric status and its body.
struct HttpResponse {
    std::string error;  // empty when an answer was read
    int status = 0;     // the numeric status code of the answer
    std::string body;
};

// One GET in flight. `done` turns true on the main thread, when the queue
// hands the finished transfer over; only then is `response` filled.
// Dropping every handle (or calling Cancel) tells the transport to stop.
class HttpRequest {
public:
    bool done() const { return done_; }
    const HttpResponse& response() const { return response_; }
    void Cancel() { cancelled_.store(true); }
    bool cancelled() const { return cancelled_.load(); }

    // Called by the transport on the main thread.
    void Complete(HttpResponse response) {
        response_ = std::move(response);
        done_ = true;
    }

private:
    HttpResponse response_;
    bool done_ = false;
    std::atomic<bool> cancelled_{false};
};

// The HTTP client, installed on the runtime as a system by the app; the
// platform layer provides it. Get returns at once; the transfer runs off
// the main thread and completes through the runtime's main-thread queue.
class HttpClient : public EngineSystem {
public:
    virtual std::shared_ptr<HttpRequest> Get(std::string_view url) = 0;
    // Transfers asked for whose end has not reached the main thread yet.
    virtual std::size_t inFlight() const = 0;
};

}  // namespace engine
