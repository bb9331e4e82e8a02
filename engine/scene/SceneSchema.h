#pragma once

#include <nlohmann/json.hpp>

namespace umbra {

class Registry;

// A JSON Schema (draft 2020-12) of scene files: the object keys the loader reads, includes with their
// settings, and a component for every registered class with its fields, from the registry's own
// descriptions, so an editor can complete and check a scene file as it is written. What the schema
// cannot say (references that resolve, lengths a script's rules need, trigger tags) the loader and
// `scenes --check` still check.
nlohmann::json sceneSchema(const Registry& registry);

} // namespace umbra
