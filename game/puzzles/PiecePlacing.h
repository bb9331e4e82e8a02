#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Refs.h"
#include "game/saved_state/Keys.h"

#include <string_view>

namespace umbra {

class Game;
class GameObject;
class Script;

// What a drag-to-slot piece does once it touches its own slot: the loose picture gives way to the placed
// one (which also ends its drag and its contacts), the placing sound plays, and the puzzle's saved
// counter goes up by one. Nothing guards against counting twice. Returns the new count.
int placePiece(Game& game, const ObjectRef& movable, const ObjectRef& fixed,
               const ComponentRef<AudioSource>& sound, keys::IntKey counter);

// Whether `other` is the piece's own slot (logging every contact); a piece that needs Yelva's mask
// fits only once it has been found.
bool touchesOwnSlot(const Script& piece, const GameObject& other, std::string_view slotTag,
                    bool needsYelvaMask);

void logPieceReady(const Script& piece);

} // namespace umbra
