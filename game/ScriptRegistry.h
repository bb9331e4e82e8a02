#pragma once

namespace umbra {

class Registry;

// Registers every script class of both episodes with its fields and methods. This is the one place
// that scene files, bindings, delayed calls and scenarios learn the game's classes from.
void registerGameScripts(Registry& registry);

// The engine components and the game's scripts, registered once.
const Registry& gameRegistry();

} // namespace umbra
