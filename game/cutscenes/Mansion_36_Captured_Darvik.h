#pragma once

#include "engine/core/Refs.h"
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

    void start() override;
};

} // namespace umbra
