#include "tests/services/Quellan/QuellanTestServer.h"

#include <httplib.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <stdlib.h>
#include <sys/socket.h>

#include <cstdlib>
#include <fstream>
#include <system_error>

#include "engine/ImageCodec.h"

namespace dw::testing {

namespace {

// The tool's output is thrown away, so the exit status is the only sign of failure. A command that
// cannot be started also counts as false.
bool Shell(const std::string& command) {
    return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

// A CA and a server certificate for 127.0.0.1 and localhost signed by it,
// made with the openssl tool (elliptic-curve keys: quick to make).
bool MakeCertificates(const std::filesystem::path& dir) {
    // The quotes keep a directory name with spaces as one word for the shell.
    std::string d = "'";
    d += dir.string();
    d += "'";
    {
        // The inner block closes the stream, so the extension file is fully written before openssl
        // reads it. Clients match the host against subjectAltName, which is why the address stands
        // there and not only in the CN.
        std::ofstream ext(dir / "server.ext");
        ext << "subjectAltName=IP:127.0.0.1,DNS:localhost\n"
               "basicConstraints=CA:FALSE\n"
               "keyUsage=digitalSignature,keyEncipherment\n"
               "extendedKeyUsage=serverAuth\n";
    }
    const std::string ec = " -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes";
    // The order matters: the last command signs the request made by the second with the key made
    // by the first, and && stops at the first failure. With -nodes the keys have no passphrase, so
    // openssl does not stop to ask for one.
    return Shell("openssl req -x509" + ec + " -keyout " + d + "/ca.key -out " + d +
                 "/ca.pem -days 2 -subj '/CN=Dunewarden Test CA'"
                 " -addext 'basicConstraints=critical,CA:TRUE'"
                 " -addext 'keyUsage=critical,keyCertSign,cRLSign'") &&
           Shell("openssl req" + ec + " -keyout " + d + "/server.key -out " + d +
                 "/server.csr -subj '/CN=127.0.0.1'") &&
           Shell("openssl x509 -req -in " + d + "/server.csr -CA " + d + "/ca.pem -CAkey " + d +
                 "/ca.key -CAcreateserial -out " + d + "/server.pem -days 2 -extfile " + d +
                 "/server.ext");
}

// Empty parts are kept, so a doubled or trailing slash changes the count: "7/x/a" gives three
// parts and "7/x/a/" gives four. The parts are views into path and must not outlive it.
std::vector<std::string_view> Segments(std::string_view path) {
    std::vector<std::string_view> out;
    std::size_t at = 0;
    // The test is <= so that a path ending in a slash still yields its last, empty part.
    while (at <= path.size()) {
        const auto next = path.find('/', at);
        out.push_back(path.substr(at, next == std::string_view::npos ? next : next - at));
        if (next == std::string_view::npos) {
            break;
        }
        at = next + 1;
    }
    return out;
}

}  // namespace

struct QuellanTestServer::Impl {
    std::unique_ptr<httplib::SSLServer> server;
};

QuellanTestServer::QuellanTestServer(int port, std::filesystem::path certDir)
    : impl_(std::make_unique<Impl>()), certDir_(std::move(certDir)) {
    // Without a directory from the caller a temporary one is made and marked as owned, and only an
    // owned one is deleted at the end. mkdtemp fills in the X characters in place, so it needs a
    // buffer it can write to.
    if (certDir_.empty()) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "dw-quellan-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            return;
        }
        certDir_ = pattern;
        ownsCertDir_ = true;
    }
    std::error_code ec;
    // This overload does not throw. If the directory cannot be made, making the certificates fails
    // next and the constructor gives up there.
    std::filesystem::create_directories(certDir_, ec);
    if (!MakeCertificates(certDir_)) {
        return;
    }
    caPath_ = certDir_ / "ca.pem";
    impl_->server = std::make_unique<httplib::SSLServer>((certDir_ / "server.pem").c_str(),
                                                         (certDir_ / "server.key").c_str());
    if (!impl_->server->is_valid()) {
        return;
    }
    // Answers go out at once (no wait for the client's acknowledgement of the
    // head before the body); accepted sockets take this from the listener.
    impl_->server->set_socket_options([](socket_t sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    });
    impl_->server->Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
        const Route route = Classify(req.path);
        std::string query;
        // The query is cut from the raw target, so its percent-encoding is recorded exactly as the
        // client sent it.
        if (const auto q = req.target.find('?'); q != std::string::npos) {
            query = req.target.substr(q + 1);
        }
        Answer answer;
        {
            std::lock_guard lock(mutex_);
            records_.push_back({route, req.path, query});
            const auto it = scripted_.find(route);
            // The answer is copied while the lock is held, so a script changed during the delay
            // below does not affect this request. Sleeping happens after the lock is released,
            // which lets other requests and the test's own calls go on.
            answer = it != scripted_.end() ? it->second : DefaultAnswer(route, req.path);
        }
        if (answer.delay.count() > 0) {
            std::this_thread::sleep_for(answer.delay);
        }
        res.status = answer.status;
        if (answer.kind == Answer::Kind::Drop) {
            // The head promises a body that never comes: the provider gives
            // up, and the server closes the connection.
            res.set_content_provider(
                1024, "application/json",
                [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
            return;
        }
        res.set_content(answer.body, answer.contentType);
    });
    // A positive port is taken as it is and fails if it cannot be bound; otherwise the system
    // picks a free one. Both ways end in one number, with -1 for failure.
    const int bound = port > 0 ? (impl_->server->bind_to_port("127.0.0.1", port) ? port : -1)
                               : impl_->server->bind_to_any_port("127.0.0.1");
    if (bound <= 0) {
        return;
    }
    port_ = bound;
    // The port is bound and stored before the thread starts, so host() is right as soon as the
    // constructor returns.
    thread_ = std::thread([this] { impl_->server->listen_after_bind(); });
}

// Stopping comes before joining, as the listening thread does not return until it is told to. The
// directory goes last, once no handler can still be running.
QuellanTestServer::~QuellanTestServer() {
    if (impl_->server) {
        impl_->server->stop();
    }
    if (thread_.joinable()) {
        thread_.join();
    }
    if (ownsCertDir_) {
        std::error_code ec;
        std::filesystem::remove_all(certDir_, ec);
    }
}

std::string QuellanTestServer::host() const {
    return "https://127.0.0.1:" + std::to_string(port_);
}

// The answer stays in force for all later requests on the route, replacing any earlier script,
// until Unscript brings the default back.
void QuellanTestServer::Script(Route route, Answer answer) {
    std::lock_guard lock(mutex_);
    scripted_[route] = std::move(answer);
}

void QuellanTestServer::Unscript(Route route) {
    std::lock_guard lock(mutex_);
    scripted_.erase(route);
}

// A copy is returned, so the caller can go through it without the lock while the server keeps
// adding records.
std::vector<QuellanTestServer::Record> QuellanTestServer::Requests() const {
    std::lock_guard lock(mutex_);
    return records_;
}

std::vector<QuellanTestServer::Record> QuellanTestServer::Requests(Route route) const {
    std::lock_guard lock(mutex_);
    std::vector<Record> out;
    for (const auto& r : records_) {
        if (r.route == route) {
            out.push_back(r);
        }
    }
    return out;
}

// Scripted answers stay in place; only the record of past requests is emptied.
void QuellanTestServer::ClearRequests() {
    std::lock_guard lock(mutex_);
    records_.clear();
}

QuellanTestServer::Route QuellanTestServer::Classify(std::string_view path) {
    if (path.starts_with("/v3/privacyPolicy")) {
        return Route::Privacy;
    }
    if (path.starts_with("/img/")) {
        return Route::Image;
    }
    if (!path.starts_with("/v3/l/")) {
        return Route::Other;
    }
    // Dropping the six characters of "/v3/l/" leaves the game id as the first part:
    // "/v3/l/7/abc/a" becomes 7, abc, a.
    const auto s = Segments(path.substr(6));  // game, ...
    // Install is tested first because its marker is the second part, as in 7/i/android/DE/x, while
    // the other kinds have theirs in the third.
    if (s.size() == 5 && s[1] == "i") {
        return Route::Install;
    }
    // Guards the read of the third part just below.
    if (s.size() < 3) {
        return Route::Other;
    }
    // The number of parts must fit as well as the letter, so a path that is cut short or runs on
    // lands in Other, which answers 404 by default.
    const std::string_view kind = s[2];
    if (kind == "a" && s.size() == 3) {
        return Route::Access;
    }
    if (kind == "r" && s.size() == 3) {
        return Route::Referrer;
    }
    if (kind == "e" && s.size() == 5) {
        return Route::Expose;
    }
    if (kind == "c" && s.size() == 5) {
        return Route::Click;
    }
    if (kind == "p" && s.size() == 4) {
        return Route::Purchase;
    }
    if (kind == "ad" && s.size() == 4) {
        return Route::Ad;
    }
    return Route::Other;
}

std::string_view QuellanTestServer::NameOf(Route route) {
    // There is no default branch, so a compiler can warn when a new Route has no name here.
    switch (route) {
        case Route::Install:
            return "install";
        case Route::Access:
            return "access";
        case Route::Referrer:
            return "referrer";
        case Route::Expose:
            return "expose";
        case Route::Click:
            return "click";
        case Route::Purchase:
            return "purchase";
        case Route::Ad:
            return "ad";
        case Route::Privacy:
            return "privacy";
        case Route::Image:
            return "image";
        case Route::Other:
            break;
    }
    return "other";
}

// The image addresses are built from host(), so they lead back to this server and to the Image
// route. The text needs the bound port, which is known by the time a request can ask for it.
std::string QuellanTestServer::DefaultAccessBody() const {
    const std::string h = host();
    return R"({"badgePool":[{"gameId":31,"iconUrl":")" + h +
           R"(/img/badge31.png","storeUrl":"https://store.example/31"}],)"
           R"("cp":{"gameId":42,"type":"image","resourceUrls":[")" +
           h + R"(/img/promo42a.png",")" + h +
           R"(/img/promo42b.png"],"storeUrl":"https://store.example/42","rid":7},)"
           R"("interstitialInterval":60,"extraData":{"event":"none"}})";
}

// Every pixel gets the same opaque colour. The width is widened to size_t before multiplying, so
// the byte count is not computed in int. A failed encoding gives an empty string.
std::string QuellanTestServer::PngBytes(int width, int height) {
    engine::RgbaImage image{
        width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
        image.rgba[i] = 200;
        image.rgba[i + 1] = 120;
        image.rgba[i + 2] = 40;
        image.rgba[i + 3] = 255;
    }
    const auto bytes = engine::EncodePng(image);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

// Runs while the handler holds mutex_, so it takes no lock itself and must not call a method that
// does. The path plays no part: all images get the same 8 by 4 picture, and routes without a case
// of their own get an empty object.
QuellanTestServer::Answer QuellanTestServer::DefaultAnswer(Route route,
                                                           std::string_view path) const {
    (void)path;
    switch (route) {
        case Route::Install:
            return {.body = R"({"uuid":"a1b2c3d4-0000-4000-8000-00000000beef"})"};
        case Route::Access:
            return {.body = DefaultAccessBody()};
        case Route::Privacy:
            return {.body = R"({"version":2,"privacyPolicy":"We keep your install id only."})"};
        case Route::Image:
            return {.body = PngBytes(8, 4), .contentType = "image/png"};
        case Route::Other:
            return {.status = 404, .body = "{}"};
        default:
            return {.body = "{}"};
    }
}

}  // namespace dw::testing
