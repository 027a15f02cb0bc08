/*
 * Logs each requested address, starts a child process for it and keeps the pid until the child's
 * exit status is collected.
 */
#include "platform/XdgUrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/Log.h"

extern char** environ;

namespace platform {

namespace {
constexpr std::string_view kChannel = "links";
}  // namespace

XdgUrlOpener::~XdgUrlOpener() {
    // Blocks until the openers still running exit.
    Reap(true);
}

void XdgUrlOpener::Open(std::string_view address) {
    log_.Append({{"sdk", "browser"}, {"call", "open"}, {"url", std::string(address)}});
    if (!launch_) {
        return;
    }
    // argv needs writable, null-terminated strings, which a string_view does not promise.
    std::string program = "xdg-open";
    std::string argument(address);
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // The error number is returned, not left in errno.
    const int failed = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (failed != 0) {
        engine::Log::Warning(kChannel,
                             "cannot start xdg-open: " + std::string(std::strerror(failed)));
        return;
    }
    running_.push_back(pid);
}

void XdgUrlOpener::InputPhase() {
    Reap(false);
}

void XdgUrlOpener::Reap(bool wait) {
    std::erase_if(running_, [wait](pid_t pid) {
        int status = 0;
        const pid_t done = waitpid(pid, &status, wait ? 0 : WNOHANG);
        // Under WNOHANG, 0 means still running, so the pid stays; an error such as ECHILD drops
        // it.
        return done == pid || (done < 0 && errno != EINTR);
    });
}

}  // namespace platform
