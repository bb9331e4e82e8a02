#pragma once

#include "engine/scene/BuildList.h"

#include <CLI/App.hpp>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace umbra {

class GameObject;

// `scenes [--check]`: the build lists; with --check every scene of both is loaded and checked.
// `scenes --format [--check] [FILES]`: lays out scene files (folders taken whole; every scene file by
// default) in the one scene layout, or with --check only names the files not in it.
void addScenesCommand(CLI::App& app);
// Formats the files in place, or with checkOnly names each one out of layout. Returns how many failed:
// those that could not be read, parsed or written (left as they were) and, checking, those out of
// layout; each is named on `err`.
int formatSceneFiles(const std::vector<std::filesystem::path>& files, bool checkOnly, std::ostream& err);
// Loads and checks every scene of an episode's build list: every problem of every scene, each with its
// file and line where known; empty when all is well.
std::vector<std::string> checkEpisodeScenes(int episode);
std::vector<std::string> checkScenes(const BuildList& list);

} // namespace umbra
