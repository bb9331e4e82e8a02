#pragma once

#include "engine/core/Refs.h"
#include "engine/core/Registry.h"
#include "engine/core/Script.h"
#include "game/ExecutionOrder.h"

namespace umbra {

// The loading overlay that covers a scene while it settles, hidden shortly after the scene starts.
class FirstLoading_Code : public Script {
public:
    ObjectRef FirstLoading;
    // 1: hide the overlay 1.4 s after the scene starts.
    int Loading_Close = 0;

    void start() override;
    void SetFalse();

    static void describe(ClassBuilder<FirstLoading_Code>& b) {
        b.UMBRA_FIELD(FirstLoading).UMBRA_FIELD(Loading_Close).UMBRA_DELAYED(SetFalse).order(order::kFirst);
    }
};

} // namespace umbra
