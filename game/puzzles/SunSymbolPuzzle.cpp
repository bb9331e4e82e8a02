#include "game/puzzles/SunSymbolPuzzle.h"

#include "engine/core/Log.h"

#include <array>
#include <fmt/format.h>

namespace umbra {

namespace {

// The trigger that takes a symbol on from each state of its cycle.
constexpr std::array<const char*, 4> kMoveTriggers{"Up-Mid", "Mid-Down", "Down-Mid", "Mid-Up"};

} // namespace

void SunSymbolPuzzle::start() {
    SymbolMoveNumber.assign(5, 0);
    SlovedPuzzleButton.hide();
}

void SunSymbolPuzzle::SymbolMove(int SymbolNumber) {
    if (SymbolMoveNumber.size() != 5) {
        log().error(fmt::format("SunSymbolPuzzle.SymbolMove on {} before the scene start: ignored",
                                gameObject().path()));
        return;
    }
    // The arrangement is tested before the move: the solution shows on the press after it is reached.
    const std::vector<int>& s = SymbolMoveNumber;
    if (s[0] == 2 && s[4] == 1 && s[2] == 2 && s[3] == 0) {
        SlovedPuzzleButton.show();
        return;
    }
    if (SymbolNumber < 0 || std::size_t(SymbolNumber) >= SunSymbol.size() || SymbolNumber > 4) {
        log().error(fmt::format("SunSymbolPuzzle.SymbolMove({}) on {}: no such symbol ({} set, 0 to 4 used)",
                                SymbolNumber, gameObject().path(), SunSymbol.size()));
        return;
    }
    int& state = SymbolMoveNumber[std::size_t(SymbolNumber)];
    if (state < 0 || state > 3) return;
    if (FrameAnimator* symbol = SunSymbol[std::size_t(SymbolNumber)].get())
        symbol->setTrigger(kMoveTriggers[std::size_t(state)]);
    else
        log().warn(
            fmt::format("SunSymbolPuzzle.SunSymbol[{}] is gone: its move trigger is lost", SymbolNumber));
    state = (state + 1) % 4;
}

void SunSymbolPuzzle::SymbolSlider_Move() {
    if (Symbole_Slider.size() < 4) {
        log().error(fmt::format("SunSymbolPuzzle on {}: the slider form needs 4 sliders, found {}",
                                gameObject().path(), Symbole_Slider.size()));
        return;
    }
    auto value = [this](std::size_t i) {
        const Slider* s = Symbole_Slider[i].get();
        return s ? s->value() : 0.0f;
    };
    if (!(value(0) > 0.85f && value(2) > 0.85f)) return;
    log().debug(fmt::format("Symbole_Slider[2] : {}", value(2)));
    log().debug(fmt::format("Symbole_Slider[0] : {}", value(0)));
    if (!(value(1) > 0.4f && value(1) < 0.6f)) return;
    log().debug(fmt::format("Symbole_Slider[1] : {}", value(1)));
    if (!(value(3) < 0.14f)) return;
    log().debug(fmt::format("Symbole_Slider[3] : {}", value(3)));
    SlovedPuzzleButton.show();
}

std::string SunSymbolPuzzle::problem() const {
    if (!SunSymbol.empty() && SunSymbol.size() < 5)
        return fmt::format("SunSymbol needs the 5 symbols' controllers, found {}", SunSymbol.size());
    if (!Symbole_Slider.empty() && Symbole_Slider.size() < 4)
        return fmt::format("Symbole_Slider needs the 4 sliders, found {}", Symbole_Slider.size());
    return {};
}

} // namespace umbra
