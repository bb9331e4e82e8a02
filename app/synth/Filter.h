#pragma once

namespace umbra::synth {

enum class Pass { None, Low, High, Band };

// A state-variable filter (trapezoidal form): stays stable while its cutoff moves every sample.
class Filter {
public:
    Filter(Pass pass, double q) : pass_(pass), k_(1.0 / q) {}

    // `cutoff` over the sample rate, below 0.5.
    void tune(double cutoffOverRate);
    double step(double in);

private:
    Pass pass_;
    double k_;
    double a1_ = 0, a2_ = 0, a3_ = 0;
    double s1_ = 0, s2_ = 0;
};

} // namespace umbra::synth
