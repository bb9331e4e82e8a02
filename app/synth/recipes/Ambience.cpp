#include "app/synth/recipes/Kit.h"
#include "app/synth/recipes/Recipes.h"

namespace umbra::synth {

using namespace kit;

namespace {

// Wind through bare trees: a wide low band that gusts, and a thin whistle above it.
void darkParkWind(Canvas& c) {
    bed(c, Pass::Band, 450, 0.5f, 1.0 / 6, 0.8, 0.9, -0.3f);
    bed(c, Pass::Band, 650, 0.35f, 1.0 / 4, 0.9, 0.9, 0.3f);
    bed(c, Pass::Band, 1500, 0.05f, 1.0 / 3, 1.0, 8);
    bed(c, Pass::Low, 120, 0.4f, 1.0 / 12, 0.5);
}

void level3Wind(Canvas& c) {
    bed(c, Pass::Band, 350, 0.5f, 0.1, 0.8, 1.0, -0.4f);
    bed(c, Pass::Band, 900, 0.2f, 0.2, 0.9, 1.2, 0.4f);
    bed(c, Pass::Band, 2100, 0.03f, 0.3, 1.0, 10);
}

// A forest at night: leaves in a light wind, crickets, and an owl far off.
void level3Forest(Canvas& c) {
    bed(c, Pass::High, 2500, 0.06f, 1.0 / 4, 0.9, 0.7);
    bed(c, Pass::Low, 200, 0.2f, 1.0 / 12, 0.4);
    for (double t = 0.2; t < c.seconds() - 0.3; t += c.random(0.5, 1.4)) {
        float pan = float(c.random(-0.8, 0.8));
        double pitch = c.random(4300, 4800);
        for (int chirp = 0; chirp < 3; ++chirp)
            c.add({.at = t + chirp * 0.06,
                   .length = 0.045,
                   .freq = pitch,
                   .gain = 0.03f,
                   .pan = pan,
                   .attack = 0.005,
                   .release = 0.02,
                   .pulseHz = 90,
                   .pulse = 0.8});
    }
    for (double t : {2.0, 2.45, 8.0, 8.5})
        c.add({.at = t,
               .length = 0.35,
               .freq = 410,
               .glideTo = 370,
               .gain = 0.06f,
               .pan = -0.6f,
               .attack = 0.06,
               .release = 0.15});
}

// A cave: a sub drone, a rumble, water falling in drops into a long echo.
void level4Cave(Canvas& c) {
    c.add({.length = c.seconds(), .freq = 41, .gain = 0.3f, .pulseHz = 1.0 / 12, .pulse = 0.5});
    bed(c, Pass::Low, 150, 0.5f, 1.0 / 6, 0.6);
    for (double t = 0.3; t < c.seconds() - 0.2; t += c.random(0.7, 2.2)) {
        double pitch = c.random(900, 1500);
        c.add({.at = t,
               .length = 0.08,
               .freq = pitch,
               .glideTo = pitch * 1.8,
               .gain = 0.12f,
               .pan = float(c.random(-0.8, 0.8)),
               .attack = 0.001,
               .decay = 0.02,
               .release = 0.01});
    }
}

// Old machines in the dark: a hum, a hiss and a slow clanking rhythm.
void level4Machines(Canvas& c) {
    c.add({.shape = Shape::Saw,
           .length = c.seconds(),
           .freq = 55,
           .gain = 0.25f,
           .pass = Pass::Low,
           .cutoff = 300,
           .q = 1.5,
           .pulseHz = 0.5,
           .pulse = 0.3});
    bed(c, Pass::High, 3000, 0.04f, 1, 0.5);
    for (int i = 0; i < int(c.seconds()); ++i) {
        thump(c, i, 120, 60, 0.3f, 0.05);
        ring(c, i + 0.02, 310, 0.06f, 0.08, -0.3f);
        if (i % 2) tick(c, i + 0.5, 2400, 0.12f);
    }
}

// After the hand has gone: beating high sines over a low drone, nothing settles.
void level4AfterHand(Canvas& c) {
    drone(c, 31, 0.15f, 1.0 / 12);
    c.add({.length = c.seconds(), .freq = 880, .gain = 0.03f, .pan = -0.6f, .pulseHz = 0.25, .pulse = 0.7});
    c.add({.length = c.seconds(), .freq = 884, .gain = 0.03f, .pan = 0.6f, .pulseHz = 1.0 / 6, .pulse = 0.7});
    c.add({.length = c.seconds(), .freq = 1318, .gain = 0.012f, .wobbleHz = 0.5, .wobble = 0.25});
    bed(c, Pass::Band, 300, 0.12f, 1.0 / 12, 0.8, 1.2);
}

// The sea at night: slow swells breaking into foam.
void level5Sea(Canvas& c) {
    bed(c, Pass::Low, 400, 0.6f, 1.0 / 6, 0.85, 0.7, -0.2f);
    bed(c, Pass::High, 1800, 0.12f, 1.0 / 6, 1.0, 0.7, 0.3f);
    bed(c, Pass::Band, 900, 0.15f, 1.0 / 4, 0.9, 0.9);
    bed(c, Pass::Low, 80, 0.4f, 1.0 / 12, 0.3);
}

// The building: tube lights hum, air moves in the ducts, something knocks far away.
void buildingAmbient1(Canvas& c) {
    for (int h = 1; h <= 3; ++h)
        c.add({.length = c.seconds(),
               .freq = 100.0 * h,
               .gain = 0.05f / float(h),
               .pulseHz = 0.25,
               .pulse = 0.15});
    bed(c, Pass::Low, 400, 0.4f, 1.0 / 12, 0.3);
    for (double t : {3.1, 3.5, 9.2})
        thump(c, t, 110, 60, 0.2f, 0.06);
}

// The building gone wrong: two low sines beating, metal groaning far off, a pressure in the air.
void buildingAmbient2(Canvas& c) {
    c.add({.length = c.seconds(), .freq = 55, .gain = 0.25f, .pulseHz = 1.0 / 6, .pulse = 0.3});
    c.add({.length = c.seconds(), .freq = 55.75, .gain = 0.25f});
    bed(c, Pass::Low, 250, 0.35f, 1.0 / 4, 0.6);
    for (double t : {1.5, 6.5, 10.0})
        c.add({.shape = Shape::Noise,
               .at = t,
               .length = 1.6,
               .gain = 0.15f,
               .pan = float(c.random(-0.8, 0.8)),
               .attack = 0.4,
               .release = 0.6,
               .pass = Pass::Band,
               .cutoff = c.random(500, 800),
               .cutoffTo = 300,
               .q = 12});
}

// Episode one's first level: a swamp by the sea at night; mud bubbles, water laps, the wind is low.
void level1Ambience(Canvas& c) {
    bed(c, Pass::Low, 300, 0.45f, 1.0 / 6, 0.7);
    bed(c, Pass::Band, 700, 0.12f, 1.0 / 4, 0.9, 1.0, 0.4f);
    c.add({.length = c.seconds(), .freq = 46, .gain = 0.12f, .pulseHz = 1.0 / 12, .pulse = 0.6});
    for (double t = 0.4; t < c.seconds() - 0.3; t += c.random(0.4, 1.3)) {
        double pitch = c.random(140, 260);
        c.add({.at = t,
               .length = 0.07,
               .freq = pitch,
               .glideTo = pitch * 1.6,
               .gain = 0.2f,
               .pan = float(c.random(-0.7, 0.7)),
               .attack = 0.004,
               .decay = 0.02,
               .release = 0.02});
    }
}

// Episode one's second level: a dark path under a charged sky; a hum, static, and far rumbles.
void level2Ambience(Canvas& c) {
    drone(c, 29, 0.14f, 1.0 / 8);
    bed(c, Pass::Band, 500, 0.15f, 1.0 / 6, 0.8, 1.0);
    for (double t = 0.2; t < c.seconds() - 0.1; t += c.random(0.1, 0.6))
        tick(c, t, c.random(3000, 6000), float(c.random(0.01, 0.04)));
    for (double t : {3.0, 9.0})
        hiss(c, t, 2.5, Pass::Low, 160, 0.35f, 0.4, 0.8);
}

// The old mansion: wind pressing on the walls, a clock somewhere, the house settling and groaning.
void mansionAmbience(Canvas& c) {
    bed(c, Pass::Band, 260, 0.4f, 1.0 / 6, 0.7, 1.2);
    c.add({.length = c.seconds(), .freq = 49, .gain = 0.15f, .pulseHz = 1.0 / 12, .pulse = 0.5});
    for (int i = 0; i < int(c.seconds()); ++i)
        tick(c, i + 0.5, i % 2 ? 1900 : 1700, 0.04f);
    for (double t : {2.2, 7.4, 9.9})
        c.add({.shape = Shape::Noise,
               .at = t,
               .length = 1.1,
               .gain = 0.2f,
               .pan = float(c.random(-0.8, 0.8)),
               .attack = 0.2,
               .release = 0.5,
               .pass = Pass::Band,
               .cutoff = c.random(350, 500),
               .cutoffTo = c.random(600, 800),
               .q = 14});
}

} // namespace

void addAmbience(std::vector<Recipe>& book) {
    const Room outside{0.6f, 0.6f, 0.15f}, cave{0.95f, 0.3f, 0.6f}, inside{0.5f, 0.5f, 0.2f};
    book.insert(book.end(), {
                                {"dark_park_wind", 12, true, outside, 0.4f, darkParkWind},
                                {"level1_ambience", 12, true, outside, 0.35f, level1Ambience},
                                {"level2_ambience", 12, true, outside, 0.35f, level2Ambience},
                                {"level3_wind", 10, true, outside, 0.4f, level3Wind},
                                {"level3_forest", 12, true, outside, 0.35f, level3Forest},
                                {"level4_cave", 12, true, cave, 0.4f, level4Cave},
                                {"level4_machines", 8, true, inside, 0.4f, level4Machines},
                                {"level4_after_hand", 12, true, cave, 0.35f, level4AfterHand},
                                {"level5_sea", 12, true, outside, 0.45f, level5Sea},
                                {"buidlingambient_1_sound", 12, true, inside, 0.3f, buildingAmbient1},
                                {"buidlingambient_2_sound", 12, true, inside, 0.4f, buildingAmbient2},
                                {"mansion_ambience", 12, true, inside, 0.35f, mansionAmbience},
                            });
}

} // namespace umbra::synth
