/*
 * Writes the hero's parent on every update, on or off the platform, from a flag that Player
 * trigger events switch.
 */
#include "game/cutscenes/Moveable_Platform_End_Zorev_Movie.h"

#include "game/hero/TriggerTags.h"

namespace umbra {

void Moveable_Platform_End_Zorev_Movie::update() {
    if (GameObject* hero = Character.get()) hero->setParent(Character_On_Platform ? &gameObject() : nullptr);
}

void Moveable_Platform_End_Zorev_Movie::onTriggerEnter(GameObject& other) {
    if (other.tag() == trigger_tags::Player) Character_On_Platform = true;
}

void Moveable_Platform_End_Zorev_Movie::onTriggerExit(GameObject& other) {
    if (other.tag() != trigger_tags::Player) return;
    Character_On_Platform = false;
    // Detaches him at once instead of leaving it to the next update.
    if (GameObject* hero = Character.get()) hero->setParent(nullptr);
}

} // namespace umbra
