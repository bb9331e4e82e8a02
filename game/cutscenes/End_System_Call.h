#pragma once

#include "engine/core/Script.h"

namespace umbra {

// The end of the call with Darvik's mother: the floppy disk leaves the fourth slot, the final scene
// will remember the call, and the building's ambience comes back.
class End_System_Call : public Script {
public:
    void start() override;
};

} // namespace umbra
