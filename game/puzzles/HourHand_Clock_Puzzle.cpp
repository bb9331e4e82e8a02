/*
 * Each press advances one hand's count, and the press that makes it 10:20 swaps the hands and
 * gramophone pictures and switches both buttons off.
 */
#include "game/puzzles/HourHand_Clock_Puzzle.h"

#include "engine/core/Log.h"
#include "game/chapter_state/SceneArray.h"
#include "game/puzzles/SceneSounds.h"

#include <fmt/format.h>

namespace umbra {

namespace {

void switchOff(const ComponentRef<Button>& button) {
    if (Button* b = button.get())
        b->setEnabled(false);
    else
        log().warn("a clock button is not set or gone: it stays on");
}

} // namespace

void HourHand_Clock_Puzzle::Click_HourHand_Rotation(int Hour_Minute) {
    if (Hour_Minute == 1) {
        Minute += 5;
        // The wrap tests for exactly 60, so Minute has to stay a multiple of 5. Minutes never
        // carry into the hour.
        if (Minute == 60) Minute = 0;
    } else if (Hour_Minute == 0) {
        Hour += 1;
        if (Hour == 12) Hour = 0;
    }
    // From 1:30 this takes nine hour presses and ten minute presses, in any order that does not
    // meet 10:20 sooner.
    if (Hour == 10 && Minute == 20) {
        Clock_Hands[kUnsolvedHands].hide();
        Clock_Hands[kSolvedHands].show();
        switchOff(HourHand_Button);
        switchOff(MinuteHand_Button);
        play(Gramophone_Breaked);
        Normal_Gramophone.hide();
        Opened_Gramophone.show();
    }
    log().debug(fmt::format("{}\n{}", fieldLine(*this, Hour), fieldLine(*this, Minute)));
}

std::string HourHand_Clock_Puzzle::problem() const {
    return tooShort(*this, Clock_Hands, kClockHands);
}

} // namespace umbra
