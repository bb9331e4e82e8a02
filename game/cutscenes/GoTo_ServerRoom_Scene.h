#pragma once

#include "engine/core/Script.h"

namespace umbra {

// The end of a cutscene: on to the server room.
class GoTo_ServerRoom_Scene : public Script {
public:
    void start() override;
};

} // namespace umbra
