#pragma once

#include "engine/core/Script.h"

namespace umbra {

// A quit button.
class Quit : public Script {
public:
    void QuitTheGame();
};

} // namespace umbra
