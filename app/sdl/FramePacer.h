#pragma once

#include <chrono>

namespace umbra::sdl {

// Seconds from one frame to the next for the game's target frame rate (30, 60, 120, ...). At 0 or
// below (-1, "the platform's default") the display's refresh rate, 60 when the display does not say.
double frameInterval(int targetFrameRate, int displayRefreshRate);

// Paces the window's loop: waits until the next frame is due and measures the real time between
// frames, which the game takes as the frame's unscaled duration.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // A stall longer than this (a dragged window, a debugger) counts as this much game time, so that
    // physics does not run a burst of steps to catch up.
    static constexpr double kLongestFrame = 0.25;
    // How long before the due time the pacer stops sleeping: more than a sleep's usual overshoot.
    static constexpr std::chrono::microseconds kSpin{250};

    FramePacer() : last_(Clock::now()), due_(last_) {}
    // Waits for the next frame `interval` seconds after the previous one; returns the seconds since
    // the previous call. The first call returns `interval` at once.
    double wait(double interval);

private:
    bool started_ = false;
    Clock::time_point last_;
    Clock::time_point due_;
};

} // namespace umbra::sdl
