/*
 * Locates the window front end and turns this process into it with execv, which keeps the process
 * ID and returns only on failure.
 */
#include "app/cli/WindowHandOver.h"

#include "engine/platform/DataFolder.h"

#include <cerrno>
#include <cstring>
#include <fmt/format.h>
#include <ostream>
#include <unistd.h>

namespace umbra {

std::optional<std::filesystem::path> findWindowBinary() {
    const std::filesystem::path self = executablePath();
    if (self.empty()) return std::nullopt;
    // For /usr/bin/umbravale this tries /usr/bin/umbravale-window, then
    // /usr/bin/../libexec/umbravale/umbravale-window; the first that may be executed wins.
    for (const auto& candidate :
         {self.parent_path() / kWindowBinary, self.parent_path() / "../libexec/umbravale" / kWindowBinary})
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    return std::nullopt;
}

int handOverToWindow(char** argv, std::ostream& err) {
    // argv goes on unchanged, so the front end parses the same command line.
    auto binary = findWindowBinary();
    if (!binary) {
        err << fmt::format("umbravale: the window front end \"{}\" is not installed beside this binary\n",
                           kWindowBinary);
        return 1;
    }
    ::execv(binary->c_str(), argv);
    err << fmt::format("umbravale: cannot start the window front end {}: {}\n", binary->string(),
                       std::strerror(errno));
    return 1;
}

bool runsInWindow(std::string_view command) {
    return command == "play" || command == "shots";
}

} // namespace umbra
