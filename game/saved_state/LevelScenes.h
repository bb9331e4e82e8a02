#pragma once

#include "engine/core/Math.h"

namespace umbra {

// Episode one's saved level ("LevelSave", the hero's Level_Number) and its build list: the levels follow
// the logo scene in order, with the scene between levels two and three after level two. That scene
// saves level 3, so Continue from it opens level three.
inline constexpr int kBetweenLevels = 3;

// How many scenes past the logo scene Continue opens for a saved level: level 3 and later are one
// further than their number; nothing saved yet is level one.
constexpr int scenesPastLogo(int savedLevel) {
    if (savedLevel < 2) return 1;
    return savedLevel > 2 ? saturatingAdd(savedLevel, 1) : savedLevel;
}

} // namespace umbra
