#pragma once

#include "engine/core/Script.h"

namespace umbra {

// The siren scene of the dark park runs at 60 frames a second, whatever the player's setting says; the
// setting itself stays as it is.
class DarkPark_36_First_Code : public Script {
public:
    void start() override;
};

} // namespace umbra
