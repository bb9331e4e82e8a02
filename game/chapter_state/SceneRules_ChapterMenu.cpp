#include "game/chapter_state/SceneRuleTables.h"

namespace umbra {

using namespace keys;
using namespace rules;

// The chapter menu: A0-A2 mark the frame rates 30, 60, 120 and A7-A9 the graphics levels 0, 1, 2;
// B0-B3 are the locked and A3-A6 the open entries of chapters two to five; A10 and A11 are the Cafe
// Bazaar and Myket variants of a store-specific object.
void chapterMenuRules(SceneRules& r) {
    if (r.is(FrameRate, 30)) r.show(A(0)).hide(A(1), A(2));
    if (r.is(FrameRate, 60)) r.hide(A(0)).show(A(1)).hide(A(2));
    if (r.is(FrameRate, 120)) r.hide(A(0), A(1)).show(A(2));
    if (r.is(Graphic_Quality, 0)) r.show(A(7)).hide(A(8), A(9));
    if (r.is(Graphic_Quality, 1)) r.hide(A(7)).show(A(8)).hide(A(9));
    if (r.is(Graphic_Quality, 2)) r.hide(A(7), A(8)).show(A(9));
    r.show(B(0), B(1), B(2), B(3)).hide(A(3), A(4), A(5), A(6));
    if (r.key(Chapter_Number_Passed) > 1) r.hide(B(0)).show(A(3));
    if (r.key(Chapter_Number_Passed) > 2) r.hide(B(1)).show(A(4));
    if (r.key(Chapter_Number_Passed) > 3) r.hide(B(2)).show(A(5));
    if (r.key(Chapter_Number_Passed) > 4) r.hide(B(3)).show(A(6));
    if (r.is(CafeBazaar, 1)) r.show(A(10)).hide(A(11));
    if (r.is(Myket, 1)) r.hide(A(10)).show(A(11));
}

} // namespace umbra
