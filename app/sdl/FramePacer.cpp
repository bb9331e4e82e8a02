#include "app/sdl/FramePacer.h"

#include <algorithm>
#include <thread>

namespace umbra::sdl {

double frameInterval(int targetFrameRate, int displayRefreshRate) {
    if (targetFrameRate > 0) return 1.0 / targetFrameRate;
    return 1.0 / (displayRefreshRate > 0 ? displayRefreshRate : 60);
}

double FramePacer::wait(double interval) {
    using namespace std::chrono;
    if (!started_) {
        // The first frame is drawn at once: the window shows as soon as it can.
        started_ = true;
        last_ = due_ = Clock::now();
        return std::clamp(interval, 0.0, kLongestFrame);
    }
    auto step = duration_cast<Clock::duration>(duration<double>(interval));
    due_ += step;
    Clock::time_point now = Clock::now();
    if (due_ < now - step) {
        // Too far behind: start counting again from now rather than racing to catch up.
        due_ = now;
    }
    // Sleep until just before the frame is due and spin only the last moment, which a sleep may
    // overshoot: a spin of a whole millisecond costs as much CPU as drawing a frame.
    if (auto ahead = due_ - now; ahead > kSpin) std::this_thread::sleep_for(ahead - kSpin);
    while (Clock::now() < due_)
        std::this_thread::yield();
    now = Clock::now();
    double seconds = duration<double>(now - last_).count();
    last_ = now;
    return std::clamp(seconds, 0.0, kLongestFrame);
}

} // namespace umbra::sdl
