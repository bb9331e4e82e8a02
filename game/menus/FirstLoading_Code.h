#pragma once

#include "engine/core/Refs.h"
#include "engine/core/Script.h"

namespace umbra {

// The loading overlay that covers a scene while it settles, hidden shortly after the scene starts.
class FirstLoading_Code : public Script {
public:
    ObjectRef FirstLoading;
    // 1: hide the overlay 1.4 s after the scene starts.
    int Loading_Close = 0;

    void start() override;
    void SetFalse();
};

} // namespace umbra
