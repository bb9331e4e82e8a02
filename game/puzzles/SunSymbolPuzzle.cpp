/*
 * Runs a puzzle in one of two forms that end by showing the same button. A symbol press fires the
 * animation trigger for that symbol's current state and then steps the state, so picture and
 * counter advance together. The slider form keeps no state and reads its sliders afresh at each
 * call. start() has to run before SymbolMove, because it creates the counters.
 */
#include "game/puzzles/SunSymbolPuzzle.h"

#include "engine/core/Log.h"
#include "game/chapter_state/SceneArray.h"

#include <array>
#include <fmt/format.h>

namespace umbra {

namespace {

// The trigger that takes a symbol on from each state of its cycle.
constexpr std::array kMoveTriggers{"Up-Mid", "Mid-Down", "Down-Mid", "Mid-Up"};
constexpr int kCycleStates = int(kMoveTriggers.size());

} // namespace

void SunSymbolPuzzle::start() {
    // Sized by kSymbols, not by the scene's list, so the fixed indices of the solution test exist
    // whatever the scene holds.
    SymbolMoveNumber.assign(kSymbols, 0);
    SlovedPuzzleButton.hide();
}

void SunSymbolPuzzle::SymbolMove(int SymbolNumber) {
    if (SymbolMoveNumber.size() != kSymbols) {
        log().error(fmt::format("{} on {} before the scene start: ignored", UMBRA_LABEL(SymbolMove),
                                gameObject().path()));
        return;
    }
    // The arrangement is tested before the move: the solution shows on the press after it is reached.
    const std::vector<int>& s = SymbolMoveNumber;
    // Symbol 1 is not part of the solution. Pressing symbols 0 and 2 twice and symbol 4 once
    // reaches it; from then on presses return here, so the arrangement no longer moves.
    if (s[0] == 2 && s[4] == 1 && s[2] == 2 && s[3] == 0) {
        SlovedPuzzleButton.show();
        return;
    }
    if (SymbolNumber < 0 || std::size_t(SymbolNumber) >= SunSymbol.size() ||
        std::size_t(SymbolNumber) >= kSymbols) {
        log().error(fmt::format("{}({}) on {}: no such symbol ({} set, 0 to {} used)",
                                UMBRA_LABEL(SymbolMove), SymbolNumber, gameObject().path(), SunSymbol.size(),
                                kSymbols - 1));
        return;
    }
    int& state = SymbolMoveNumber[std::size_t(SymbolNumber)];
    // Keeps the lookup inside the trigger table, whose indices are the states.
    if (state < 0 || state >= kCycleStates) return;
    if (FrameAnimator* symbol = SunSymbol[std::size_t(SymbolNumber)].get())
        symbol->setTrigger(kMoveTriggers[std::size_t(state)]);
    else
        log().warn(
            fmt::format("{}[{}] is gone: its move trigger is lost", UMBRA_LABEL(SunSymbol), SymbolNumber));
    // The state advances even when the animator is gone, so the puzzle can still be solved. After
    // state 3, (3 + 1) % 4 starts the cycle again at 0.
    state = (state + 1) % kCycleStates;
}

void SunSymbolPuzzle::SymbolSlider_Move() {
    if (std::string shortList = tooShort(*this, Symbole_Slider, kSliders); !shortList.empty()) {
        log().error(
            fmt::format("{} on {}: the slider form: {}", className(*this), gameObject().path(), shortList));
        return;
    }
    // A slider that is gone reads as 0, which fails the tests on sliders 0, 1 and 2.
    auto value = [this](std::size_t i) {
        const Slider* s = Symbole_Slider[i].get();
        return s ? s->value() : 0.0f;
    };
    auto debugValue = [&](std::size_t i) {
        log().debug(fmt::format("{}[{}] : {}", sceneFieldName(*this, &Symbole_Slider), i, value(i)));
    };
    // The tests run in stages so that the log shows how far an arrangement got. The bounds are
    // strict: 0.9, 0.5, 0.9 and 0.1 for sliders 0 to 3 solve it, while exactly 0.85 on slider 0
    // does not.
    if (!(value(0) > 0.85f && value(2) > 0.85f)) return;
    debugValue(2);
    debugValue(0);
    if (!(value(1) > 0.4f && value(1) < 0.6f)) return;
    debugValue(1);
    if (!(value(3) < 0.14f)) return;
    debugValue(3);
    SlovedPuzzleButton.show();
}

std::string SunSymbolPuzzle::problem() const {
    // A scene uses one form: the other's list stays empty.
    if (!SunSymbol.empty())
        if (std::string shortList = tooShort(*this, SunSymbol, kSymbols); !shortList.empty())
            return shortList;
    if (!Symbole_Slider.empty()) return tooShort(*this, Symbole_Slider, kSliders);
    return {};
}

} // namespace umbra
