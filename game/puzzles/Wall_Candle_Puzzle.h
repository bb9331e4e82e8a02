#pragma once

#include "engine/core/Refs.h"
#include "engine/core/Registry.h"
#include "engine/core/Script.h"

#include <vector>

namespace umbra {

// Candle buttons add their numbers to a sum; a sum of exactly 4 plays the picture timeline three
// seconds later and marks the puzzle solved. Only the solved flag is saved.
class Wall_Candle_Puzzle : public Script {
public:
    int Wall_Candle_Sloved = 0;
    ObjectRef Wall_Candles_Canvases;
    ObjectRef Tableu_Picture_Timeline;
    std::vector<ObjectRef> Wall_Candles_Canvase;

    // Bound to each candle button with that candle's number.
    void Wall_Candle_Slove(int Number_Sum);
    // Runs as a delayed call once the sum is 4.
    void Picture_Timeline();

    static void describe(ClassBuilder<Wall_Candle_Puzzle>& b) {
        b.UMBRA_FIELD(Wall_Candle_Sloved)
            .UMBRA_FIELD(Wall_Candles_Canvases)
            .UMBRA_FIELD(Tableu_Picture_Timeline)
            .UMBRA_FIELD(Wall_Candles_Canvase)
            .UMBRA_METHOD(Wall_Candle_Slove)
            .UMBRA_METHOD(Picture_Timeline);
    }
};

} // namespace umbra
