#pragma once

#include "engine/core/Script.h"

namespace umbra {

// The end of a cutscene: on to the admin room, which is the first scene of chapter four.
class GoTo_AdminRoom_Scene : public Script {
public:
    void start() override;
};

} // namespace umbra
