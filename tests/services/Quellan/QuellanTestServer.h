#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace dw::testing {

// A local HTTPS stand-in for the library server, on 127.0.0.1 with a CA and
// server certificate made when it starts (the CA file is what the client
// must trust). Every request is recorded (path and raw query); each route
// answers as scripted, or with a sensible default:
//   install   /v3/l/{game}/i/...              {"uuid": "..."}
//   access    /v3/l/{game}/{uuid}/a           the access data (a carousel of
//                                             two images, badges, interval)
//   referrer, expose, click, purchase, ad     {} (not read)
//   privacy   /v3/privacyPolicy//             {"version": 2, "privacyPolicy": "..."}
//   image     /img/{name}                     a small PNG
class QuellanTestServer {
public:
    enum class Route {
        Install,
        Access,
        Referrer,
        Expose,
        Click,
        Purchase,
        Ad,
        Privacy,
        Image,
        Other
    };

    // What a route answers. Kind Drop closes the connection after the head
    // of the answer was sent; Delay waits before answering.
    struct Answer {
        enum class Kind { Normal, Drop } kind = Kind::Normal;
        int status = 200;
        std::string body;
        std::string contentType = "application/json";
        std::chrono::milliseconds delay{0};
    };

    struct Record {
        Route route;
        std::string path;
        std::string query;  // raw, without the "?"; empty when none
    };

    // Starts on `port` (0: any free one); certificates go to `certDir` (a
    // fresh temporary folder when empty). Check ok() afterwards.
    explicit QuellanTestServer(int port = 0, std::filesystem::path certDir = {});
    ~QuellanTestServer();
    QuellanTestServer(const QuellanTestServer&) = delete;
    QuellanTestServer& operator=(const QuellanTestServer&) = delete;

    bool ok() const { return port_ > 0; }
    int port() const { return port_; }
    // "https://127.0.0.1:PORT"
    std::string host() const;
    const std::filesystem::path& caPath() const { return caPath_; }

    // From now on `route` answers with `answer`.
    void Script(Route route, Answer answer);
    // Back to the default answer.
    void Unscript(Route route);
    std::vector<Record> Requests() const;
    std::vector<Record> Requests(Route route) const;
    void ClearRequests();

    static Route Classify(std::string_view path);
    static std::string_view NameOf(Route route);
    // The default access-data reply for this server's host.
    std::string DefaultAccessBody() const;
    // A small valid PNG (w x h of one colour).
    static std::string PngBytes(int width, int height);

private:
    struct Impl;
    Answer DefaultAnswer(Route route, std::string_view path) const;

    std::unique_ptr<Impl> impl_;
    int port_ = 0;
    std::filesystem::path certDir_;
    bool ownsCertDir_ = false;
    std::filesystem::path caPath_;
    mutable std::mutex mutex_;
    std::map<Route, Answer> scripted_;
    std::vector<Record> records_;
    std::thread thread_;
};

}  // namespace dw::testing
