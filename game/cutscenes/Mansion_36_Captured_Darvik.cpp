/*
 * Shows the game-over timeline at start and does nothing else.
 */
#include "game/cutscenes/Mansion_36_Captured_Darvik.h"

namespace umbra {

void Mansion_36_Captured_Darvik::start() {
    GameOver_Timeline.show();
}

} // namespace umbra
