#pragma once

#include "engine/core/Script.h"

namespace umbra {

// The end of a cutscene: on to the mirror in the dark, the start of chapter five.
class GoTo_MirrorInDark_Scene : public Script {
public:
    void start() override;
};

} // namespace umbra
