#pragma once

#include "engine/core/Refs.h"
#include "engine/core/Registry.h"
#include "engine/core/Script.h"
#include "game/hero/TriggerTags.h"

namespace umbra {

// A platform that the scene moves: while the hero stands on it he rides along as its child.
class Moveable_Platform_1 : public Script {
public:
    ObjectRef Character;
    bool Character_On_Platform = false;

    void update() override;
    void onTriggerEnter(GameObject& other) override;
    void onTriggerExit(GameObject& other) override;

    static void describe(ClassBuilder<Moveable_Platform_1>& b) {
        b.tags({trigger_tags::Player}).UMBRA_FIELD(Character).UMBRA_FIELD(Character_On_Platform);
    }
};

} // namespace umbra
