// Wiring only: parse the command line, open the player's store, build the
// runtime with the game's scenes, then run the window or the headless driver.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <span>
#include <sstream>
#include <string>
#include <string_view>

#include "content/Captions.h"
#include "content/GameSetup.h"
#include "content/QuellanDriver.h"
#include "content/QuellanSettings.h"
#include "content/StoreItems.h"
#include "content/scenes/SceneTable.h"
#include "engine/DeviceIdentity.h"
#include "engine/DeviceLocale.h"
#include "engine/Log.h"
#include "engine/PersistentDataPath.h"
#include "engine/Runtime.h"
#include "engine/ScriptDriver.h"
#include "platform/CurlHttpClient.h"
#include "platform/DataDirectory.h"
#include "platform/HostIdentity.h"
#include "platform/LocalAnalyticsSdk.h"
#include "platform/LocalAttributionSdk.h"
#include "platform/LocalSocialSdk.h"
#include "platform/SimulatedAdNetwork.h"
#include "platform/SimulatedAdvertisingId.h"
#include "platform/SimulatedStore.h"
#include "platform/SqlitePreferenceStore.h"
#include "platform/Window.h"
#include "platform/WindowOptions.h"
#include "platform/XdgUrlOpener.h"

namespace {

// What one run was asked for: Parse fills it, the rest only reads it. An optional left empty means
// the option was not given, and main or InstallSdks then picks the default. Once ok is false
// nothing sets it back, so a good option after a bad one cannot hide the error.
struct Args {
    bool help = false;
    bool headless = false;
    std::optional<std::uint64_t> seed;
    std::string script;
    std::string dump;
    platform::WindowOptions window;
    dw::QuellanSettings quellan;
    std::optional<std::string> region;  // the device region; the host locale's by default
    bool adTracking = true;             // the device's "interest-based ads" switch
    // The simulated store account's ledger; the data directory's by default.
    std::optional<std::filesystem::path> storeLedger;
    bool ok = true;
};

// Goes on after a bad option, so one run reports every mistake it meets; main looks at ok
// afterwards. The walk starts at 1 because argv[0] is the program's name.
Args Parse(std::span<const char* const> argv) {
    Args a;
    for (std::size_t i = 1; i < argv.size(); ++i) {
        const std::string_view arg = argv[i];
        // Takes the following argument as the value and moves i onto it, so the loop does not read
        // the value as an option. It takes whatever stands there: "--script --headless" names a
        // script called "--headless". With nothing left it clears ok and returns an empty string.
        auto next = [&]() -> std::string {
            if (i + 1 >= argv.size()) {
                std::fprintf(stderr, "%s needs a value\n", argv[i]);
                a.ok = false;
                return {};
            }
            return argv[++i];
        };
        if (arg == "--help" || arg == "-h") {
            a.help = true;
        } else if (arg == "--headless") {
            a.headless = true;
        } else if (arg == "--seed") {
            const std::string v = next();
            char* end = nullptr;
            const auto n = std::strtoull(v.c_str(), &end, 10);
            // Both tests are needed: on an empty string strtoull leaves end at the terminator, so
            // the second test alone would let it through. "12x" stops at the x and is refused.
            if (v.empty() || *end != '\0') {
                std::fprintf(stderr, "--seed takes a whole number\n");
                a.ok = false;
            }
            a.seed = n;
        } else if (arg == "--script") {
            a.script = next();
        } else if (arg == "--dump") {
            a.dump = next();
        } else if (arg == "--quellan") {
            if (const auto error = a.quellan.Override(next())) {
                std::fprintf(stderr, "%s\n", error->c_str());
                a.ok = false;
            }
        } else if (arg == "--region") {
            a.region = next();
        } else if (arg == "--ad-tracking") {
            const std::string v = next();
            if (v != "on" && v != "off") {
                std::fprintf(stderr, "--ad-tracking takes on or off\n");
                a.ok = false;
            }
            // A refused word lands here as off, which does no harm because ok is already false and
            // main stops before using it.
            a.adTracking = v == "on";
        } else if (arg == "--store-ledger") {
            a.storeLedger = next();
        } else if (arg == "--data-dir") {
            // The value is dropped, but it has to be stepped over or the loop would report DIR as
            // an unknown option. The form with "=" is a single argument, so its branch has nothing
            // to do.
            next();  // read by DataDirectory
        } else if (arg.starts_with("--data-dir=")) {
        } else {
            std::string error;
            // Two different failures: false means the option is not a window option either, while
            // true with a filled error means it was recognised but could not be accepted.
            if (!a.window.Consume(argv, i, error)) {
                std::fprintf(stderr, "unknown option %s\n", argv[i]);
                a.ok = false;
            } else if (!error.empty()) {
                std::fprintf(stderr, "%s\n", error.c_str());
                a.ok = false;
            }
        }
    }
    return a;
}

// Without a directory the preferences live in memory and end with the process. The caller owns the
// store, and main hands it straight to the runtime.
std::unique_ptr<engine::PreferenceStore> OpenStore(
    const std::optional<std::filesystem::path>& dir) {
    if (!dir) {
        return std::make_unique<engine::MemoryPreferenceStore>();
    }
    return platform::SqlitePreferenceStore::Open(*dir / platform::SqlitePreferenceStore::kFileName);
}

// The outside SDKs' local stand-ins; without a data directory they keep
// their events in memory only.
void InstallSdks(engine::Runtime& runtime, const std::optional<std::filesystem::path>& dir,
                 const Args& a) {
    const dw::QuellanSettings& quellan = a.quellan;
    std::optional<std::filesystem::path> log;
    // The same path goes to the analytics, attribution, social, advertising id and URL opener
    // systems below, so they share one event file. It stays empty when there is no directory.
    if (dir) {
        log = *dir / "sdk_events.jsonl";
    }
    runtime.AddSystem(std::make_unique<platform::LocalAnalyticsSdk>(log));
    runtime.AddSystem(std::make_unique<platform::LocalAttributionSdk>(log));
    engine::DeviceIdentity& device = engine::DeviceIdentity::Of(runtime);
    device.uniqueIdentifier = platform::HostIdentity::DeviceId(dir);
    device.currencyCode = platform::HostIdentity::CurrencyCode();
    runtime.AddSystem(std::make_unique<platform::LocalSocialSdk>(log));
    auto& ads = runtime.AddSystem(std::make_unique<platform::SimulatedAdNetwork>(runtime));
    // The caption is looked up when the ad asks for it, not now, since InstallGame runs only after
    // this function. The lambda refers to the runtime, so it must not be called once the runtime
    // is gone.
    ads.captionOf = [&runtime](std::string_view key) { return dw::Captions::Of(runtime, key); };

    std::vector<platform::SimulatedStore::Listing> listing;
    // Copied field by field because the platform's store takes its own Listing type, not the
    // game's StoreItem.
    for (const dw::StoreItem& item : dw::StoreItems()) {
        listing.push_back({item.id, item.title, item.price});
    }
    // The ledger stands for the player's store account, which outlives a
    // reinstall: a run can be pointed at another data directory's ledger.
    std::optional<std::filesystem::path> ledger = a.storeLedger;
    // The option wins over the data directory; with neither, the store is given no ledger path at
    // all.
    if (!ledger && dir) {
        ledger = *dir / platform::StoreLedger::kFileName;
    }
    auto& store = runtime.AddSystem(
        std::make_unique<platform::SimulatedStore>(runtime, std::move(listing), std::move(ledger)));
    store.captionOf = [&runtime](std::string_view key) { return dw::Captions::Of(runtime, key); };
    // The maker library's HTTPS transport and the folder of its caches.
    runtime.AddSystem(std::make_unique<platform::CurlHttpClient>(
        runtime.mainThreadQueue(),
        platform::CurlHttpClient::Settings{.caBundlePath = quellan.caPath}));
    engine::PersistentDataPath::Of(runtime).path = dir;
    quellan.Apply();
    if (a.region) {
        engine::DeviceLocale::Of(runtime).region = *a.region;
    } else {
        // Called for its effect alone; the region is left as Of provides it.
        engine::DeviceLocale::Of(runtime);
    }
    runtime.AddSystem(std::make_unique<platform::SimulatedAdvertisingId>(
        runtime.mainThreadQueue(),
        platform::SimulatedAdvertisingId::Options{.trackingEnabled = a.adTracking}, log));
    // Headless runs only record the addresses they would open.
    runtime.AddSystem(std::make_unique<platform::XdgUrlOpener>(log, !a.headless));
}

void PrintUsage(std::FILE* to) {
    // The text is a printf format, so a percent sign added to it must be doubled. The window
    // options come as a pointer and a length, hence %.*s, whose precision must be an int.
    std::fprintf(to,
                 "usage: dunewarden [OPTION]...\n"
                 "Opens the game window, or with --headless runs a driver script.\n"
                 "  --help, -h           print this help and exit\n"
                 "  --data-dir DIR       keep the saves and the event log in DIR (default\n"
                 "                       $XDG_DATA_HOME/dunewarden or ~/.local/share/dunewarden)\n"
                 "  --headless           no window: run the --script at 60 frames a second\n"
                 "  --script FILE        the driver script (headless)\n"
                 "  --dump FILE          write the state as JSON when the script ends (headless)\n"
                 "  --seed N             seed of the game's random source\n"
                 "  --quellan KEY=VALUE  override a setting of the maker's library (see README)\n"
                 "  --region CC          the device region (default: from the host locale)\n"
                 "  --ad-tracking on|off the device's interest-based ads switch (default on)\n"
                 "  --store-ledger FILE  the simulated store account's ledger of purchases\n"
                 "                       (default DIR/store_ledger.json)\n"
                 "Window options:\n%.*s",
                 static_cast<int>(platform::WindowOptions::Usage().size()),
                 platform::WindowOptions::Usage().data());
}

}  // namespace

// Exit codes: 2 for bad options or an unreadable script, 1 for a failed script or dump, 0
// otherwise; a window run returns what RunWindow gives.
int main(int argc, char** argv) {
    const std::span<const char* const> args(argv, static_cast<std::size_t>(argc));
    const Args a = Parse(args);
    // Help is tested before ok, so "--help --bogus" still prints the usage to stdout and returns
    // 0. Both exits come before the data directory is resolved or a store opened.
    if (a.help) {
        PrintUsage(stdout);
        return 0;
    }
    if (!a.ok) {
        PrintUsage(stderr);
        return 2;
    }
    const auto dataDir =
        platform::DataDirectory::Resolve(platform::DataDirectory::FromProcess(args.subspan(1)));
    // With --seed 42 the random source starts from 42 on each run; without it, from a fresh random
    // number.
    engine::Runtime runtime({.seed = a.seed.value_or(std::random_device{}()),
                             .prefs = OpenStore(dataDir),
                             .scenes = dw::BuildSceneRegistry()});
    // The systems go in before the game is installed and before a scene loads, so code run by
    // either can already find them.
    InstallSdks(runtime, dataDir, a);
    dw::InstallGame(runtime, a.headless);

    if (!a.headless) {
        runtime.LoadScene(0);
        return platform::RunWindow(runtime, a.window);
    }
    // Declared after the runtime and therefore destroyed before it, which matters because the
    // driver and its commands refer to the runtime.
    engine::ScriptDriver driver(runtime);
    dw::InstallDriverCommands(runtime, driver);
    if (auto* store = runtime.GetSystem<platform::SimulatedStore>()) {
        store->AddScriptCommands(driver);
    }
    dw::InstallQuellanDriver(runtime, driver);
    // Lets a script flip the switch that --ad-tracking set at the start. A returned string is the
    // error message and nullopt means success.
    driver.AddCommand("ad-tracking",
                      [&runtime](const std::vector<std::string>& v) -> std::optional<std::string> {
                          auto* device = runtime.GetSystem<platform::SimulatedAdvertisingId>();
                          if (v.size() != 1 || (v[0] != "on" && v[0] != "off")) {
                              return "ad-tracking takes on or off";
                          }
                          if (device != nullptr) {
                              device->SetTrackingEnabled(v[0] == "on");
                          }
                          return std::nullopt;
                      });
    // Without --script this stays empty and still goes through the steps below, so scene 0 can be
    // loaded and a dump written.
    std::string script;
    if (!a.script.empty()) {
        std::ifstream in(a.script);
        if (!in) {
            std::fprintf(stderr, "cannot read script %s\n", a.script.c_str());
            return 2;
        }
        std::stringstream text;
        text << in.rdbuf();
        script = text.str();
    }
    // Seeding lines at the top run before the boot scene loads, so the
    // game starts from the store and language they set.
    const std::string_view prelude =
        engine::ScriptDriver::Prelude(script, {"language", "pref", "clock"});
    // The prelude's length is used below as an offset into script, so script must stay unchanged
    // until both parts have run.
    auto result = driver.Run(prelude);
    // A quit in the prelude skips the boot scene and the rest of the script, but a requested dump
    // is still written.
    if (result.ok && !result.quit) {
        runtime.LoadScene(0);
        // Keeps error lines true to the whole file: after a prelude of 3 lines the rest is
        // numbered from 4.
        const int preludeLines = static_cast<int>(std::count(prelude.begin(), prelude.end(), '\n'));
        result = driver.Run(std::string_view(script).substr(prelude.size()), preludeLines + 1);
    }
    if (!result.ok) {
        std::fprintf(stderr, "%s:%d: %s\n", a.script.c_str(), result.line, result.error.c_str());
        // The state at the failing line is dumped too. The result of the write is ignored, as the
        // exit code is 1 either way.
        if (!a.dump.empty()) {
            driver.WriteDump(a.dump);
        }
        return 1;
    }
    if (!a.dump.empty() && !driver.WriteDump(a.dump)) {
        return 1;
    }
    return 0;
}
