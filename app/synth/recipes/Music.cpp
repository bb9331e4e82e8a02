#include "app/synth/recipes/Kit.h"
#include "app/synth/recipes/Recipes.h"

#include <cstddef>
#include <iterator>

namespace umbra::synth {

using namespace kit;

namespace {

// Episode one's menu: a music box over a slow A minor turn (Am, F, Dm, E), a second a note.
void menuMusic(Canvas& c) {
    drone(c, 33, 0.12f, 1.0 / 16);
    const int chords[][3] = {{57, 60, 64}, {53, 57, 60}, {50, 53, 57}, {52, 56, 59}};
    const int tune[] = {81, 76, 72, 76, 77, 72, 69, 72, 74, 69, 65, 69, 76, 71, 68, 71};
    for (std::size_t i = 0; i < std::size(chords); ++i)
        pad(c, i * 4.0, 4.6, {chords[i][0], chords[i][1], chords[i][2]}, 0.05f, 700);
    for (std::size_t i = 0; i < std::size(tune); ++i)
        bell(c, i + 0.02, tune[i], i % 4 == 0 ? 0.16f : 0.1f, 1.4, i % 2 ? 0.3f : -0.3f);
}

// Episode two's theme: D minor falling to its dominant (Dm, Bb, Gm, A), a plucked ostinato under
// a slow bell line.
void mainTheme(Canvas& c) {
    const int chords[][3] = {{50, 53, 57}, {46, 50, 53}, {43, 46, 50}, {45, 49, 52}};
    const int bass[] = {38, 34, 31, 33};
    static_assert(std::size(bass) == std::size(chords));
    const int line[] = {74, 77, 76, 70, 69, 67, 73, 69};
    for (std::size_t i = 0; i < std::size(chords); ++i) {
        pad(c, i * 6.0, 6.8, {chords[i][0], chords[i][1], chords[i][2]}, 0.05f, 800);
        for (int b = 0; b < 4; ++b)
            pluck(c, i * 6.0 + b * 1.5, bass[i], b == 0 ? 0.3f : 0.18f, 0.5);
    }
    for (std::size_t i = 0; i < std::size(line); ++i)
        bell(c, i * 3.0 + 0.75, line[i], 0.12f, 1.8);
}

// The first chapter's mountain road: open fifths and wind, lonely bells from a D minor pentatonic.
void mountainMusic(Canvas& c) {
    c.add({.length = c.seconds(), .freq = hz(38), .gain = 0.16f, .pulseHz = 0.1, .pulse = 0.3});
    c.add({.length = c.seconds(), .freq = hz(45), .gain = 0.1f, .pulseHz = 0.15, .pulse = 0.5});
    bed(c, Pass::Band, 700, 0.05f, 0.1, 0.7, 0.6);
    pad(c, 0, 10.5, {50, 57, 62}, 0.04f, 600);
    pad(c, 10, 10.5, {46, 53, 62}, 0.04f, 600);
    const int scale[] = {74, 77, 79, 81, 84};
    for (double t = 0.5; t < c.seconds() - 0.5; t += c.random(1.6, 3.2))
        bell(c, t, scale[int(c.random(0, double(std::size(scale)) - 0.01))], 0.1f, 2.0,
             float(c.random(-0.6, 0.6)));
}

// The dark park: a tritone that never resolves, an out-of-tune music box, a distant slow pulse.
void creepyMusic(Canvas& c) {
    c.add({.shape = Shape::Saw,
           .length = c.seconds(),
           .freq = hz(36),
           .gain = 0.1f,
           .pass = Pass::Low,
           .cutoff = 250,
           .pulseHz = 0.125,
           .pulse = 0.6});
    pad(c, 0, 8.6, {48, 54}, 0.05f, 600);
    pad(c, 8, 8.6, {47, 53}, 0.05f, 600);
    c.add(
        {.length = c.seconds(), .freq = hz(76), .gain = 0.015f, .pan = -0.5f, .pulseHz = 0.25, .pulse = 0.9});
    c.add({.length = c.seconds(),
           .freq = hz(77),
           .gain = 0.015f,
           .pan = 0.5f,
           .pulseHz = 0.1875,
           .pulse = 0.9});
    const double box[] = {84.3, 79.2, 80.3, 75.4, 78.3, 72.2};
    double t = 0.7;
    for (std::size_t i = 0; t < c.seconds() - 0.5; ++i, t += c.random(1.2, 2.6))
        bell(c, t, box[i % std::size(box)], 0.08f, 1.0, float(c.random(-0.7, 0.7)));
    for (double beat = 0; beat < c.seconds(); beat += 2)
        thump(c, beat, 70, 40, 0.25f, 0.12);
}

// The Zorev recordings: a restless plucked ostinato, a Phrygian turn (Dm, Eb), a high whine.
void zorevVideoMusic(Canvas& c) {
    pad(c, 0, 8.5, {50, 53, 57}, 0.05f, 900);
    pad(c, 8, 8.5, {51, 55, 58}, 0.05f, 900);
    for (int i = 0; i < 32; ++i) {
        double note = i < 16 ? 38 : 39;
        pluck(c, i * 0.5, note + (i % 4 == 3 ? 12 : 0), i % 4 == 0 ? 0.3f : 0.16f, 0.25);
    }
    c.add({.length = c.seconds(),
           .freq = hz(86),
           .gain = 0.02f,
           .wobbleHz = 0.25,
           .wobble = 0.3,
           .pulseHz = 0.125,
           .pulse = 0.8});
}

// Episode two's chapter menu: felt-piano chords in E minor (Em, C, Am, B) under a breath of strings,
// one high note left hanging over each.
void chapterMenuMusic(Canvas& c) {
    const int chords[][3] = {{40, 47, 55}, {36, 43, 52}, {33, 45, 48}, {35, 42, 51}};
    const int top[] = {79, 76, 76, 78};
    static_assert(std::size(top) == std::size(chords));
    for (std::size_t i = 0; i < std::size(chords); ++i) {
        double at = i * 5.0;
        pad(c, at, 5.6, {chords[i][0] + 12, chords[i][2]}, 0.035f, 600);
        for (std::size_t n = 0; n < std::size(chords[i]); ++n)
            pluck(c, at + n * 0.12, chords[i][n], 0.18f, 0.9);
        bell(c, at + 2.5, top[i], 0.08f, 2.2, i % 2 ? 0.4f : -0.4f);
    }
    drone(c, 28, 0.08f, 0.05);
}

// Episode one's opening: a low drone and a swelling cloud, waiting.
void creepyLoading(Canvas& c) {
    drone(c, 36, 0.15f, 0.125);
    bed(c, Pass::Band, 400, 0.08f, 0.125, 0.9, 1.5);
    pad(c, 0, 8.5, {48, 49, 55}, 0.04f, 500);
}

// The last scene at dawn, and the credits: E minor finding G major (Em, C, G, D), slow and still
// uneasy, a bell line that comes to rest.
void endingMusic(Canvas& c) {
    const int chords[][3] = {{52, 55, 59}, {48, 52, 55}, {43, 50, 55}, {50, 54, 57}};
    const int bass[] = {28, 36, 31, 38};
    static_assert(std::size(bass) == std::size(chords));
    const int line[] = {76, 74, 71, 72, 74, 71, 67, 69};
    for (std::size_t i = 0; i < std::size(chords); ++i) {
        pad(c, i * 6.0, 6.8, {chords[i][0], chords[i][1], chords[i][2]}, 0.045f, 1000);
        pluck(c, i * 6.0, bass[i], 0.25f, 1.2);
        pluck(c, i * 6.0 + 3, bass[i] + 7, 0.12f, 1.0);
    }
    for (std::size_t i = 0; i < std::size(line); ++i)
        bell(c, i * 3.0 + 1.5, line[i], 0.11f, 2.0, i % 2 ? 0.25f : -0.25f);
}

// Game over: a falling bell line over a dying minor chord, after one low blow.
void gameOverMusic(Canvas& c) {
    thump(c, 0, 90, 30, 0.6f, 0.4);
    hiss(c, 0, 1.5, Pass::Low, 300, 0.2f, 0.005, 0.3);
    pad(c, 0.1, 5.5, {45, 48, 52}, 0.06f, 700);
    const int line[] = {69, 67, 65, 64, 57};
    for (std::size_t i = 0; i < std::size(line); ++i)
        bell(c, 0.4 + i * 0.7, line[i], 0.16f, 1.6);
}

} // namespace

void addMusic(std::vector<Recipe>& book) {
    const Room hall{0.85f, 0.4f, 0.35f};
    book.insert(book.end(), {
                                {"menu_music", 16, true, hall, 0.5f, menuMusic},
                                {"main_theme", 24, true, hall, 0.5f, mainTheme},
                                {"mountain_music", 20, true, hall, 0.45f, mountainMusic},
                                {"creepy_music", 16, true, hall, 0.45f, creepyMusic},
                                {"zorev_video_music", 16, true, hall, 0.5f, zorevVideoMusic},
                                {"creepy_loading", 8, true, hall, 0.45f, creepyLoading},
                                {"chapter_menu_music", 20, true, hall, 0.45f, chapterMenuMusic},
                                {"ending_music", 24, true, hall, 0.45f, endingMusic},
                                {"game_over_music", 6, false, hall, 0.6f, gameOverMusic},
                            });
}

} // namespace umbra::synth
