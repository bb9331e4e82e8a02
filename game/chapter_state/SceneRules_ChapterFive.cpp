#include "game/chapter_state/SceneRuleTables.h"

namespace umbra {

using namespace keys;
using namespace rules;

// The mask puzzle counts its masks afresh at every start. With both the pottery paper found and the
// wall candles solved the hero ends at the candles.
void scene39Rules(SceneRules& r) {
    r.write(Puzzle_Masks_Fixed_Number, 0);
    if (r.is(Pottery_Paper_Found, 1))
        r.show(FL(0)).hide(B(0), B(1)).show(A(0), A(1)).heroTo({794, kScene39Floor, 0});
    if (r.is(WallCandle_Puzzle_Sloved, 1))
        r.heroTo({338, kScene39Floor, 0})
            .hide(A(1))
            .show(A(2), A(3), A(4), A(5), A(6))
            .hide(B(2), B(3), B(4), B(5));
}

// The mansion, after a game over there.
void scene40Rules(SceneRules& r) {
    if (r.is(Mansion2_GameOver, 1)) r.hide(B(0)).show(A(0));
}

// The final scene, in the variant that the call with the floppy disk chose.
void scene44Rules(SceneRules& r) {
    if (r.is(Call_With_Mother_On_FloppyDisk, 1))
        r.hide(B(0)).show(A(0));
    else
        r.show(B(0)).hide(A(0));
    r.write(Game_Completed, 1);
}

} // namespace umbra
