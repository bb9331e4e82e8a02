/*
 * A trigger contact with a tag other than the losing one is dropped; a losing mark ends the event
 * found at start.
 */
#include "game/puzzles/HeartBeat_QTE.h"

#include "engine/core/Game.h"

namespace umbra {

void HeartBeat_QTE::start() {
    Lose_Function = game().findFirst<DarkPark_Garden_Room>();
}

void HeartBeat_QTE::onTriggerEnter(GameObject& other) {
    if (other.tag() != kLoseTag) return;
    if (DarkPark_Garden_Room* event = Lose_Function.get()) event->GameOver_Touch();
}

} // namespace umbra
