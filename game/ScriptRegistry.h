#pragma once

namespace umbra {

class Registry;

// Registers every script class of both episodes: the one list of the game's classes that scene files,
// bindings, delayed calls and scenarios can name. Each class describes its own fields and methods.
void registerGameScripts(Registry& registry);

// The engine components and the game's scripts, registered once.
const Registry& gameRegistry();

} // namespace umbra
