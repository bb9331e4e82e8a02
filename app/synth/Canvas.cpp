#include "app/synth/Canvas.h"

#include "app/synth/Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace umbra::synth {

namespace {

constexpr double kTau = 2 * std::numbers::pi;

// A band-limited step correction, so that saw and square do not alias into a hiss.
double blep(double phase, double step) {
    if (phase < step) {
        double t = phase / step;
        return t + t - t * t - 1;
    }
    if (phase > 1 - step) {
        double t = (phase - 1) / step;
        return t * t + t + t + 1;
    }
    return 0;
}

// sin(2π·phase) for a phase in [0, 1): folded to a quarter wave and a Taylor series to the 11th
// power, off by less than 1e-7 and several times quicker than std::sin.
double sine(double phase) {
    double x = phase < 0.5 ? phase : phase - 1;
    if (x > 0.25)
        x = 0.5 - x;
    else if (x < -0.25)
        x = -0.5 - x;
    double y = kTau * x, y2 = y * y;
    return y * (1 + y2 * (-1.0 / 6 +
                          y2 * (1.0 / 120 + y2 * (-1.0 / 5040 + y2 * (1.0 / 362880 - y2 / 39916800)))));
}

// The level a tremolo of `depth` leaves after `cycles` of it: full at each whole cycle.
double tremolo(double depth, double cycles) {
    double cosine = sine(cycles + 0.25 - std::floor(cycles + 0.25));
    return 1 - depth * (0.5 - 0.5 * cosine);
}

// One oscillator or noise source and its running state.
class Source {
public:
    Source(const Voice& v, std::uint64_t seed) : shape_(v.shape), noise_(seed) {}

    double step(double hzOverRate) {
        double out = 0;
        switch (shape_) {
        case Shape::Sine:
            out = sine(phase_);
            break;
        case Shape::Triangle:
            out = 1 - 4 * std::abs(phase_ - 0.5);
            break;
        case Shape::Saw:
            out = 2 * phase_ - 1 - blep(phase_, hzOverRate);
            break;
        case Shape::Square:
            out = (phase_ < 0.5 ? 1 : -1) + blep(phase_, hzOverRate) -
                  blep(std::fmod(phase_ + 0.5, 1), hzOverRate);
            break;
        case Shape::Noise:
            out = noise_.unit() * 2 - 1;
            break;
        }
        phase_ += hzOverRate;
        phase_ -= std::floor(phase_);
        return out;
    }

private:
    Shape shape_;
    Random noise_;
    double phase_ = 0;
};

// Rises over the attack, falls exponentially by the decay, fades out over the release.
class Envelope {
public:
    Envelope(const Voice& v, int rate) : v_(v), fall_(v.decay > 0 ? std::exp(-1 / (v.decay * rate)) : 1.0) {}

    // Call once a sample, in order.
    double step(double t) {
        double a = v_.attack > 0 ? std::min(1.0, t / v_.attack) : 1.0;
        if (t > v_.attack) level_ *= fall_;
        double r = v_.release > 0 ? std::clamp((v_.length - t) / v_.release, 0.0, 1.0) : 1.0;
        return a * level_ * r;
    }
    // Below hearing (-80 dB) for good: the rest of the voice need not be drawn.
    bool spent() const { return level_ < 1e-4; }

private:
    const Voice& v_;
    double fall_;
    double level_ = 1;
};

// Between `from` and `to` (0: stays at `from`) at fraction `x` of the way, evenly in pitch.
double sweep(double from, double to, double x) {
    return to > 0 ? from * std::pow(to / from, x) : from;
}

// The mean of the vibrato's frequency factor over one of its cycles, so that a bed's pitch still
// completes whole cycles in a loop while it wobbles.
double meanWobble(double semitones) {
    constexpr int kSteps = 256;
    double sum = 0;
    for (int i = 0; i < kSteps; ++i)
        sum += std::pow(2.0, semitones / 12 * std::sin(kTau * i / kSteps));
    return sum / kSteps;
}

} // namespace

Canvas::Canvas(double seconds, bool loop, std::uint64_t seed, int rate, const std::atomic<bool>* cancel)
    : seconds_(seconds), loop_(loop), rate_(rate), seed_(seed),
      left_(std::size_t(std::lround(seconds * rate))), right_(left_.size()), cancel_(cancel) {}

double Canvas::random(double lo, double hi) {
    Random r(seed_ * 7919 + ++draws_);
    r.next();
    return r.between(lo, hi);
}

double Canvas::wholeCycles(double hz) const {
    return hz <= 0 ? 0 : std::max(1.0, std::round(hz * seconds_)) / seconds_;
}

void Canvas::add(const Voice& v) {
    ++voices_;
    if (left_.empty() || v.length <= 0 || (cancel_ && cancel_->load(std::memory_order_relaxed))) return;
    if (loop_ && v.at <= 0 && v.length >= seconds_) {
        addBed(v);
        return;
    }
    Source source(v, seed_ * 1000003 + voices_);
    Filter filter(v.pass, v.q);
    float gl = v.gain * float(std::sqrt((1 - v.pan) / 2) * std::numbers::sqrt2);
    float gr = v.gain * float(std::sqrt((1 + v.pan) / 2) * std::numbers::sqrt2);
    const auto n = std::int64_t(left_.size());
    const auto first = std::int64_t(std::lround(v.at * rate_));
    const auto count = std::int64_t(std::lround(v.length * rate_));
    double hz = v.freq;
    Envelope env(v, rate_);
    // On a loop the start wraps into the canvas and every sample after it steps round.
    std::int64_t at = loop_ ? ((first % n) + n) % n : first;
    for (std::int64_t i = 0; i < count; ++i, ++at) {
        if (loop_ && at == n) at = 0;
        if (at < 0) continue;
        if (at >= n) break;
        double t = double(i) / rate_;
        // Pitch and cutoff move slowly enough to be set every 16 samples.
        if (i % 16 == 0) {
            double x = t / v.length;
            if (v.pass != Pass::None) filter.tune(sweep(v.cutoff, v.cutoffTo, x) / rate_);
            hz = sweep(v.freq, v.glideTo, x);
            if (v.wobble != 0) hz *= std::pow(2.0, v.wobble / 12 * std::sin(kTau * v.wobbleHz * t));
        }
        double s = filter.step(source.step(hz / rate_)) * env.step(t);
        if (env.spent()) break;
        if (v.pulse != 0) s *= tremolo(v.pulse, v.pulseHz * t);
        left_[std::size_t(at)] += float(s) * gl;
        right_[std::size_t(at)] += float(s) * gr;
    }
}

void Canvas::addBed(const Voice& v) {
    const double wobbleHz = wholeCycles(v.wobbleHz), pulseHz = wholeCycles(v.pulseHz);
    const double mean = v.wobble != 0 ? meanWobble(v.wobble) : 1.0;
    const double hz0 = wholeCycles(v.freq * mean) / mean;
    float gl = v.gain * float(std::sqrt((1 - v.pan) / 2) * std::numbers::sqrt2);
    float gr = v.gain * float(std::sqrt((1 + v.pan) / 2) * std::numbers::sqrt2);
    Filter filter(v.pass, v.q);
    filter.tune(v.cutoff / rate_);
    Source source(v, seed_ * 1000003 + voices_);
    const std::size_t n = left_.size();
    double hz = hz0;
    // The first pass only warms the filter; the noise restarts so that both passes hear the same.
    for (int pass = 0; pass < 2; ++pass) {
        source = Source(v, seed_ * 1000003 + voices_);
        for (std::size_t i = 0; i < n; ++i) {
            double t = double(i) / rate_;
            if (v.wobble != 0 && i % 16 == 0)
                hz = hz0 * std::pow(2.0, v.wobble / 12 * std::sin(kTau * wobbleHz * t));
            double s = filter.step(source.step(hz / rate_));
            if (pass == 0) continue;
            if (v.pulse != 0) s *= tremolo(v.pulse, pulseHz * t);
            left_[i] += float(s) * gl;
            right_[i] += float(s) * gr;
        }
    }
}

Wave Canvas::finish(const Room& room, float peak) const {
    Wave w;
    w.rate = rate_;
    w.left = left_;
    w.right = right_;
    std::vector<float> mono(left_.size());
    for (std::size_t i = 0; i < mono.size(); ++i)
        mono[i] = 0.5f * (left_[i] + right_[i]);
    Reverb reverb(room, rate_);
    if (loop_) {
        // One loop ahead first: the tail of the loop's end rings on into its start.
        std::vector<float> l(mono.size()), r(mono.size());
        reverb.process(mono, l, r);
    }
    reverb.process(mono, w.left, w.right);
    if (!loop_) {
        // A short fade at the end: a cut tail would click.
        std::size_t fade = std::min<std::size_t>(w.frames(), std::size_t(rate_ / 100));
        for (std::size_t i = 0; i < fade; ++i) {
            float g = float(i) / float(fade);
            w.left[w.frames() - 1 - i] *= g;
            w.right[w.frames() - 1 - i] *= g;
        }
    }
    float loudest = 0;
    for (std::size_t i = 0; i < w.frames(); ++i)
        loudest = std::max({loudest, std::abs(w.left[i]), std::abs(w.right[i])});
    if (loudest > 0) {
        float g = peak / loudest;
        for (std::size_t i = 0; i < w.frames(); ++i) {
            w.left[i] *= g;
            w.right[i] *= g;
        }
    }
    return w;
}

} // namespace umbra::synth
