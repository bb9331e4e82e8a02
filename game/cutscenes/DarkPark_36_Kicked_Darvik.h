#pragma once

#include "engine/core/Script.h"

namespace umbra {

// The end of the cutscene in which 36 kicks Darvik: on to the next scene without saving, so that
// Continue opens the scene before it.
class DarkPark_36_Kicked_Darvik : public Script {
public:
    void start() override;
};

} // namespace umbra
