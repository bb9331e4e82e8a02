#pragma once

#include "engine/core/Script.h"

namespace umbra {

// The end of a cutscene: on to the full shot of the building.
class GoTo_CentryBuildingFullShot_Scene : public Script {
public:
    void start() override;
};

} // namespace umbra
