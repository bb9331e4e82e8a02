#include "game/audio/BGmusic.h"
#include "game/audio/BuidlingAmbient_1_Sound.h"
#include "game/audio/ZorevVideo_BG_Music.h"
#include "game/chapter_state/SceneRuleTables.h"

namespace umbra {

using namespace keys;
using namespace rules;

void scene27Rules(SceneRules& r) {
    r.pause<BuidlingAmbient_1_Sound>().pause<ZorevVideo_BG_Music>();
    if (r.is(First_Gem_Zorev_Passed, 1))
        r.resume<ZorevVideo_BG_Music>()
            .showEveryFirstLoading()
            .trace(First_Gem_Zorev_Passed)
            .heroScale(kFacingLeft)
            .heroTo({-216, kBuildingFloor, 0})
            .hide(B(0), B(1))
            .show(A(0), A(1));
}

void scene28Rules(SceneRules& r) {
    r.heroTo({-575.7f, kBuildingFloor, 0}).heroScale(kFacingRight);
    if (r.is(First_Gem_Zorev_Passed, 1)) r.hide(B(0), B(1), B(2), B(3)).show(A(0), A(1), A(2));
}

// The two gem scenes offer their A0 after ten deaths.
void scene30Rules(SceneRules& r) {
    r.trace(SecondGem_Death_Number);
    if (r.key(SecondGem_Death_Number) > 9) r.show(A(0));
}

void scene31Rules(SceneRules& r) {
    r.pause<ZorevVideo_BG_Music>().trace(ThirdGem_Death_Number);
    if (r.key(ThirdGem_Death_Number) > 9) r.show(A(0));
}

// Once the game is completed the scene shows its completed objects, in the variant of the build's store.
void scene33Rules(SceneRules& r) {
    if (r.is(Game_Completed, 1)) {
        r.hide(B(2)).show(A(2));
        if (r.is(CafeBazaar, 1)) r.show(A(3)).hide(A(4));
        if (r.is(Myket, 1)) r.hide(A(3)).show(A(4));
    }
}

void scene36Rules(SceneRules& r) {
    r.pause<BGmusic>();
}

} // namespace umbra
