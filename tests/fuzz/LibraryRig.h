#pragma once

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "content/QuellanDriver.h"
#include "content/scenes/QuellanParts.h"
#include "engine/DeviceLocale.h"
#include "engine/HttpClient.h"
#include "engine/ImageCodec.h"
#include "engine/PersistentDataPath.h"
#include "engine/Runtime.h"
#include "engine/ScriptDriver.h"
#include "game/services/Quellan/Config.h"
#include "game/services/Quellan/CrossPromotion.h"
#include "game/services/Quellan/Http/QuellanHttpConfig.h"
#include "game/services/Quellan/PromotionData.h"
#include "game/services/Quellan/UUIDLoader.h"
#include "game/services/Quellan/View/NavigationView.h"
#include "game/services/Quellan/View/SlideView.h"

namespace fuzz {

// What the library server answers, by the path asked for. The fuzzed reply
// goes to one route; the others answer as a working server would.
struct Replies {
    std::string access = "{}";
    std::string privacy = R"({"version":2,"privacyPolicy":"We keep your install id only."})";
};

// Answers every GET on the next frame through the main-thread queue, as the
// real transport does, without a socket.
class ReplyHttpClient final : public engine::HttpClient {
public:
    ReplyHttpClient(engine::MainThreadQueue& queue, Replies replies)
        : queue_(queue), replies_(std::move(replies)) {}

    std::shared_ptr<engine::HttpRequest> Get(std::string_view url) override {
        auto request = std::make_shared<engine::HttpRequest>();
        ++inFlight_;
        queue_.Post([this, request, answer = AnswerFor(url)]() mutable {
            --inFlight_;
            request->Complete(std::move(answer));
        });
        return request;
    }
    std::size_t inFlight() const override { return inFlight_; }

private:
    engine::HttpResponse AnswerFor(std::string_view url) const {
        const std::string_view path = url.substr(0, url.find('?'));
        if (path.find("/v3/privacyPolicy") != std::string_view::npos) {
            return {.status = 200, .body = replies_.privacy};
        }
        if (path.find("/v3/l/") != std::string_view::npos && path.ends_with("/a")) {
            return {.status = 200, .body = replies_.access};
        }
        if (path.ends_with(".png")) {
            return {.status = 200, .body = Png()};
        }
        return {.status = 200, .body = "{}"};
    }
    // A 4 x 2 picture of one colour.
    static const std::string& Png() {
        static const std::string bytes = [] {
            const engine::RgbaImage image{4, 2, std::vector<std::uint8_t>(4 * 2 * 4, 200)};
            const auto png = engine::EncodePng(image);
            return png ? std::string(png->begin(), png->end()) : std::string();
        }();
        return bytes;
    }

    engine::MainThreadQueue& queue_;
    Replies replies_;
    std::size_t inFlight_ = 0;
};

// A scratch data folder for the whole fuzzing process, emptied for every
// input so one input's cache never changes the next one's run.
inline const std::filesystem::path& ScratchFolder() {
    static const struct Folder {
        Folder()
            : path(std::filesystem::temp_directory_path() /
                   ("dw-fuzz-" + std::to_string(::getpid()))) {}
        ~Folder() {
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
        std::filesystem::path path;
    } folder;
    return folder.path;
}

// The maker library as the boot scene builds it, on a runtime of its own
// with the process-wide library state put back as at a new app run.
class LibraryRig {
public:
    LibraryRig(Replies replies, std::string_view region, bool keepFiles) : runtime_({}) {
        using namespace dw::Quellan;
        Config::GAME_ID = 1;
        Config::APP_VERSION = "1.4.0";
        Http::QuellanHttpConfig::HOST = "https://library.invalid";
        UUIDLoader::uuid.clear();
        UUIDLoader::isTrackingEnabled = false;
        UUIDLoader::advertisingId.clear();
        CrossPromotion::hasAgreed = true;
        PromotionData::Clear();
        View::SlideView::instanceNum = 0;
        View::NavigationView::instanceNum = 0;
        runtime_.AddSystem(
            std::make_unique<ReplyHttpClient>(runtime_.mainThreadQueue(), std::move(replies)));
        engine::DeviceLocale::Of(runtime_).region = std::string(region);
        if (keepFiles) {
            std::error_code ec;
            std::filesystem::remove_all(ScratchFolder(), ec);
            std::filesystem::create_directories(ScratchFolder(), ec);
            engine::PersistentDataPath::Of(runtime_).path = ScratchFolder();
        }
    }

    engine::Runtime& runtime() { return runtime_; }

    // Builds the library; its start sequence runs from the first frame.
    void Build() { dw::scenes::AddQuellanLibrary(runtime_); }

    void RunFrames(int frames) { runtime_.RunFrames(frames); }

    // The driver's dump of the library's sections, written as the driver
    // writes its file.
    void Dump() {
        engine::ScriptDriver driver(runtime_);
        dw::InstallQuellanDriver(runtime_, driver);
        (void)driver.Dump().dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    }

private:
    engine::Runtime runtime_;
};

}  // namespace fuzz
