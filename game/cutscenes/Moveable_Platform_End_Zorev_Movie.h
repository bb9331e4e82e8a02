#pragma once

#include "engine/core/Refs.h"
#include "engine/core/Registry.h"
#include "engine/core/Script.h"
#include "game/hero/TriggerTags.h"

namespace umbra {

// The platform of the end of the Zorev movie: the hero rides it while he stands on it, and off it he
// belongs to no parent at all, whatever else tries to carry him meanwhile.
class Moveable_Platform_End_Zorev_Movie : public Script {
public:
    ObjectRef Character;
    bool Character_On_Platform = false;

    void update() override;
    void onTriggerEnter(GameObject& other) override;
    void onTriggerExit(GameObject& other) override;

    static void describe(ClassBuilder<Moveable_Platform_End_Zorev_Movie>& b) {
        b.tags({trigger_tags::Player}).UMBRA_FIELD(Character).UMBRA_FIELD(Character_On_Platform);
    }
};

} // namespace umbra
