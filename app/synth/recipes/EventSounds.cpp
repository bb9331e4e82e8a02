#include "app/synth/recipes/Kit.h"
#include "app/synth/recipes/Recipes.h"

namespace umbra::synth {

using namespace kit;

namespace {

// An air-raid siren far off: a hoarse tone rising and falling once a loop.
void siren(Canvas& c) {
    for (double octave : {1.0, 2.0})
        c.add({.shape = Shape::Square,
               .length = c.seconds(),
               .freq = 420 * octave,
               .gain = 0.2f / float(octave),
               .pass = Pass::Low,
               .cutoff = 1600,
               .wobbleHz = 1 / c.seconds(),
               .wobble = 6});
    bed(c, Pass::Band, 500, 0.05f, 1 / c.seconds(), 0.5);
}

// A saw blade spinning up, running and winding down: a motor's harmonics over a metal whine.
void sawAmbience(Canvas& c) {
    double len = c.seconds();
    c.add({.shape = Shape::Saw,
           .length = len,
           .freq = 70,
           .glideTo = 60,
           .gain = 0.3f,
           .attack = 0.6,
           .release = 0.8,
           .pass = Pass::Low,
           .cutoff = 600,
           .q = 1.5,
           .wobbleHz = 9,
           .wobble = 0.1});
    c.add({.length = len,
           .freq = 1750,
           .gain = 0.06f,
           .attack = 0.8,
           .release = 0.8,
           .wobbleHz = 9,
           .wobble = 0.15});
    hiss(c, 0, len, Pass::Band, 3000, 0.08f, 0.8, 0, 2);
}

// A saw biting into flesh and bone: the whine drops under load and grinds.
void sawCut(Canvas& c) {
    double len = c.seconds();
    c.add({.shape = Shape::Saw,
           .length = len,
           .freq = 1900,
           .glideTo = 1200,
           .gain = 0.15f,
           .attack = 0.05,
           .release = 0.5,
           .pass = Pass::Band,
           .cutoff = 2200,
           .q = 3,
           .wobbleHz = 13,
           .wobble = 0.5});
    c.add({.shape = Shape::Noise,
           .length = len,
           .gain = 0.3f,
           .attack = 0.05,
           .release = 0.5,
           .pass = Pass::Band,
           .cutoff = 2600,
           .cutoffTo = 1500,
           .q = 1.5,
           .pulseHz = 23,
           .pulse = 0.7});
    c.add({.shape = Shape::Saw,
           .length = len,
           .freq = 65,
           .glideTo = 48,
           .gain = 0.25f,
           .attack = 0.1,
           .release = 0.5,
           .pass = Pass::Low,
           .cutoff = 500});
}

// Glass breaking: the crack, then shards ringing high and falling over each other.
void glassBreaking(Canvas& c) {
    hiss(c, 0, 0.25, Pass::High, 2500, 0.6f, 0.001, 0.06);
    thump(c, 0, 200, 90, 0.3f, 0.03);
    for (int i = 0; i < 28; ++i) {
        double at = c.random(0.01, 0.7) * c.random(0.2, 1.0);
        c.add({.at = at,
               .length = 0.4,
               .freq = c.random(2200, 7500),
               .gain = 0.08f,
               .pan = float(c.random(-0.8, 0.8)),
               .attack = 0.0005,
               .decay = c.random(0.03, 0.12)});
    }
}

// A gramophone smashed: the needle's scratch falling in pitch, the wood's crack, the horn ringing.
void gramophoneBreak(Canvas& c) {
    c.add({.shape = Shape::Saw,
           .length = 0.8,
           .freq = 700,
           .glideTo = 80,
           .gain = 0.2f,
           .attack = 0.01,
           .release = 0.3,
           .pass = Pass::Low,
           .cutoff = 2000,
           .cutoffTo = 300});
    hiss(c, 0.3, 0.4, Pass::Band, 700, 0.6f, 0.001, 0.08, 1.0);
    thump(c, 0.3, 120, 50, 0.6f, 0.08);
    ring(c, 0.32, 620, 0.2f, 0.35, 0.3f);
    for (int i = 0; i < 6; ++i)
        tick(c, 0.35 + c.random(0, 0.5), c.random(1500, 3500), 0.15f);
}

// One drop of water into a pool, in a large space.
void drip(Canvas& c) {
    c.add({.length = 0.08,
           .freq = 900,
           .glideTo = 1700,
           .gain = 0.5f,
           .attack = 0.001,
           .decay = 0.025,
           .release = 0.01});
}

// Chains shaken: many short metal rings over a second.
void chains(Canvas& c) {
    for (int i = 0; i < 26; ++i) {
        double at = c.random(0, 1.1);
        ring(c, at, c.random(900, 2200), 0.08f, c.random(0.03, 0.08), float(c.random(-0.6, 0.6)));
        tick(c, at, c.random(2500, 4500), 0.08f);
    }
}

// Wood giving under weight: dull snaps, then a long splinter.
void bridgeCrack(Canvas& c) {
    for (double t : {0.0, 0.12, 0.2}) {
        hiss(c, t, 0.12, Pass::Band, 350, 0.5f, 0.001, 0.03, 1.2);
        tick(c, t, 1800, 0.25f);
    }
    hiss(c, 0.3, 0.6, Pass::Band, 600, 0.3f, 0.02, 0.2, 1.5, 300);
}

// The bridge falls: the crack, a rushing fall and the blows of its pieces far below.
void bridgeFall(Canvas& c) {
    bridgeCrack(c);
    c.add({.shape = Shape::Noise,
           .at = 0.4,
           .length = 1.8,
           .gain = 0.4f,
           .attack = 0.3,
           .release = 0.6,
           .pass = Pass::Low,
           .cutoff = 900,
           .cutoffTo = 150});
    for (double t : {1.9, 2.15, 2.4})
        thump(c, t, 90, 35, 0.6f, 0.12);
    hiss(c, 1.9, 0.8, Pass::Low, 250, 0.3f, 0.005, 0.25);
}

// Across: a low chord that breathes out, relief without comfort.
void bridgeCrossed(Canvas& c) {
    pad(c, 0, 2.4, {45, 52, 57, 60}, 0.07f, 900);
    bell(c, 0.3, 76, 0.12f, 1.0);
}

// The power coming back: a relay's clunk, the mains hum rising to speed.
void powerOn(Canvas& c) {
    thump(c, 0, 160, 60, 0.6f, 0.05);
    tick(c, 0, 1500, 0.5f);
    c.add({.shape = Shape::Saw,
           .at = 0.05,
           .length = 1.5,
           .freq = 30,
           .glideTo = 100,
           .gain = 0.3f,
           .attack = 0.4,
           .release = 0.5,
           .pass = Pass::Low,
           .cutoff = 500});
    hiss(c, 0.1, 1.4, Pass::High, 4000, 0.05f, 0.5, 0, 0.7);
}

// One gust of wind rising and falling.
void wind(Canvas& c) {
    c.add({.shape = Shape::Noise,
           .length = c.seconds(),
           .gain = 0.5f,
           .attack = 1.2,
           .release = 1.6,
           .pass = Pass::Band,
           .cutoff = 300,
           .cutoffTo = 500,
           .q = 1.2});
    c.add({.shape = Shape::Noise,
           .at = 0.6,
           .length = 2.0,
           .gain = 0.08f,
           .attack = 0.8,
           .release = 1.0,
           .pass = Pass::Band,
           .cutoff = 1300,
           .cutoffTo = 900,
           .q = 8});
}

// Black lightning: a swelling hiss cut by a crack and a sub blow that rolls away.
void darkFlash(Canvas& c) {
    c.add({.shape = Shape::Noise,
           .length = 0.6,
           .gain = 0.3f,
           .attack = 0.55,
           .release = 0.03,
           .pass = Pass::Band,
           .cutoff = 400,
           .cutoffTo = 3000,
           .q = 1});
    hiss(c, 0.6, 0.3, Pass::High, 1500, 0.6f, 0.001, 0.05);
    thump(c, 0.6, 80, 28, 0.9f, 0.35);
    hiss(c, 0.62, 1.6, Pass::Low, 200, 0.3f, 0.05, 0.5);
}

// Death: a heavy blow and a dissonant cluster that sinks into the dark.
void death(Canvas& c) {
    thump(c, 0, 75, 25, 0.9f, 0.4);
    hiss(c, 0, 1.0, Pass::Low, 400, 0.4f, 0.002, 0.2);
    for (int n : {36, 37, 43})
        c.add({.shape = Shape::Saw,
               .at = 0.02,
               .length = 3.3,
               .freq = hz(n),
               .glideTo = hz(n - 2),
               .gain = 0.12f,
               .attack = 0.01,
               .decay = 1.2,
               .release = 0.5,
               .pass = Pass::Low,
               .cutoff = 1200,
               .cutoffTo = 200});
}

// An oar's stroke: the blade in, water pushed past, wood knocking on the boat.
void level5Rowing(Canvas& c) {
    hiss(c, 0, 0.1, Pass::Band, 1500, 0.3f, 0.002, 0.03);
    c.add({.shape = Shape::Noise,
           .at = 0.05,
           .length = 1.0,
           .gain = 0.4f,
           .attack = 0.25,
           .release = 0.5,
           .pass = Pass::Band,
           .cutoff = 600,
           .cutoffTo = 900,
           .q = 1});
    thump(c, 1.1, 180, 110, 0.35f, 0.03);
    tick(c, 1.1, 900, 0.2f);
}

// An old telephone ringing in an empty place: two bursts of a bell-hammer buzz, then silence.
void phoneRing(Canvas& c) {
    for (double at : {0.0, 0.6})
        for (double f : {440.0, 480.0})
            c.add({.at = at,
                   .length = 0.4,
                   .freq = f,
                   .gain = 0.2f,
                   .attack = 0.005,
                   .release = 0.03,
                   .pulseHz = 20,
                   .pulse = 0.9});
}

} // namespace

void addEventSounds(std::vector<Recipe>& book) {
    const Room outside{0.6f, 0.6f, 0.2f}, cave{0.95f, 0.3f, 0.6f}, room{0.5f, 0.5f, 0.15f},
        hall{0.85f, 0.4f, 0.35f};
    book.insert(book.end(), {
                                {"siren", 6, true, Room{0.9f, 0.5f, 0.4f}, 0.5f, siren},
                                {"saw_ambience", 4, false, room, 0.5f, sawAmbience},
                                {"saw_cut", 2.5, false, room, 0.7f, sawCut},
                                {"glass_breaking", 1.6, false, room, 0.8f, glassBreaking},
                                {"gramophone_break", 2.0, false, room, 0.8f, gramophoneBreak},
                                {"drip", 1.2, false, cave, 0.5f, drip},
                                {"chains", 1.8, false, cave, 0.6f, chains},
                                {"bridge_crack", 1.2, false, outside, 0.7f, bridgeCrack},
                                {"bridge_fall", 3.5, false, outside, 0.8f, bridgeFall},
                                {"bridge_crossed", 3.0, false, hall, 0.5f, bridgeCrossed},
                                {"power_on", 1.8, false, room, 0.6f, powerOn},
                                {"wind", 3.5, false, outside, 0.5f, wind},
                                {"dark_flash", 2.5, false, hall, 0.8f, darkFlash},
                                {"death", 4.0, false, hall, 0.8f, death},
                                {"level5_rowing", 1.6, false, outside, 0.5f, level5Rowing},
                                {"phone_ring", 4, true, room, 0.5f, phoneRing},
                            });
}

} // namespace umbra::synth
