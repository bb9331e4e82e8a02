#pragma once

#include <cstddef>
#include <vector>

namespace umbra::synth {

// A rendered sound: stereo samples in -1..1 at `rate` frames a second.
struct Wave {
    static constexpr int kRate = 44100;
    int rate = kRate;
    std::vector<float> left, right;

    std::size_t frames() const { return left.size(); }
    double seconds() const { return double(frames()) / rate; }
};

} // namespace umbra::synth
