#include "game/chapter_state/SavedState_Of_Levels.h"

namespace umbra {

void SavedState_Of_Levels::Change_Graphics() {}

} // namespace umbra
