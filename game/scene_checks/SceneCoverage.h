#pragma once

#include <compare>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace umbra {

class GameObject;
class Registry;

// What of the game the shipped scenes hold. A behaviour that no shipped scene holds never happens in
// play, however well its script is tested, so `scenes --check` fails on each one that the allow-list
// does not keep out on purpose, with its reason.
//
// Four kinds of piece:
//   class  a registered script class                  e.g. "class HelpButtons"
//   tag    a trigger tag that a class compares, as     e.g. "tag DarvikCharacter_Part2/Escape"
//          CLASS/TAG: placed when a scene holding the class has a trigger area with the tag
//   panel  a panel file of an episode's puzzles/ or    e.g. "panel episode2/puzzles/clock.json"
//          prefabs/ folder: placed when a scene includes it
//   text   a line of a text table, as TABLE/ARRAY[i]:  e.g. "text level5/TextsInScene[27]"
//          placed when a scene running the table gives the row a text
struct CoveragePiece {
    std::string kind;
    std::string name;
    auto operator<=>(const CoveragePiece&) const = default;
};

struct ShippedScene {
    std::filesystem::path file;
    std::vector<std::shared_ptr<GameObject>> objects;
};

// Every piece the game has, and the ones the scenes place.
std::set<CoveragePiece> allPieces(const Registry& registry, const std::filesystem::path& scenesRoot);
std::set<CoveragePiece> placedPieces(const std::vector<ShippedScene>& scenes,
                                     const std::filesystem::path& scenesRoot);

struct AllowedPiece {
    std::string reason;
    int line = 0;
};
using AllowList = std::map<CoveragePiece, AllowedPiece>;

// The allow-list: one piece a line, "KIND NAME: reason", `#` comments. Throws SceneError naming the
// file and line of a line without a kind, a name or a reason, or a piece listed twice.
AllowList readAllowList(const std::filesystem::path& file);

// One message a fault: a piece that no scene places and the list does not name, a listed piece that
// the game does not have, a listed piece that a scene now places. Empty when the scenes and the list
// agree.
std::vector<std::string> coverageProblems(const std::set<CoveragePiece>& all,
                                          const std::set<CoveragePiece>& placed, const AllowList& allowed,
                                          const std::filesystem::path& allowListFile);

// The allow-list of the shipped game, beside the episodes' folders.
std::filesystem::path allowListPath(const std::filesystem::path& scenesRoot);

// Loads every scene of both build lists and checks what they place against the allow-list; throws
// SceneError when a scene or the list cannot be read.
std::vector<std::string> checkSceneCoverage(const Registry& registry,
                                            const std::filesystem::path& scenesRoot);

} // namespace umbra
