// The library server's local stand-in on its own, for a person to point the
// game at:  quellan_test_server [--port N] [--dir DIR]
// It prints the two options to give the game and answers until stopped.
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "tests/services/Quellan/QuellanTestServer.h"

int main(int argc, char** argv) {
    int port = 8443;
    std::string dir;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--port" && i + 1 < argc) {
            port = std::atoi(argv[++i]);
        } else if (arg == "--dir" && i + 1 < argc) {
            dir = argv[++i];
        } else {
            std::fprintf(stderr, "usage: quellan_test_server [--port N] [--dir DIR]\n");
            return 2;
        }
    }
    // Stop signals are taken by sigwait below, not by the default handler.
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGINT);
    sigaddset(&stop, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);

    dw::testing::QuellanTestServer server(port, dir);
    if (!server.ok()) {
        std::fprintf(stderr, "cannot start on port %d (is openssl installed, the port free?)\n",
                     port);
        return 1;
    }
    std::printf("--quellan HOST=%s --quellan CA_PATH=%s\n", server.host().c_str(),
                server.caPath().c_str());
    std::fflush(stdout);
    int signal = 0;
    sigwait(&stop, &signal);
    for (const auto& r : server.Requests()) {
        std::printf("%.*s %s%s%s\n", static_cast<int>(server.NameOf(r.route).size()),
                    server.NameOf(r.route).data(), r.path.c_str(), r.query.empty() ? "" : "?",
                    r.query.c_str());
    }
    return 0;
}
