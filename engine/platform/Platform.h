#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace umbra {

// What the game asks of the device it runs on.
class Platform {
public:
    virtual ~Platform() = default;
    // Hands an address to the system's default handler.
    virtual void openUrl(const std::string& url) = 0;
    // Whether the game runs on an Android device (never on the desktop).
    virtual bool onDevice() const { return false; }
};

// Headless runs: opening an address only writes a log line.
class HeadlessPlatform : public Platform {
public:
    void openUrl(const std::string& url) override;
};

// The desktop: the address goes to xdg-open as one argument, never through a shell. The handler runs
// in a session of its own and the game never waits for it: a handler that stays in the foreground
// (a browser started by it) must not stop the frames. Handlers that have ended are reaped at the next
// address and when the platform goes.
class DesktopPlatform : public Platform {
public:
    DesktopPlatform() = default;
    DesktopPlatform(const DesktopPlatform&) = delete;
    DesktopPlatform& operator=(const DesktopPlatform&) = delete;
    ~DesktopPlatform() override;
    void openUrl(const std::string& url) override;
    // Handlers started and not yet reaped; reaps those that have ended, without waiting.
    std::size_t handlersRunning();

private:
    std::vector<pid_t> handlers_;
};

} // namespace umbra
