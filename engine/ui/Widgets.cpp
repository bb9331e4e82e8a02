/*
 * Clamps a slider's value, even with swapped limits, and fires onValueChanged upon change.
 */
#include "engine/ui/Widgets.h"

#include <algorithm>

namespace umbra {

void Slider::setValue(float v) {
    v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (v == value_) return;
    value_ = v;
    fireAll(onValueChanged, value_);
}

} // namespace umbra
