/*
 * Registers its object references in describe and acts once, at start, by making the game-over
 * timeline visible.
 */
#pragma once

#include "engine/core/Refs.h"
#include "engine/core/Registry.h"
#include "engine/core/Script.h"

namespace umbra {

// 36 has caught Darvik in the mansion: the game-over timeline plays.
class Mansion_36_Captured_Darvik : public Script {
public:
    ObjectRef Timeline_36_Walking;
    ObjectRef GameOver_Timeline;
    ObjectRef BG_Sound;
    ObjectRef Darvik;
    ObjectRef Character_36;
    ObjectRef Walk_Sound;
    ObjectRef Breath_Sound;

    // The script's whole behaviour: there is no update and no delayed call.
    void start() override;

    // The fields above are all registered here, so a new one needs its line too.
    static void describe(ClassBuilder<Mansion_36_Captured_Darvik>& b) {
        b.UMBRA_FIELD(Timeline_36_Walking)
            .UMBRA_FIELD(GameOver_Timeline)
            .UMBRA_FIELD(BG_Sound)
            .UMBRA_FIELD(Darvik)
            .UMBRA_FIELD(Character_36)
            .UMBRA_FIELD(Walk_Sound)
            .UMBRA_FIELD(Breath_Sound);
    }
};

} // namespace umbra
