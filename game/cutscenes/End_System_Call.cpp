/*
 * Writes two saved values at start, then resumes the ambient player.
 */
#include "game/cutscenes/End_System_Call.h"

#include "game/audio/BuidlingAmbient_1_Sound.h"
#include "game/audio/PersistentPlayer.h"
#include "game/saved_state/SavedState.h"

namespace umbra {

void End_System_Call::start() {
    SavedState save(game().store());
    // The slot is marked by the literal text null, not by removing the key.
    save.set(keys::ButtonStatus3, "null");
    save.set(keys::Call_With_Mother_On_FloppyDisk, 1);
    resumePlayer<BuidlingAmbient_1_Sound>(game());
}

} // namespace umbra
