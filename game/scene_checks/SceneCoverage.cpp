/*
 * Compares the pieces the game has with those its scenes use, and reports the differences as lines
 * of text. allPieces gathers the first set from the registry, the panel folders and the text
 * tables; placedPieces gathers the second from loaded objects and from the includes in the scene
 * files. Both must spell a piece the same way, because coverageProblems matches them by set
 * lookup. The allow-list excuses unplaced pieces, and its own entries are checked for being out of
 * date. checkSceneCoverage loads the scenes and joins these steps.
 */
#include "game/scene_checks/SceneCoverage.h"

#include "engine/core/Game.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Platform.h"
#include "engine/scene/BuildList.h"
#include "engine/scene/SceneLoader.h"
#include "engine/store/Store.h"
#include "game/GameFiles.h"
#include "game/cutscenes/Subtitels.h"
#include "game/language/TextTables.h"
#include "game/scene_checks/SceneChecks.h"

#include <fmt/format.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace umbra {

namespace {

using json = nlohmann::json;
namespace fs = std::filesystem;

// Folders below each episode's folder whose .json files count as panels that some scene has to
// include.
constexpr auto kPanelFolders = std::to_array<std::string_view>({"puzzles", "prefabs"});

// The text tables of the scripts that convert a scene's texts, by class and, for the hero of levels
// three to five, by the level it plays.
struct TableUse {
    // Compared with the registered class name, so the two must be spelled alike.
    std::string_view className;
    int level; // the script's Level_Number, or -1 for any
    // Goes into the piece names. It differs from the class name where one class has several
    // tables: otherwise row 0 of levels 3 and 4 would be the same piece.
    std::string_view tableName;
    const TextTable& (*table)();
};

constexpr auto kTableUses = std::to_array<TableUse>({
    {"GameLogoMenu", -1, "GameLogoMenu", gameLogoMenuTable},
    {"DarvikCharacter", -1, "DarvikCharacter", darvikCharacterTable},
    {"DarvikCharacter_Level2", -1, "DarvikCharacter_Level2", darvikCharacterLevel2Table},
    {"DarvikCharacter2", 3, "level3", level3Table},
    {"DarvikCharacter2", 4, "level4", level4Table},
    {"DarvikCharacter2", 5, "level5", level5Table},
});

constexpr std::string_view kTexts = "TextsInScene";
constexpr std::string_view kSubtitles = "SubtiteleTexts";

// The one place that spells text pieces, e.g. level3/TextsInScene[0], so both sets agree on them.
std::string textName(std::string_view table, std::string_view array, int index) {
    return fmt::format("{}/{}[{}]", table, array, index);
}

// Subtitels fills its lines by index: both cutscenes from 0, the knife monologue on its own line.
std::vector<int> subtitelsLines() {
    std::vector<int> lines;
    // Both cutscenes count from 0, so the longer one covers the shorter: with 5 and 8 lines the
    // indices are 0 to 7. Should the click line fall among them, the sets that receive the names
    // drop the duplicate.
    const std::size_t cutscene = std::max(subtitles::kTimeline1.size(), subtitles::kTimeline2.size());
    for (std::size_t i = 0; i < cutscene; ++i)
        lines.push_back(int(i));
    lines.push_back(Subtitels::kClickText);
    return lines;
}

// The object that element i of an object or component array field refers to, or none.
const GameObject* element(Component& c, std::string_view field, std::size_t i) {
    // Callers have already made sure that the component has class info.
    const FieldInfo* f = c.classInfo()->field(field);
    if (!f || !f->type.array || !f->type.length || !f->type.objectAt) return nullptr;
    const void* list = f->address(c);
    // A negative row index arrives here as a huge unsigned number and so counts as out of range.
    return i < f->type.length(list) ? f->type.objectAt(list, i) : nullptr;
}

// Answers -1 when the class has no single int field of that name, which then matches only the
// table rows that take any level.
int levelNumber(Component& c) {
    const FieldInfo* f = c.classInfo()->field("Level_Number");
    return f && f->type.kind == FieldKind::Int && !f->type.array ? *static_cast<int*>(f->address(c)) : -1;
}

json readSceneJson(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    // The arguments turn exceptions off and let comments through. A file that is missing or
    // malformed gives a discarded value, which is no object, so collectIncludes stops there.
    return json::parse(text.str(), nullptr, false, true);
}

// The files a scene file includes, and the files they include, as paths below the scenes folder.
void collectIncludes(const fs::path& file, const fs::path& root, std::set<std::string>& out, int depth = 0) {
    if (depth > kMaxIncludeDepth) return; // the loader refuses deeper nesting; the scene never loaded
    json scene = readSceneJson(file);
    if (!scene.is_object() || !scene.contains("objects") || !scene["objects"].is_array()) return;
    for (const json& entry : scene["objects"]) {
        if (!entry.is_object() || !entry.contains("include") || !entry["include"].is_string()) continue;
        // An include is relative to the file that names it: from episode/levels/a.json,
        // ../puzzles/b.json becomes episode/puzzles/b.json once normalised. The path below the
        // root then matches the spelling allPieces gives its panels.
        fs::path included = (file.parent_path() / entry["include"].get<std::string>()).lexically_normal();
        // Descends only into files not seen before, so a shared panel is read once and files that
        // include each other do not loop.
        if (out.insert(included.lexically_relative(root).generic_string()).second)
            collectIncludes(included, root, out, depth + 1);
    }
}

} // namespace

std::set<CoveragePiece> allPieces(const Registry& registry, const fs::path& scenesRoot) {
    std::set<CoveragePiece> all;
    for (const ClassInfo& info : registry.classes()) {
        if (!info.script) continue;
        all.insert({"class", info.name});
        // The class is part of the name, so a tag that two scripts compare makes two pieces, each
        // to be placed for its own script.
        for (const std::string& tag : info.tags)
            all.insert({"tag", info.name + "/" + tag});
    }
    for (int episode = 1; episode <= kEpisodes; ++episode)
        for (std::string_view folder : kPanelFolders) {
            fs::path dir = episodeFolder(episode, scenesRoot) / folder;
            // An episode may lack either folder; iterating over a missing directory would throw.
            if (!fs::is_directory(dir)) continue;
            for (const auto& f : fs::directory_iterator(dir))
                if (f.path().extension() == ".json")
                    all.insert({"panel", f.path().lexically_relative(scenesRoot).generic_string()});
        }
    for (const TableUse& use : kTableUses) {
        for (const TextRow& row : use.table().texts)
            all.insert({"text", textName(use.tableName, kTexts, row.index)});
        for (const TextRow& row : use.table().subtitles)
            all.insert({"text", textName(use.tableName, kSubtitles, row.index)});
    }
    for (int line : subtitelsLines())
        all.insert({"text", textName("Subtitels", kSubtitles, line)});
    return all;
}

std::set<CoveragePiece> placedPieces(const std::vector<ShippedScene>& scenes, const fs::path& scenesRoot) {
    std::set<CoveragePiece> placed;
    auto markRows = [&placed](Component& c, std::string_view table, std::string_view array,
                              const std::vector<TextRow>& rows) {
        // A row counts as placed only if the list element it fills refers to an object; an empty
        // slot or a list that is too short leaves it unplaced.
        for (const TextRow& row : rows)
            if (element(c, array, std::size_t(row.index)))
                placed.insert({"text", textName(table, array, row.index)});
    };
    for (const ShippedScene& scene : scenes) {
        // Tags and classes are gathered per scene, so an area in one scene does not count for a
        // script that stands only in another.
        std::set<std::string> areaTags;
        std::vector<const ClassInfo*> classes;
        for (const auto& o : scene.objects) {
            if (isTriggerArea(*o)) areaTags.insert(o->tag());
            for (const auto& c : o->components()) {
                const ClassInfo* info = c->classInfo();
                if (!info || !info->script) continue;
                classes.push_back(info);
                placed.insert({"class", info->name});
                // The level decides among tables of one class: a DarvikCharacter2 with level 4
                // marks the level4 rows and leaves those of level3 and level5 alone.
                for (const TableUse& use : kTableUses)
                    if (info->name == use.className && (use.level < 0 || use.level == levelNumber(*c))) {
                        markRows(*c, use.tableName, kTexts, use.table().texts);
                        markRows(*c, use.tableName, kSubtitles, use.table().subtitles);
                    }
                if (info->name == "Subtitels")
                    for (int line : subtitelsLines())
                        if (element(*c, kSubtitles, std::size_t(line)))
                            placed.insert({"text", textName("Subtitels", kSubtitles, line)});
            }
        }
        // Waits until the scene's objects have all been walked, because an area may come later in
        // the list than the script that compares its tag.
        for (const ClassInfo* info : classes)
            for (const std::string& tag : info->tags)
                if (areaTags.count(tag)) placed.insert({"tag", info->name + "/" + tag});
        std::set<std::string> included;
        // Includes are read from the file again, since the panel pieces are named by path and the
        // loop above sees only objects.
        collectIncludes(scene.file, scenesRoot, included);
        for (const std::string& file : included)
            placed.insert({"panel", file});
    }
    return placed;
}

// Throws SceneError at the first bad line, naming file and line, so a returned list is complete.
// Lines have the form "KIND NAME: reason"; empty lines and those starting with # are skipped, but
// a line of blanks is an error.
AllowList readAllowList(const fs::path& file) {
    std::ifstream in(file);
    if (!in) throw SceneError(fmt::format("{}: cannot read the allow-list", file.string()));
    AllowList allowed;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // Does not return, and the code below relies on that: the substr calls need both positions
        // to have been found.
        auto fail = [&](std::string_view what) {
            throw SceneError(fmt::format("{}:{}: {}", file.string(), number, what));
        };
        if (line.empty() || line[0] == '#') continue;
        const std::size_t space = line.find(' ');
        const std::size_t colon = line.find(": ");
        if (space == std::string::npos || colon == std::string::npos || colon < space)
            fail("expected \"KIND NAME: reason\"");
        // In "tag Door/Open: cut" the space is at 3 and the colon at 13, so the name is the 9
        // characters from 4 on.
        CoveragePiece piece{line.substr(0, space), line.substr(space + 1, colon - space - 1)};
        std::string reason = line.substr(colon + 2);
        if (piece.kind != "class" && piece.kind != "tag" && piece.kind != "panel" && piece.kind != "text")
            fail(fmt::format("unknown kind \"{}\": class, tag, panel or text", piece.kind));
        if (piece.name.empty() || piece.name.find(' ') != std::string::npos)
            fail("expected one name after the kind");
        if (reason.find_first_not_of(' ') == std::string::npos) fail("every line gives its reason");
        // The reason is moved but the piece is copied, so the message can still name it. The line
        // number is kept for coverageProblems to point at.
        if (!allowed.emplace(piece, AllowedPiece{std::move(reason), number}).second)
            fail(fmt::format("{} {} is listed twice", piece.kind, piece.name));
    }
    return allowed;
}

std::vector<std::string> coverageProblems(const std::set<CoveragePiece>& all,
                                          const std::set<CoveragePiece>& placed, const AllowList& allowed,
                                          const fs::path& allowListFile) {
    std::vector<std::string> problems;
    const std::string list = allowListFile.string();
    // Walks the known pieces only, so an included file from outside the panel folders, which
    // placedPieces also records, causes no report.
    for (const CoveragePiece& piece : all)
        if (!placed.count(piece) && !allowed.count(piece))
            problems.push_back(
                fmt::format("{} {} is in no shipped scene: place it, or list it in {} with the reason",
                            piece.kind, piece.name, list));
    // Keeps the list from going stale: an entry has to name an existing piece that is still
    // unplaced. The unknown piece is tested first, so an entry gives one message at most.
    for (const auto& [piece, entry] : allowed) {
        if (!all.count(piece))
            problems.push_back(fmt::format("{}:{}: {} {} is no piece of the game", list, entry.line,
                                           piece.kind, piece.name));
        else if (placed.count(piece))
            problems.push_back(fmt::format("{}:{}: {} {} is placed in a shipped scene now: take its line out",
                                           list, entry.line, piece.kind, piece.name));
    }
    return problems;
}

fs::path allowListPath(const fs::path& scenesRoot) {
    return scenesRoot / "unplaced-allow-list.txt";
}

std::vector<std::string> checkSceneCoverage(const Registry& registry, const fs::path& scenesRoot) {
    Store store{std::string(Store::kMemoryPath)};
    HeadlessPlatform platform;
    SceneLoader loader(registry);
    // Each episode's scenes load into a game of their own, as they play; the objects go first.
    std::vector<std::unique_ptr<Game>> games;
    // Locals are destroyed in reverse order, so this has to stay declared after the games for the
    // objects to go before them.
    std::vector<ShippedScene> scenes;
    for (int episode = 1; episode <= kEpisodes; ++episode) {
        BuildList list = episodeBuildList(episode, scenesRoot);
        // Held by pointer so that the game keeps its address when the vector grows for the next
        // episode.
        Game& game = *games.emplace_back(std::make_unique<Game>(registry, store, platform, list));
        for (int i = 0; i < list.size(); ++i) {
            fs::path file = *list.scenePath(i);
            scenes.push_back({file, loader.load(file, game)});
        }
    }
    const fs::path listFile = allowListPath(scenesRoot);
    // An unreadable or malformed allow-list leaves here as an exception, not as an entry in the
    // returned problems.
    return coverageProblems(allPieces(registry, scenesRoot), placedPieces(scenes, scenesRoot),
                            readAllowList(listFile), listFile);
}

} // namespace umbra
