#pragma once

#include "app/synth/Filter.h"
#include "app/synth/Reverb.h"
#include "app/synth/Wave.h"

#include <atomic>
#include <cstdint>
#include <vector>

namespace umbra::synth {

enum class Shape { Sine, Triangle, Saw, Square, Noise };

// One sounding event: an oscillator or noise, through a filter, shaped by an envelope.
// Times are in seconds from the start of the sound, frequencies in Hz.
struct Voice {
    Shape shape = Shape::Sine;
    double at = 0;
    double length = 1;  // release included; the voice is silent after it
    double freq = 220;  // unused by noise
    double glideTo = 0; // frequency reached at the end (exponential glide); 0: none
    float gain = 0.3f;
    float pan = 0; // -1 left .. 1 right
    double attack = 0.005;
    double decay = 0;      // time constant of the fall after the attack; 0: holds
    double release = 0.02; // linear fade to silence at the end
    Pass pass = Pass::None;
    double cutoff = 1000;
    double cutoffTo = 0; // cutoff reached at the end; 0: fixed
    double q = 0.7;
    double wobbleHz = 0, wobble = 0; // vibrato: rate and depth in semitones
    double pulseHz = 0, pulse = 0;   // tremolo: rate and depth 0..1
};

// What a recipe draws on. A looping canvas is circular: a voice's tail past the end goes on at the
// start, and a voice that spans the whole loop (a "bed": at 0, length at least the loop) is made
// periodic: its envelope holds, its rates are rounded to whole cycles a loop, its filter and noise
// run one loop ahead so that the start already carries the end's state.
class Canvas {
public:
    // While `*cancel` is set, voices are no longer drawn (a render nobody waits for any more ends soon).
    Canvas(double seconds, bool loop, std::uint64_t seed, int rate = Wave::kRate,
           const std::atomic<bool>* cancel = nullptr);

    double seconds() const { return seconds_; }
    bool loops() const { return loop_; }
    void add(const Voice& v);
    // A deterministic source of variation for the recipe itself (timings, pitches).
    double random(double lo, double hi);

    // The dry sound with its room, scaled so that its loudest sample is `peak`.
    Wave finish(const Room& room, float peak) const;

private:
    void addBed(const Voice& v);
    double wholeCycles(double hz) const;

    double seconds_;
    bool loop_;
    int rate_;
    std::uint64_t seed_;
    std::uint64_t voices_ = 0;
    std::vector<float> left_, right_;
    std::uint64_t draws_ = 0;
    const std::atomic<bool>* cancel_;
};

} // namespace umbra::synth
