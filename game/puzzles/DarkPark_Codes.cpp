/*
 * Runs two toggles on scene objects: the lighter with its light and collision areas, and the
 * sirens with their cut wires. Opening a panel stores its number, and the pliers use that number
 * to pick which siren to cut. The cut count then decides when the scene is left.
 */
#include "game/puzzles/DarkPark_Codes.h"

#include "engine/core/Game.h"
#include "engine/core/Log.h"
#include "game/chapter_state/SceneArray.h"
#include "game/puzzles/SceneSounds.h"
#include "game/saved_state/SavedState.h"

#include <fmt/format.h>

namespace umbra {

namespace {

void cut(const std::vector<ObjectRef>& shown, const std::vector<ObjectRef>& hidden) {
    for (const ObjectRef& o : shown)
        o.show();
    for (const ObjectRef& o : hidden)
        o.hide();
}

} // namespace

void DarkPark_Codes::start() {
    if (Level_Number == 11) {
        LighterLight.show();
        FullDark.hide();
    } else {
        LighterLight.hide();
        FullDark.show();
    }
}

void DarkPark_Codes::LighterClick() {
    if (LighterClick_Number == 0) {
        LighterLight.show();
        FullDark.hide();
        LighterClick_Number = 1;
        stop(LighterSounds[kLightingSound]);
        play(LighterSounds[kLightingSound]);
        switchNumber36(true);
    } else if (LighterClick_Number == 1) {
        LighterLight.hide();
        FullDark.show();
        LighterClick_Number = 0;
        // Silences a lighting sound that is still running, so that it does not overlap the
        // putting-out one.
        stop(LighterSounds[kLightingSound]);
        stop(LighterSounds[kPuttingOutSound]);
        play(LighterSounds[kPuttingOutSound]);
        switchNumber36(false);
    }
}

void DarkPark_Codes::Siren_Canvas_Open(int SirenNumber) {
    SirenCanvas_Number = SirenNumber;
    // After cuts in panels 1, 2, 3 and 4 the count is 4, and the 0 from the closing button leaves
    // the scene.
    if (SirenNumber == 0 && SirenTurnOff_Number == 4) finish();
}

void DarkPark_Codes::DiagonalPliers_Select() {
    // With a panel open the pliers cut; with none open they can finish the puzzle just as closing
    // a panel does.
    if (SirenCanvas_Number != 0) {
        ++SirenTurnOff_Number;
        switch (SirenCanvas_Number) {
        case 1:
            cut(Siren1_On, Siren1_Off);
            break;
        case 2:
            cut(Siren2_On, Siren2_Off);
            break;
        case 3:
            cut(Siren3_On, Siren3_Off);
            break;
        case 4:
            cut(Siren4_On, Siren4_Off);
            break;
        default:
            break;
        }
    } else if (SirenTurnOff_Number == 4) {
        finish();
    }
}

// Every copy of the puzzle records scene 10 as the place to continue, whatever scene it sits in.
void DarkPark_Codes::finish() {
    game().loadScene(game().currentSceneIndex() + 1);
    // Written after the load request, so it relies on loadScene returning to its caller.
    SavedState(game().store()).set(keys::LevelSave, 10);
}

// A missing area is logged and skipped, so the remaining ones are still switched.
void DarkPark_Codes::switchNumber36(bool on) const {
    for (const ComponentRef<BoxCollider2D>& area : Number36)
        if (BoxCollider2D* box = area.get())
            box->setEnabled(on);
        else
            log().warn(fmt::format("{}: a collision area is not set or gone", UMBRA_LABEL(Number36)));
}

// Reports the first list that is too short. The lighter code indexes both sounds without a bounds
// check, so it depends on this.
std::string DarkPark_Codes::problem() const {
    for (std::string shortList :
         {tooShort(*this, Number36, kNumber36Areas), tooShort(*this, LighterSounds, kLighterSounds)})
        if (!shortList.empty()) return shortList;
    return {};
}

} // namespace umbra
