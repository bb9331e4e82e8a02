#include "app/synth/recipes/Kit.h"
#include "app/synth/recipes/Recipes.h"

namespace umbra::synth {

using namespace kit;

namespace {

// Menu buttons: a dry tick; episode one's touch a softer, lower one.
void click(Canvas& c) {
    tick(c, 0, 2600, 0.6f);
}
void touch(Canvas& c) {
    c.add({.at = 0,
           .length = 0.09,
           .freq = 620,
           .glideTo = 380,
           .gain = 0.4f,
           .attack = 0.002,
           .decay = 0.025});
    tick(c, 0, 1400, 0.25f);
}

// Something found: two cold bell notes a fifth apart, the second lower.
void pickUp(Canvas& c) {
    bell(c, 0, 81, 0.35f, 0.9, -0.2f);
    bell(c, 0.14, 74, 0.3f, 1.1, 0.2f);
}

// A found object put to use: set down with a soft knock and a low bell.
void setObject(Canvas& c) {
    thump(c, 0, 160, 90, 0.4f, 0.04);
    tick(c, 0, 1200, 0.2f);
    bell(c, 0.05, 62, 0.25f, 0.8);
}

// A stone symbol pressed into its place.
void symbolPlace(Canvas& c) {
    thump(c, 0, 140, 70, 0.5f, 0.05);
    hiss(c, 0, 0.15, Pass::Band, 1100, 0.3f, 0.002, 0.03, 1.5);
    bell(c, 0.08, 57, 0.2f, 1.0);
}

// A lock giving: two latch clicks, the bolt sliding, a dull stop.
void unlock(Canvas& c) {
    tick(c, 0, 2800, 0.5f);
    hiss(c, 0.06, 0.18, Pass::Band, 1400, 0.15f, 0.02, 0, 2, 900);
    tick(c, 0.24, 2200, 0.6f);
    thump(c, 0.25, 130, 70, 0.4f, 0.05);
    ring(c, 0.24, 900, 0.08f, 0.1);
}

// A disk slid into a drive until it catches.
void diskInsert(Canvas& c) {
    hiss(c, 0, 0.28, Pass::Band, 800, 0.25f, 0.03, 0, 2, 2200);
    tick(c, 0.3, 3000, 0.5f);
    thump(c, 0.31, 200, 120, 0.2f, 0.03);
}

// Cables: pulled from a socket, dropped, and clicked home.
void cableLift(Canvas& c) {
    hiss(c, 0, 0.2, Pass::Band, 600, 0.3f, 0.01, 0.05, 1.5, 1200);
    tick(c, 0.02, 3200, 0.3f);
}
void cableDrop(Canvas& c) {
    thump(c, 0, 120, 70, 0.5f, 0.04);
    for (int i = 0; i < 3; ++i)
        tick(c, 0.04 + i * c.random(0.03, 0.06), c.random(1500, 2500), 0.2f / float(i + 1));
}
void cableClick(Canvas& c) {
    tick(c, 0, 2200, 0.6f);
    ring(c, 0, 3200, 0.08f, 0.03);
}

// Books: paper moving, a volume taken out, a volume slid into its place.
void bookLift(Canvas& c) {
    for (int i = 0; i < 4; ++i)
        hiss(c, i * 0.08 + c.random(0, 0.03), 0.1, Pass::High, 3000, 0.25f, 0.005, 0.03);
    hiss(c, 0, 0.4, Pass::Band, 1500, 0.1f, 0.05, 0.1);
}
void bookPickup(Canvas& c) {
    bookLift(c);
    thump(c, 0.35, 140, 90, 0.35f, 0.04);
}
void bookPlaced(Canvas& c) {
    hiss(c, 0, 0.2, Pass::Band, 900, 0.2f, 0.02, 0.05, 1.2);
    thump(c, 0.2, 150, 80, 0.6f, 0.05);
    tick(c, 0.2, 900, 0.3f);
}

// Porcelain masks: scraped up, clacked down, set on their stand.
void maskLift(Canvas& c) {
    hiss(c, 0, 0.3, Pass::Band, 1500, 0.25f, 0.02, 0.08, 3);
    ring(c, 0, 1700, 0.05f, 0.04);
}
void maskDrop(Canvas& c) {
    ring(c, 0, 1100, 0.3f, 0.06);
    thump(c, 0, 150, 80, 0.3f, 0.03);
    ring(c, 0.09, 1150, 0.12f, 0.04, 0.3f);
}
void maskPlaced(Canvas& c) {
    ring(c, 0, 1000, 0.25f, 0.07);
    thump(c, 0, 130, 70, 0.3f, 0.04);
    bell(c, 0.1, 55, 0.2f, 1.0);
}

// A lighter: the wheel's scratch, the flint, the flame catching; and its lid shut.
void lighterOn(Canvas& c) {
    hiss(c, 0, 0.06, Pass::High, 3000, 0.4f, 0.002, 0.02);
    tick(c, 0.06, 4000, 0.3f);
    hiss(c, 0.08, 0.7, Pass::Band, 380, 0.35f, 0.06, 0.25, 0.8);
}
void lighterOff(Canvas& c) {
    tick(c, 0, 2800, 0.5f);
    ring(c, 0, 2900, 0.08f, 0.05);
}

// Pliers biting through a wire.
void pliersCut(Canvas& c) {
    tick(c, 0, 4200, 0.7f);
    ring(c, 0, 2100, 0.15f, 0.08);
}

// Warning tape torn away: a rapid crackle that thins out.
void tapeTear(Canvas& c) {
    c.add({.shape = Shape::Noise,
           .length = 0.6,
           .gain = 0.5f,
           .attack = 0.02,
           .decay = 0.3,
           .release = 0.1,
           .pass = Pass::Band,
           .cutoff = 1800,
           .cutoffTo = 2600,
           .q = 1.2,
           .pulseHz = 38,
           .pulse = 0.8});
}

// A blade driven into stone: the hit, grit, and the blade ringing on.
void knifeInRock(Canvas& c) {
    hiss(c, 0, 0.1, Pass::High, 2000, 0.6f, 0.001, 0.02);
    thump(c, 0, 180, 80, 0.4f, 0.05);
    ring(c, 0, 1300, 0.25f, 0.3);
}

// Not yet: two low notes falling, a door that stays shut.
void notYet(Canvas& c) {
    pluck(c, 0, 50, 0.4f, 0.3);
    pluck(c, 0.18, 49, 0.4f, 0.4);
}

} // namespace

void addObjectSounds(std::vector<Recipe>& book) {
    const Room room{0.4f, 0.5f, 0.12f}, hall{0.8f, 0.4f, 0.3f};
    book.insert(book.end(), {
                                {"click", 0.15, false, room, 0.7f, click},
                                {"touch", 0.2, false, room, 0.6f, touch},
                                {"pick_up", 2.0, false, hall, 0.6f, pickUp},
                                {"set_object", 1.2, false, hall, 0.6f, setObject},
                                {"symbol_place", 1.2, false, hall, 0.7f, symbolPlace},
                                {"unlock", 0.8, false, room, 0.7f, unlock},
                                {"disk_insert", 0.6, false, room, 0.6f, diskInsert},
                                {"cable_lift", 0.35, false, room, 0.5f, cableLift},
                                {"cable_drop", 0.4, false, room, 0.6f, cableDrop},
                                {"cable_click", 0.3, false, room, 0.7f, cableClick},
                                {"book_lift", 0.5, false, room, 0.5f, bookLift},
                                {"book_pickup", 0.6, false, room, 0.6f, bookPickup},
                                {"book_placed", 0.6, false, room, 0.7f, bookPlaced},
                                {"mask_lift", 0.45, false, room, 0.5f, maskLift},
                                {"mask_drop", 0.6, false, room, 0.7f, maskDrop},
                                {"mask_placed", 1.2, false, hall, 0.7f, maskPlaced},
                                {"lighter_on", 0.9, false, room, 0.6f, lighterOn},
                                {"lighter_off", 0.35, false, room, 0.6f, lighterOff},
                                {"pliers_cut", 0.5, false, room, 0.7f, pliersCut},
                                {"tape_tear", 0.7, false, room, 0.6f, tapeTear},
                                {"knife_in_rock", 1.5, false, hall, 0.8f, knifeInRock},
                                {"not_yet", 1.0, false, room, 0.6f, notYet},
                            });
}

} // namespace umbra::synth
