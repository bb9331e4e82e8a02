// The desktop's address handler runs beside the game: the game never waits for it, and it is reaped
// once it ends.
#include "engine/platform/Platform.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <thread>
#include <unistd.h>

namespace umbra {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Polls `done` for up to five seconds.
template <class F> bool within5s(F done) {
    for (auto end = std::chrono::steady_clock::now() + 5s; std::chrono::steady_clock::now() < end;
         std::this_thread::sleep_for(10ms))
        if (done()) return true;
    return done();
}

TEST(DesktopPlatform, StartsTheHandlerDetachedAndReapsItWithoutWaiting) {
    const fs::path dir = fs::temp_directory_path() /
                         fmt::format("umbravale-xdg-{}-{:08x}", ::getpid(), std::random_device{}());
    fs::create_directories(dir);
    // A handler that stays in the foreground, as a browser it starts might: it writes its pid and
    // waits (for at most ten seconds, so that a game that waits for it still ends the test).
    {
        std::ofstream script(dir / "xdg-open");
        script << "#!/bin/sh\necho $$ > \"" << (dir / "pid").string() << ".tmp\"\nmv \""
               << (dir / "pid").string() << ".tmp\" \"" << (dir / "pid").string() << "\"\nexec sleep 10\n";
    }
    fs::permissions(dir / "xdg-open", fs::perms::owner_all);
    const char* oldPath = std::getenv("PATH");
    const std::string saved = oldPath != nullptr ? oldPath : "";
    ::setenv("PATH", (dir.string() + ":" + saved).c_str(), 1);

    DesktopPlatform platform;
    platform.openUrl("https://example.org/page");
    ::setenv("PATH", saved.c_str(), 1);

    ASSERT_TRUE(within5s([&] { return fs::exists(dir / "pid"); }));
    pid_t pid = 0;
    std::ifstream(dir / "pid") >> pid;
    ASSERT_GT(pid, 0);
    EXPECT_EQ(::kill(pid, 0), 0) << "openUrl returned while the handler still runs";
    EXPECT_EQ(::getsid(pid), pid) << "the handler runs in a session of its own";
    EXPECT_EQ(platform.handlersRunning(), 1u);

    ::kill(pid, SIGTERM);
    EXPECT_TRUE(within5s([&] { return platform.handlersRunning() == 0; }));
    EXPECT_NE(::kill(pid, 0), 0) << "no zombie is left behind";
    std::error_code ec;
    fs::remove_all(dir, ec);
}

} // namespace
} // namespace umbra
