#pragma once

#include "engine/scene/BuildList.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace umbra {

class Registry;
class Game;
class GameObject;
class Component;

// What the game's checks of a loaded scene report: a problem with an object's key or a component's
// field, which the loader places at the file and line that set it.
class SceneProblems {
public:
    virtual ~SceneProblems() = default;
    virtual void at(const GameObject& object, const std::string& key, std::string_view what) = 0;
    virtual void at(const Component& component, const std::string& field, std::string_view what) = 0;
};

// The game's checks of a loaded scene beyond its fields (trigger tags, the build index), given the
// scene's build index.
using LoadedSceneCheck = std::function<void(const std::vector<std::shared_ptr<GameObject>>& objects,
                                            int buildIndex, SceneProblems& problems)>;

// How deep scene files may include each other; a deeper chain is a load error.
inline constexpr int kMaxIncludeDepth = 4;

// Reads a scene file into objects that are not yet part of the game. Everything is checked against
// the registrations before the scene is used, so a bad file never half-loads: it throws SceneError
// naming the file, the object and the field.
class SceneLoader {
public:
    explicit SceneLoader(const Registry& registry) : registry_(registry) {}
    std::vector<std::shared_ptr<GameObject>> load(const std::filesystem::path& file, Game& game) const;
    std::vector<std::shared_ptr<GameObject>> loadText(std::string_view text, std::string_view fileName,
                                                      Game& game) const;

    // Loads as `load` does but goes on past each problem, then runs the game's rules on what loaded:
    // every problem of the file, each as "file:line: object, field: what" where the line is known.
    // The objects are for checks only (a scene with problems may hold half-set objects).
    struct Checked {
        std::vector<std::shared_ptr<GameObject>> objects;
        std::vector<std::string> problems;
    };
    Checked check(const std::filesystem::path& file, Game& game, int buildIndex,
                  const LoadedSceneCheck& rules = {}) const;

private:
    class Loader;
    const Registry& registry_;
};

} // namespace umbra
