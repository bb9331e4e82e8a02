/*
 * Sets one saved flag to 1, then resumes the ZorevVideo_BG_Music player; a repeat leaves the flag
 * unchanged.
 */
#include "game/chapter_state/Gem_Take_Save.h"

#include "game/audio/PersistentPlayer.h"
#include "game/audio/ZorevVideo_BG_Music.h"
#include "game/saved_state/SavedState.h"

namespace umbra {

void Gem_Take_Save::start() {
    SavedState(game().store()).set(keys::First_Gem_Zorev_Passed, 1);
    resumePlayer<ZorevVideo_BG_Music>(game());
}

} // namespace umbra
