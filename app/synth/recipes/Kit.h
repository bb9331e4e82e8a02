#pragma once

#include "app/synth/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <iterator>

// Instruments the recipes share: each adds a few voices to a canvas.
namespace umbra::synth::kit {

// Equal-tempered pitch of a MIDI note (69 is A 440 Hz).
inline double hz(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12);
}

// A slow, dark string-like chord: two detuned saws a note through a low-pass filter.
inline void pad(Canvas& c, double at, double length, std::initializer_list<int> notes, float gain,
                double cutoff = 900) {
    for (int n : notes)
        for (double detune : {-0.08, 0.08})
            c.add({.shape = Shape::Saw,
                   .at = at,
                   .length = length,
                   .freq = hz(n + detune),
                   .gain = gain,
                   .pan = float(detune * 4),
                   .attack = length * 0.3,
                   .release = length * 0.4,
                   .pass = Pass::Low,
                   .cutoff = cutoff,
                   .q = 0.8,
                   .wobbleHz = 0.2,
                   .wobble = 0.04});
}

// A whole-loop drone: a sine and a dull saw an octave up, breathing slowly.
inline void drone(Canvas& c, int note, float gain, double breathHz = 0.1) {
    c.add({.shape = Shape::Sine,
           .length = c.seconds(),
           .freq = hz(note),
           .gain = gain,
           .pulseHz = breathHz,
           .pulse = 0.4});
    c.add({.shape = Shape::Saw,
           .length = c.seconds(),
           .freq = hz(note + 12),
           .gain = gain * 0.35f,
           .pass = Pass::Low,
           .cutoff = hz(note + 24),
           .pulseHz = breathHz * 2,
           .pulse = 0.5});
}

// A bell or music-box note: inharmonic sine partials, the high ones dying first.
inline void bell(Canvas& c, double at, double midi, float gain, double decay = 1.2, float pan = 0) {
    constexpr double kRatios[] = {1, 2.01, 2.76, 5.4};
    constexpr float kGains[] = {1, 0.45f, 0.3f, 0.12f};
    static_assert(std::size(kGains) == std::size(kRatios));
    for (std::size_t i = 0; i < std::size(kRatios); ++i)
        c.add({.shape = Shape::Sine,
               .at = at,
               .length = decay * 4,
               .freq = hz(midi) * kRatios[i],
               .gain = gain * kGains[i],
               .pan = pan,
               .attack = 0.002,
               .decay = decay / (1 + i),
               .release = 0.05});
}

// A soft plucked low note (a muted string or a felt piano).
inline void pluck(Canvas& c, double at, double midi, float gain, double decay = 0.4) {
    c.add({.shape = Shape::Triangle,
           .at = at,
           .length = decay * 5,
           .freq = hz(midi),
           .gain = gain,
           .attack = 0.004,
           .decay = decay,
           .release = 0.05});
    c.add({.shape = Shape::Saw,
           .at = at,
           .length = decay * 3,
           .freq = hz(midi),
           .gain = gain * 0.3f,
           .attack = 0.002,
           .decay = decay * 0.4,
           .pass = Pass::Low,
           .cutoff = hz(midi) * 6,
           .cutoffTo = hz(midi) * 1.5});
}

// A low body blow: a sine falling in pitch (heartbeats, footfalls, impacts).
inline void thump(Canvas& c, double at, double from, double to, float gain, double decay = 0.08) {
    c.add({.shape = Shape::Sine,
           .at = at,
           .length = decay * 6,
           .freq = from,
           .glideTo = to,
           .gain = gain,
           .attack = 0.003,
           .decay = decay,
           .release = 0.03});
}

// A burst of filtered noise.
inline void hiss(Canvas& c, double at, double length, Pass pass, double cutoff, float gain,
                 double attack = 0.003, double decay = 0, double q = 0.8, double cutoffTo = 0,
                 float pan = 0) {
    c.add({.shape = Shape::Noise,
           .at = at,
           .length = length,
           .gain = gain,
           .pan = pan,
           .attack = attack,
           .decay = decay,
           .release = std::min(0.05, length / 3),
           .pass = pass,
           .cutoff = cutoff,
           .cutoffTo = cutoffTo,
           .q = q});
}

// A whole-loop bed of filtered noise whose level swells at `swellHz` (wind, sea, air).
inline void bed(Canvas& c, Pass pass, double cutoff, float gain, double swellHz, double depth, double q = 0.8,
                float pan = 0) {
    c.add({.shape = Shape::Noise,
           .length = c.seconds(),
           .gain = gain,
           .pan = pan,
           .pass = pass,
           .cutoff = cutoff,
           .q = q,
           .pulseHz = swellHz,
           .pulse = depth});
}

// A hard small contact: a very short bright tick over a tiny thump (switches, latches, plugs).
inline void tick(Canvas& c, double at, double bright, float gain) {
    hiss(c, at, 0.03, Pass::Band, bright, gain, 0.0005, 0.006, 2.5);
    c.add({.shape = Shape::Sine,
           .at = at,
           .length = 0.05,
           .freq = bright / 2,
           .gain = gain * 0.5f,
           .attack = 0.0005,
           .decay = 0.008,
           .release = 0.01});
}

// A struck hard object ringing: inharmonic partials from a base pitch (metal, ceramic, glass).
inline void ring(Canvas& c, double at, double base, float gain, double decay, float pan = 0) {
    constexpr double kRatios[] = {1, 2.32, 4.25, 6.63};
    for (std::size_t i = 0; i < std::size(kRatios); ++i)
        c.add({.shape = Shape::Sine,
               .at = at,
               .length = decay * 5,
               .freq = base * kRatios[i],
               .gain = gain / (1 + i),
               .pan = pan,
               .attack = 0.0005,
               .decay = decay / (1 + 0.5 * i),
               .release = 0.02});
}

} // namespace umbra::synth::kit
