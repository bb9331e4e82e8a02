#pragma once

#include "engine/scene/BuildList.h"

#include <CLI/App.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace umbra {

class GameObject;

// `scenes [--check]`: the build lists; with --check every scene of both is loaded and checked.
void addScenesCommand(CLI::App& app);
// Loads and checks every scene of an episode's build list; returns the first problem, or an empty string.
std::string checkEpisodeScenes(int episode);
std::string checkScenes(const BuildList& list);
// The first trigger area among a loaded scene's objects whose tag no script of the scene publishes, as
// a problem naming the file, the object and the tag; or an empty string.
std::string checkTriggerTags(const std::vector<std::shared_ptr<GameObject>>& objects, std::string_view file);

} // namespace umbra
