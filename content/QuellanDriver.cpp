/*
 * Gives the headless script driver one wait command and three JSON dump sections for the promotion
 * library. The wait command drives the runtime frame by frame until transfers and queued
 * main-thread work have settled. The dump sections then read the library's static state, its live
 * controller and the scene objects found by name, without changing them. A script would normally
 * wait first and dump second, since a dump describes only the moment it is taken. Missing objects
 * show up as null, -1, -2, empty arrays or absent keys, so a dump also works before the library
 * has started.
 */
#include "content/QuellanDriver.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/AdvertisingIdPlugin.h"
#include "engine/GameObject.h"
#include "engine/HttpClient.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/ScriptDriver.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "game/services/Quellan/CrossPromotion.h"
#include "game/services/Quellan/ImageTool.h"
#include "game/services/Quellan/Interstitial.h"
#include "game/services/Quellan/PromotionData.h"
#include "game/services/Quellan/SessionLifeCycle.h"
#include "game/services/Quellan/UUIDLoader.h"
#include "game/services/Quellan/View/CenterOnChild.h"
#include "game/services/Quellan/View/ForceUpdate.h"
#include "game/services/Quellan/View/ImageView.h"
#include "game/services/Quellan/View/NavigationView.h"
#include "game/services/Quellan/View/PrivacyPopup.h"
#include "game/services/Quellan/View/ScrollSnapper.h"
#include "game/services/Quellan/View/SlideView.h"
#include "game/services/Quellan/View/TurnOnOffWindow.h"

namespace dw {

namespace {

using namespace dw::Quellan;

// Lists the cache folder's regular files as sorted paths relative to that folder, with forward
// slashes on every platform. An empty or missing folder gives an empty array, not an error.
nlohmann::json CacheFiles() {
    nlohmann::json files = nlohmann::json::array();
    const std::filesystem::path folder = ImageTool::CacheFolder();
    std::error_code ec;
    if (folder.empty() || !std::filesystem::is_directory(folder, ec)) {
        return files;
    }
    // The error_code overloads keep file system errors from throwing. A failed open or increment
    // ends the walk and keeps the names gathered so far.
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file(ec)) {
            files.push_back(std::filesystem::relative(it->path(), folder, ec).generic_string());
        }
    }
    // Directory iteration has no guaranteed order, so sorting makes two dumps of the same folder
    // comparable.
    std::sort(files.begin(), files.end());
    return files;
}

// Takes the hierarchy's state, so a view under an inactive parent does not count as shown. The
// popup and type flags below read activeSelf instead, which is the object's own switch.
bool Shown(const engine::GameObject* o) {
    return o != nullptr && o->activeInHierarchy();
}

// The whole section is JSON null when there is no controller or it has no popup. That tells an
// absent popup apart from one that exists but is inactive, which still reports all its fields.
nlohmann::json PrivacyState() {
    const CrossPromotion* controller = CrossPromotion::instance.Get();
    const View::PrivacyPopup* popup = controller ? controller->privacyPopup.Get() : nullptr;
    if (popup == nullptr) {
        return nullptr;
    }
    nlohmann::json out;
    out["active"] = popup->gameObject().activeSelf();
    out["showing"] = popup->isShowing();
    out["checking"] = popup->isChecking();
    out["version"] = popup->privacyPolicyVersion;
    out["text"] = popup->descriptionText ? popup->descriptionText->text() : "";
    out["hasAgreed"] = CrossPromotion::hasAgreed;
    out["isEURegion"] = CrossPromotion::IsEURegion();
    out["thirdParties"] = popup->thirdParties && popup->thirdParties->activeSelf();
    const View::TurnOnOffWindow* window = popup->turnOnOffWindow.Get();
    // Both branches must have the same type for the conditional to compile, hence the explicit
    // json(nullptr). Null here means the popup has no tracking window.
    out["trackingWindow"] =
        window == nullptr ? nlohmann::json(nullptr)
                          : nlohmann::json{{"waiting", window->isWaiting()},
                                           {"index", window->index},
                                           {"title", window->title ? window->title->text() : ""},
                                           {"instruction",
                                            window->instruction ? window->instruction->text() : ""},
                                           {"scale", window->transform().localScale().x}};
    out["advertisingId"] = UUIDLoader::advertisingId;
    out["trackingEnabled"] = UUIDLoader::isTrackingEnabled;
    return out;
}

// Builds the fields that image, slide and dot views share. The caller passes the address because
// it reads it from the concrete view type; dots pass an empty one. A view without an image reports
// no picture and alpha 0.
nlohmann::json ViewState(const View::View& view, const std::string& address) {
    const engine::Image* image = view.render.Get();
    return {{"name", view.gameObject().name},
            {"active", Shown(&view.gameObject())},
            {"left", view.hasLeft()},
            {"address", address},
            {"hasPicture", image != nullptr && image->texture() != nullptr},
            {"alpha", image != nullptr ? image->color().a : 0.0f},
            {"x", view.transform().localPosition().x}};
}

// Looks the objects up by name on each call, so renaming one in the scene silently empties its
// part of the dump. The image list holds at most one entry, while slides and dots follow the child
// order of their parents.
nlohmann::json PromotionScreenState(engine::Runtime& runtime) {
    nlohmann::json out;
    const engine::GameObject* image = runtime.Find("TypeImage");
    const engine::GameObject* slide = runtime.Find("TypeSlide");
    out["typeImage"] = image != nullptr && image->activeSelf();
    out["typeSlide"] = slide != nullptr && slide->activeSelf();
    nlohmann::json views = nlohmann::json::array();
    if (const engine::GameObject* o = runtime.Find("PromotionImage")) {
        if (const auto* v = o->GetComponent<View::ImageView>()) {
            views.push_back(ViewState(*v, v->shownAddress()));
        }
    }
    out["image"] = std::move(views);
    nlohmann::json slides = nlohmann::json::array();
    nlohmann::json dots = nlohmann::json::array();
    if (const engine::GameObject* content = runtime.Find("Content")) {
        for (const engine::Transform* child : content->transform().children()) {
            // Children without a slide component are skipped, so a position in the array can
            // differ from the child position; the index field carries the view's own number.
            if (const auto* v = child->gameObject().GetComponent<View::SlideView>()) {
                nlohmann::json entry = ViewState(*v, v->shownAddress());
                entry["index"] = v->index;
                slides.push_back(std::move(entry));
            }
        }
        if (const auto* rect = content->GetComponent<engine::RectTransform>()) {
            out["contentWidth"] = rect->sizeDelta.x;
            out["contentX"] = rect->anchoredPosition().x;
        }
    }
    if (const engine::GameObject* row = runtime.Find("Navigation")) {
        for (const engine::Transform* child : row->transform().children()) {
            if (const auto* v = child->gameObject().GetComponent<View::NavigationView>()) {
                nlohmann::json entry = ViewState(*v, "");
                entry["index"] = v->index;
                dots.push_back(std::move(entry));
            }
        }
    }
    // The carousel's centred slide (its index, -1 before the first search)
    // and where the snap takes the content.
    if (const auto* center = slide ? slide->GetComponent<View::CenterOnChild>() : nullptr) {
        // This key and the snap keys are left out when the slide object or its component is
        // missing, so readers must not expect them in every dump.
        out["centerIndex"] = center->lastIndex;
    }
    if (const auto* snapper = slide ? slide->GetComponent<View::ScrollSnapper>() : nullptr) {
        out["snapTarget"] = snapper->targetIndex;
        out["snapping"] = snapper->isSnapEnable;
    }
    out["slides"] = std::move(slides);
    out["dots"] = std::move(dots);
    const CrossPromotion* controller = CrossPromotion::instance.Get();
    const View::ForceUpdate* update = controller ? controller->forceUpdatePopup.Get() : nullptr;
    out["forceUpdate"] = update != nullptr && update->gameObject().activeSelf();
    return out;
}

}  // namespace

// The callbacks keep a reference to the runtime, so it must outlive any use of them by the driver.
void InstallQuellanDriver(engine::Runtime& runtime, engine::ScriptDriver& driver) {
    driver.AddCommand(
        "until-network-idle",
        [&runtime](const std::vector<std::string>& a) -> std::optional<std::string> {
            double limit = 20;
            // The comma expression stores the parsed number in limit before testing it. atof gives
            // 0 for text that is not a number, so "abc", "0" and "-3" are all refused with the
            // usage message.
            if (a.size() > 1 || (a.size() == 1 && !(limit = std::atof(a[0].c_str()), limit > 0))) {
                return "until-network-idle takes an optional timeout in seconds";
            }
            const auto* http = runtime.GetSystem<engine::HttpClient>();
            const auto* device = runtime.GetSystem<engine::AdvertisingIdPlugin>();
            // A steady clock keeps the limit unaffected by changes to the system time.
            const auto deadline =
                std::chrono::steady_clock::now() + std::chrono::duration<double>(limit);
            // A system that is not installed counts as idle. Queued main-thread work counts as
            // busy, because a finished transfer may still have a callback waiting there.
            auto busy = [&] {
                return (http != nullptr && http->inFlight() > 0) ||
                       (device != nullptr && device->inFlight() > 0) ||
                       runtime.mainThreadQueue().pending() > 0;
            };
            // Transfers run in real time; frames run until none is left for
            // a few frames in a row, so a reply whose routine starts the next
            // request on its next frame does not end the wait between them.
            constexpr int kQuietFrames = 4;
            // Even with nothing running, four frames pass before success. If the third frame is
            // busy, quiet goes 1, 2, 0 and four more idle frames are needed.
            for (int quiet = 0; quiet < kQuietFrames;) {
                if (std::chrono::steady_clock::now() > deadline) {
                    return "transfers still running after " + std::to_string(limit) + " s";
                }
                // Sampled before the tick as well as after it, because the tick itself may finish
                // the last pending work. Such a frame still resets the count.
                const bool wasBusy = busy();
                runtime.Tick(engine::ScriptDriver::kFrameSeconds);
                quiet = wasBusy || busy() ? 0 : quiet + 1;
                std::this_thread::yield();
            }
            return std::nullopt;
        });
    driver.AddDumpSection("privacy", PrivacyState);
    driver.AddDumpSection("promotion", [&runtime] { return PromotionScreenState(runtime); });
    // Enum states are written as integers, with -1 when the session or controller does not exist.
    driver.AddDumpSection("quellan", [] {
        nlohmann::json out;
        out["uuid"] = UUIDLoader::uuid;
        const SessionLifeCycle* session = SessionLifeCycle::instance.Get();
        out["session"] = session ? static_cast<int>(session->state) : -1;
        const CrossPromotion* controller = CrossPromotion::instance.Get();
        out["controller"] = controller ? static_cast<int>(controller->state) : -1;
        const auto& cp = PromotionData::crossPromotionData;
        out["promotion"] = {{"gameId", cp.gameId},
                            {"type", static_cast<int>(cp.type)},
                            {"images", cp.resourceUrl},
                            {"rid", cp.rId}};
        out["badges"] = PromotionData::badgePool.size();
        const Interstitial* pacing =
            controller && controller->interstitial ? controller->interstitial.Get() : nullptr;
        // -2 stands for no controller or no interstitial to read an interval from.
        out["interval"] = pacing ? pacing->interval : -2;
        out["cache"] = CacheFiles();
        return out;
    });
}

}  // namespace dw
