#include "game/menus/FPSDisplay.h"

#include "engine/core/Game.h"
#include "engine/ui/Gui.h"

#include <cmath>
#include <fmt/format.h>

namespace umbra {

namespace {

// .NET's custom formats ("0.0", "0.") round halves away from zero; fmt rounds the binary value, so
// the rounding is done here first.
double roundedTo(double value, int decimals) {
    double scale = std::pow(10.0, decimals);
    return std::isfinite(value) ? std::round(value * scale) / scale : value;
}

} // namespace

std::string FPSDisplay::format(float delta) {
    double ms = double(delta * 1000.0f);
    double fps = double(1.0f / delta);
    return fmt::format("{:.1f} ms ({:.0f} fps)", roundedTo(ms, 1), roundedTo(fps, 0));
}

void FPSDisplay::update() {
    // Moves all the way to the last frame's duration (the game's smoothing with a factor of 1).
    _delta += (float(game().time().unscaledDelta) - _delta);
    _text = format(_delta);
}

void FPSDisplay::onGui(Gui& gui) {
    gui.label(kX, kY, kWidth, kHeight, _text);
}

} // namespace umbra
