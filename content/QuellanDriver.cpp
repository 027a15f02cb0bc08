#include "content/QuellanDriver.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/HttpClient.h"
#include "engine/Runtime.h"
#include "engine/ScriptDriver.h"
#include "game/services/Quellan/CrossPromotion.h"
#include "game/services/Quellan/ImageTool.h"
#include "game/services/Quellan/Interstitial.h"
#include "game/services/Quellan/PromotionData.h"
#include "game/services/Quellan/SessionLifeCycle.h"
#include "game/services/Quellan/UUIDLoader.h"

namespace dw {

namespace {

using namespace dw::Quellan;

nlohmann::json CacheFiles() {
    nlohmann::json files = nlohmann::json::array();
    const std::filesystem::path folder = ImageTool::CacheFolder();
    std::error_code ec;
    if (folder.empty() || !std::filesystem::is_directory(folder, ec)) {
        return files;
    }
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file(ec)) {
            files.push_back(std::filesystem::relative(it->path(), folder, ec).generic_string());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

void InstallQuellanDriver(engine::Runtime& runtime, engine::ScriptDriver& driver) {
    driver.AddCommand(
        "until-network-idle",
        [&runtime](const std::vector<std::string>& a) -> std::optional<std::string> {
            double limit = 20;
            if (a.size() > 1 || (a.size() == 1 && !(limit = std::atof(a[0].c_str()), limit > 0))) {
                return "until-network-idle takes an optional timeout in seconds";
            }
            const auto* http = runtime.GetSystem<engine::HttpClient>();
            const auto deadline =
                std::chrono::steady_clock::now() + std::chrono::duration<double>(limit);
            // Transfers run in real time; frames run until none is left.
            while (http != nullptr &&
                   (http->inFlight() > 0 || runtime.mainThreadQueue().pending() > 0)) {
                if (std::chrono::steady_clock::now() > deadline) {
                    return "transfers still running after " + std::to_string(limit) + " s";
                }
                runtime.Tick(engine::ScriptDriver::kFrameSeconds);
                std::this_thread::yield();
            }
            return std::nullopt;
        });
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
        out["interval"] = pacing ? pacing->interval : -2;
        out["cache"] = CacheFiles();
        return out;
    });
}

}  // namespace dw
