#pragma once

#include "engine/core/Script.h"

namespace umbra {

// The end of the cutscene in which 36 comes: on to the next scene, saved first so that Continue opens it.
class DarkPark_36_Coming_Cutscene : public Script {
public:
    void start() override;
};

} // namespace umbra
