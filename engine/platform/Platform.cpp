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

void DesktopPlatform::openUrl(const std::string& url) {
    log().info(fmt::format("open address {}", url));
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        log().warn("no handler for addresses on this system (xdg-open)");
        return;
    }
    // xdg-open hands the address over and returns at once; reap it so no zombie is left.
    int status = 0;
    waitpid(pid, &status, 0);
}

} // namespace umbra
