/*
 * Records the address in the event log and then, unless headless, starts xdg-open on it and waits
 * for that process to end.
 */
#include "platform/HostUrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <string>

#include "engine/Log.h"

extern char** environ;

namespace platform {

void HostUrlOpener::open(std::string_view address) {
    const std::string text(address);
    log_.Append({{"sdk", "device"}, {"event", "open_url"}, {"url", text}});
    if (headless_) {
        return;
    }
    std::string program = "xdg-open";
    std::array<char*, 3> argv{program.data(), const_cast<char*>(text.c_str()), nullptr};
    pid_t pid = 0;
    // The error number comes back as the result, not in errno, hence strerror(rc) below.
    const int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (rc != 0) {
        engine::Log::Error("opener", std::string("cannot start xdg-open: ") + std::strerror(rc));
        return;
    }
    // xdg-open hands the address on and exits at once; reap it.
    int status = 0;
    // A signal can cut the wait short with EINTR; retrying keeps the child from staying a zombie.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace platform
