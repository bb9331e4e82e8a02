#include "engine/platform/Platform.h"

#include "engine/core/Log.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace umbra {

void HeadlessPlatform::openUrl(const std::string& url) {
    log().info(fmt::format("open address {}", url));
}

DesktopPlatform::~DesktopPlatform() {
    // A handler still running is left to run; the system reaps it once the game has gone.
    handlersRunning();
}

std::size_t DesktopPlatform::handlersRunning() {
    std::erase_if(handlers_, [](pid_t pid) {
        int status = 0;
        return waitpid(pid, &status, WNOHANG) != 0; // ended (reaped now), or not our child any more
    });
    return handlers_.size();
}

void DesktopPlatform::openUrl(const std::string& url) {
    handlersRunning();
    log().info(fmt::format("open address {}", url));
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, program.c_str(), nullptr, &attr, argv, environ);
    posix_spawnattr_destroy(&attr);
    if (rc != 0) {
        log().warn("no handler for addresses on this system (xdg-open)");
        return;
    }
    handlers_.push_back(pid);
}

} // namespace umbra
