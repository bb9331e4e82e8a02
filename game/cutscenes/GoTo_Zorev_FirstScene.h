#pragma once

#include "engine/core/Script.h"

namespace umbra {

// The end of a cutscene: on to Zorev's first scene, the start of chapter four.
class GoTo_Zorev_FirstScene : public Script {
public:
    void start() override;
};

} // namespace umbra
