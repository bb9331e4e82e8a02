#include "app/synth/recipes/Kit.h"
#include "app/synth/recipes/Recipes.h"

#include <cstddef>
#include <iterator>
#include <utility>

namespace umbra::synth {

using namespace kit;

namespace {

// One footfall: the heel's low blow and the ground's crunch. `hard` 0..1 from soft earth to stone.
void step(Canvas& c, double at, float gain, double hard, float pan) {
    thump(c, at, 95 + 40 * hard, 50, gain, 0.04);
    hiss(c, at + 0.005, 0.12, Pass::Band, 900 + 1500 * hard, gain * float(0.4 + 0.4 * hard), 0.002,
         0.025 + 0.02 * (1 - hard), 1.2, 0, pan);
    hiss(c, at + 0.05, 0.1, Pass::Band, 2500 + 1500 * hard, gain * 0.15f, 0.01, 0.03, 1.0, 0, pan);
}

// A walk loop of two steps, left and right, unlike enough not to sound like one.
void walk(Canvas& c, double hard) {
    step(c, 0, 0.8f, hard, -0.15f);
    step(c, c.seconds() / 2 + c.random(-0.01, 0.01), 0.7f, hard * 0.9, 0.15f);
}

void footsteps(Canvas& c) {
    walk(c, 0.8);
}
void footstepsWalk(Canvas& c) {
    walk(c, 0.3);
}
void footstepsRunning(Canvas& c) {
    walk(c, 0.9);
}
void footstepsRun(Canvas& c) {
    walk(c, 0.45);
}

// A frightened breath: a quick inhale through the mouth and a longer, shaky exhale, both dull.
void breath(Canvas& c) {
    c.add({.shape = Shape::Noise,
           .at = 0.1,
           .length = 1.1,
           .gain = 0.4f,
           .attack = 0.5,
           .release = 0.3,
           .pass = Pass::Low,
           .cutoff = 1300,
           .cutoffTo = 2100,
           .q = 1.4});
    c.add({.shape = Shape::Noise,
           .at = 1.5,
           .length = 1.7,
           .gain = 0.45f,
           .attack = 0.15,
           .release = 0.9,
           .pass = Pass::Low,
           .cutoff = 1100,
           .cutoffTo = 650,
           .q = 1.2,
           .pulseHz = 7,
           .pulse = 0.35});
}

// Lub-dub, at 75 beats a minute: two low blows, the second lighter, with enough body above the
// sub to be felt on small speakers too.
void heartbeat(Canvas& c) {
    for (auto [at, gain] : {std::pair{0.0, 0.9f}, std::pair{0.28, 0.6f}}) {
        thump(c, at, 70, 38, gain, 0.07);
        c.add({.shape = Shape::Triangle,
               .at = at,
               .length = 0.2,
               .freq = 150,
               .glideTo = 90,
               .gain = gain * 0.3f,
               .attack = 0.004,
               .decay = 0.04,
               .release = 0.03});
        hiss(c, at, 0.1, Pass::Low, 300, gain * 0.3f, 0.003, 0.03);
    }
}

// A human scream made of a buzzing source through the vowel's resonances, rising and breaking.
void scream(Canvas& c) {
    const double formants[] = {800, 1250, 2600};
    const float gains[] = {1, 0.6f, 0.3f};
    static_assert(std::size(gains) == std::size(formants));
    for (std::size_t i = 0; i < std::size(formants); ++i)
        c.add({.shape = Shape::Saw,
               .at = 0,
               .length = 1.7,
               .freq = 420,
               .glideTo = 700,
               .gain = 0.4f * gains[i],
               .attack = 0.06,
               .release = 0.7,
               .pass = Pass::Band,
               .cutoff = formants[i],
               .cutoffTo = formants[i] * 0.8,
               .q = 6,
               .wobbleHz = 6.5,
               .wobble = 0.6});
    hiss(c, 0, 1.6, Pass::Band, 2500, 0.08f, 0.05, 0, 1.5);
}

} // namespace

void addBodySounds(std::vector<Recipe>& book) {
    const Room dry{0.3f, 0.6f, 0.08f}, close{0.4f, 0.5f, 0.12f};
    book.insert(book.end(), {
                                // Episode two's hero on gravel and floors; episode one's on earth.
                                {"footsteps", 1.0, true, dry, 0.5f, footsteps},
                                {"footsteps_running", 0.6, true, dry, 0.6f, footstepsRunning},
                                {"footsteps_walk", 1.0, true, dry, 0.5f, footstepsWalk},
                                {"footsteps_run", 0.6, true, dry, 0.6f, footstepsRun},
                                {"breath", 3.6, true, close, 0.35f, breath},
                                {"heartbeat", 0.8, true, close, 0.8f, heartbeat},
                                {"scream", 2.2, false, Room{0.8f, 0.4f, 0.35f}, 0.7f, scream},
                            });
}

} // namespace umbra::synth
