/*
 * Filters one sample at a time: tune turns a cutoff into coefficients and step applies them to two
 * running states, so a pass other than None needs tune first.
 */
#include "app/synth/Filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace umbra::synth {

void Filter::tune(double cutoffOverRate) {
    // The tangent runs off towards infinity at 0.5, hence the upper bound.
    double g = std::tan(std::numbers::pi * std::clamp(cutoffOverRate, 1e-5, 0.49));
    a1_ = 1.0 / (1.0 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

double Filter::step(double in) {
    if (pass_ == Pass::None) return in;
    double v3 = in - s2_;
    double v1 = a1_ * s1_ + a2_ * v3;
    double v2 = s2_ + a2_ * s1_ + a3_ * v3;
    s1_ = 2 * v1 - s1_;
    s2_ = 2 * v2 - s2_;
    switch (pass_) {
    case Pass::Low:
        return v2;
    case Pass::Band:
        return v1;
    case Pass::High:
        return in - k_ * v1 - v2;
    case Pass::None:
        break;
    }
    return in;
}

} // namespace umbra::synth
