#pragma once

#include "engine/core/Script.h"

namespace umbra {

// Shown when 36 has caught Darvik in the dark park: the scene starts again.
class DarkPark_36_Captured_Darvik : public Script {
public:
    void start() override;
};

} // namespace umbra
