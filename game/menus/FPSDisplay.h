#pragma once

#include "engine/core/Script.h"

#include <chrono>
#include <string>

namespace umbra {

// The frame-time overlay: the last frame's real duration in milliseconds and frames per second,
// drawn as an interface label. It runs in unscaled time, so a paused game still shows it.
class FPSDisplay : public Script {
public:
    // The overlay text, "{0:0.0} ms ({1:0.} fps)" of the last frame: "16.7 ms (60 fps)".
    std::string _text;
    // Kept from the game, which never uses it.
    std::chrono::steady_clock::time_point _stopwatch{};
    // Seconds of the last frame, unscaled.
    float _delta = 0;

    // The label's rectangle, interface pixels from the upper left.
    static constexpr float kX = 200, kY = 300, kWidth = 500, kHeight = 100;

    void update() override;
    void onGui(Gui& gui) override;

    // The overlay text for a frame of `delta` seconds.
    static std::string format(float delta);
};

} // namespace umbra
