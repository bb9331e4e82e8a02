#pragma once

#include <cstdint>

namespace umbra {

// Clocks of one run of the game. Scaled time drives delayed calls, waits, physics, clips and
// timelines; unscaled time drives audio positions and the frame-time overlay.
struct GameTime {
    double scaled = 0;        // seconds of game time since launch
    double unscaled = 0;      // seconds of real time since launch
    double deltaTime = 0;     // scaled duration of the current frame
    double unscaledDelta = 0; // unscaled duration of the current frame
    double timeScale = 1;
    std::uint64_t frame = 0;

    // Due times are compared with this slack, so that a 2.4 s delay summed from 1/60 s steps falls on
    // frame 144 and not one frame later because of rounding.
    static constexpr double kEpsilon = 1e-6;
    bool reached(double due) const { return scaled + kEpsilon >= due; }
};

} // namespace umbra
