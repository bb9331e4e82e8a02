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
    auto step = duration_cast<Clock::duration>(duration<double>(interval));
    due_ += step;
    Clock::time_point now = Clock::now();
    if (due_ < now - step) {
        // Too far behind: start counting again from now rather than racing to catch up.
        due_ = now;
    }
    // Sleep most of the wait and yield the last millisecond, which sleeping overshoots.
    if (auto ahead = due_ - now; ahead > milliseconds(2))
        std::this_thread::sleep_for(ahead - milliseconds(1));
    while (Clock::now() < due_)
        std::this_thread::yield();
    now = Clock::now();
    double seconds = duration<double>(now - last_).count();
    last_ = now;
    return std::clamp(seconds, 0.0, kLongestFrame);
}

} // namespace umbra::sdl
