#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Refs.h"
#include "engine/core/Registry.h"
#include "engine/core/Script.h"
#include "engine/ui/Widgets.h"

#include <cstddef>
#include <string>
#include <vector>

namespace umbra {

// A clock set with an hour button and a minute button; at 10:20 the gramophone breaks open and the
// buttons take no more presses. It starts at 1:30 every time its scene starts.
class HourHand_Clock_Puzzle : public Script {
public:
    int Hour = 1;
    int Minute = 30;
    ComponentRef<Button> HourHand_Button;
    ComponentRef<Button> MinuteHand_Button;
    ObjectRef Normal_Gramophone;
    ObjectRef Opened_Gramophone;
    ComponentRef<AudioSource> Gramophone_Breaked;
    // The positions of Clock_Hands: the hands shown while the clock is unsolved, and once it is solved.
    enum ClockHands : std::size_t { kUnsolvedHands, kSolvedHands, kClockHands };
    std::vector<ObjectRef> Clock_Hands;

    // Bound to the hour button with 0 and to the minute button with 1.
    void Click_HourHand_Rotation(int Hour_Minute);

    std::string problem() const;

    static void describe(ClassBuilder<HourHand_Clock_Puzzle>& b) {
        b.UMBRA_FIELD(Hour)
            .UMBRA_FIELD(Minute)
            .UMBRA_FIELD(HourHand_Button)
            .UMBRA_FIELD(MinuteHand_Button)
            .UMBRA_FIELD(Normal_Gramophone)
            .UMBRA_FIELD(Opened_Gramophone)
            .UMBRA_FIELD(Gramophone_Breaked)
            .UMBRA_FIELD(Clock_Hands)
            .UMBRA_METHOD(Click_HourHand_Rotation)
            .validate(&HourHand_Clock_Puzzle::problem);
    }
};

} // namespace umbra
