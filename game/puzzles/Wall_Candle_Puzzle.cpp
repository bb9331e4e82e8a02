#include "game/puzzles/Wall_Candle_Puzzle.h"

#include "engine/core/Game.h"
#include "engine/core/Log.h"
#include "game/chapter_state/SceneArray.h"
#include "game/saved_state/SavedState.h"

#include <fmt/format.h>

namespace umbra {

void Wall_Candle_Puzzle::Wall_Candle_Slove(int Number_Sum) {
    log().debug(fieldLine(*this, Wall_Candle_Sloved));
    Wall_Candle_Sloved += Number_Sum;
    // Every arrival at 4 schedules the picture again; a sum that jumps over 4 does not solve it.
    if (Wall_Candle_Sloved == 4) UMBRA_INVOKE(Picture_Timeline, 3);
    log().debug(fieldLine(*this, Wall_Candle_Sloved));
}

void Wall_Candle_Puzzle::Picture_Timeline() {
    Wall_Candles_Canvases.hide();
    for (const ObjectRef& part : Wall_Candles_Canvase)
        part.hide();
    Tableu_Picture_Timeline.show();
    SavedState(game().store()).set(keys::WallCandle_Puzzle_Sloved, 1);
}

} // namespace umbra
