#pragma once

#include <string>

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

// The desktop: the address goes to xdg-open as one argument, never through a shell.
class DesktopPlatform : public Platform {
public:
    void openUrl(const std::string& url) override;
};

} // namespace umbra
