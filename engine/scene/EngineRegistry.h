#pragma once

namespace umbra {

class Registry;

// Registers every engine component that scene files can carry.
void registerEngineComponents(Registry& registry);

} // namespace umbra
