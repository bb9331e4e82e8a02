/*
 * Applies the scene's own time scale at start and plays a sound if one is set.
 */
#include "game/cutscenes/Slowmotion_End_Choice.h"

#include "engine/core/Game.h"
#include "game/chapter_state/SceneArray.h"

#include <cmath>
#include <fmt/format.h>

namespace umbra {

// Time cannot run backwards.
std::string Slowmotion_End_Choice::problem(const Slowmotion_End_Choice& slow) {
    // Infinity and NaN are refused along with negative values; 0 passes and brings scaled time to
    // a standstill.
    if (std::isfinite(slow.Target_Slow_Time) && slow.Target_Slow_Time >= 0) return {};
    return fmt::format("{} {} is not a time scale: give 0 or more",
                       sceneFieldName(slow, &slow.Target_Slow_Time), slow.Target_Slow_Time);
}

void Slowmotion_End_Choice::start() {
    game().setTimeScale(Target_Slow_Time);
    if (AudioSource* sound = SlowMotion_Audio.get()) sound->play();
}

} // namespace umbra
