#pragma once

#include "engine/core/Binding.h"

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace umbra {

class GameObject;

// What a custom scene-file field loader may ask of the scene loader.
class LoadContext {
public:
    virtual ~LoadContext() = default;
    // Resolves an object path once every object of the scene exists; a missing object is an error
    // that names the file, the object and the field.
    virtual void resolve(std::string path, std::string field, std::function<void(GameObject&)> use) = 0;
    // Reads a list of bindings as the loader reads every binding field.
    virtual void readBindings(Bindings& out, const nlohmann::json& value, const std::string& field) = 0;
    // Throws the loader's error for the current object and the named field.
    [[noreturn]] virtual void fail(std::string_view field, std::string_view what) = 0;
};

} // namespace umbra
