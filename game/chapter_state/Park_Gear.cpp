/*
 * Gates the gear button on a place flag; a separate call saves the opened door and its hint.
 */
#include "game/chapter_state/Park_Gear.h"

#include "engine/core/Game.h"
#include "game/chapter_state/ObjectiveHints.h"
#include "game/saved_state/SavedState.h"

namespace umbra {

void Park_Gear::Gear_Set_Place(int set) {
    // Other values leave the flag as it was.
    if (set == 0 || set == 1) Canvas_Set = set;
}

void Park_Gear::Gear_Button_Push() {
    if (Canvas_Set != 1) {
        if (FrameAnimator* wrong = WrongButtonSelect.get()) wrong->setTrigger("WrongSelect");
        return;
    }
    for (const ObjectRef& o : Most_Show)
        o.show();
    // Hiding comes second, so an object in both lists ends up hidden.
    for (const ObjectRef& o : Most_Hide)
        o.hide();
}

void Park_Gear::Gear_Set_Place_Save() {
    SavedState save(game().store());
    save.set(keys::ParkDoor_Opened, 1);
    save.set(keys::Target_Help, parkHint());
    showObjectiveHint(FoundObject, parkHint());
}

} // namespace umbra
