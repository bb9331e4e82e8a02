#include "game/audio/BGmusic_lvl_1_Creepy.h"
#include "game/audio/BGmusic_lvl_1_Mountain.h"
#include "game/chapter_state/SceneRuleTables.h"

namespace umbra {

using namespace keys;
using namespace rules;

// When both arrival flags are 1 the later row wins: the hero ends at the well's side.
void scene3Rules(SceneRules& r) {
    r.resume<BGmusic_lvl_1_Mountain>();
    if (r.is(AfterPark, 1)) r.heroTo({-80, kScene3Floor, 1});
    if (r.is(AfterWaterWell, 1)) r.heroTo({-357, kScene3Floor, 1});
    if (r.is(HandelOnWaterWell, 1)) r.show(A(0)).hide(B(0));
    if (r.is(FenceUnlock, 1)) r.hide(B(1)).show(A(1));
    if (r.is(TriangelSymbolFounded, 1)) r.hide(A(2));
    if (r.is(FirstMantionTimeline, 1)) r.hide(A(3));
    if (r.is(ParkDoor_Opened, 1)) r.hide(B(2), B(3), B(4), B(5), B(6)).show(A(4), A(5));
}

// The park.
void scene4Rules(SceneRules& r) {
    if (r.is(HandelFounded, 1)) r.hide(B(1), B(2), A(0)).show(A(2), A(3));
    if (r.is(CircleSetInPlace, 1)) r.hide(B(0)).show(A(1));
    if (r.is(CircleSymbolFounded, 1) && r.is(PhoneBooth_End, 0)) r.show(A(4), A(5), A(7)).hide(B(3));
    if (r.is(CircleSymbolFounded, 1)) r.hide(B(4));
}

// The well. The hero and the loading overlay have read "ArrivedInWaterWell" before row 2 writes it.
void scene5Rules(SceneRules& r) {
    r.pause<BGmusic_lvl_1_Mountain>();
    if (r.is(ArrivedInWaterWell, 0)) r.show(B(0)).write(ArrivedInWaterWell, 1);
    if (r.is(LighterFounded, 1)) r.hide(A(0));
    if (r.is(FenceKeyFounded, 1)) r.hide(A(1));
    if (r.is(TriangleSetInPlace, 1)) r.show(A(2), A(3), A(4)).hide(A(5));
    if (r.is(TriangleSetInPlace, 1) && r.is(CircleSymbolFounded, 0)) r.show(A(6));
    if (r.is(CircleSymbolFounded, 1)) r.hide(A(6));
}

// The end of chapter one opens chapter two in the menu.
void scene6Rules(SceneRules& r) {
    r.pause<BGmusic_lvl_1_Creepy>().pause<BGmusic_lvl_1_Mountain>();
    if (r.key(Chapter_Number_Passed) <= 1) r.write(Chapter_Number_Passed, 2);
}

} // namespace umbra
