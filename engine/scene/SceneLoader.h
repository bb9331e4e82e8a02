#pragma once

#include "engine/scene/BuildList.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace umbra {

class Registry;
class Game;
class GameObject;

// Reads a scene file into objects that are not yet part of the game. Everything is checked against
// the registrations before the scene is used, so a bad file never half-loads: it throws SceneError
// naming the file, the object and the field.
class SceneLoader {
public:
    explicit SceneLoader(const Registry& registry) : registry_(registry) {}
    std::vector<std::shared_ptr<GameObject>> load(const std::filesystem::path& file, Game& game) const;
    std::vector<std::shared_ptr<GameObject>> loadText(std::string_view text, std::string_view fileName,
                                                      Game& game) const;

private:
    class Loader;
    const Registry& registry_;
};

} // namespace umbra
