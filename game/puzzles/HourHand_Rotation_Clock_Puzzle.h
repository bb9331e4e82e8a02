#pragma once

#include "engine/core/Registry.h"
#include "engine/core/Script.h"

namespace umbra {

// A clock hand: each call turns it one step clockwise (an hour on the hour hand, five minutes on the
// minute hand). The scene binds it to the same press that changes the count it shows.
class HourHand_Rotation_Clock_Puzzle : public Script {
public:
    void Hand_Clock_Rotation();

    static void describe(ClassBuilder<HourHand_Rotation_Clock_Puzzle>& b) {
        b.UMBRA_METHOD(Hand_Clock_Rotation);
    }
};

} // namespace umbra
