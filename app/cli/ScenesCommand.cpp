/*
 * Lists, checks, formats and explains scene files for one subcommand, and offers the checks as
 * functions that work without the command line. Checking and explaining load scenes into a
 * throwaway Game on an in-memory store and a headless platform, so no save on disk is touched.
 * Faults travel as SceneError or as lists of problem strings; the command callback prints them on
 * stderr and turns them into exit status 1 by throwing CLI::RuntimeError.
 */
#include "app/cli/ScenesCommand.h"

#include "app/cli/PictureCheck.h"
#include "app/cli/SoundCheck.h"
#include "engine/core/Game.h"
#include "engine/core/Registry.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneFormat.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneSchema.h"
#include "engine/store/Store.h"
#include "game/GameFiles.h"
#include "game/ScriptRegistry.h"
#include "game/scene_checks/ExplainScene.h"
#include "game/scene_checks/SceneChecks.h"
#include "game/scene_checks/SceneCoverage.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <fmt/format.h>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

namespace umbra {

namespace {

// What no shipped scene holds, beyond the allow-list: every fault on a line, then a failure.
void reportCoverage() {
    std::vector<std::string> problems;
    try {
        problems = checkSceneCoverage(gameRegistry(), scenesRoot());
    } catch (const SceneError& e) {
        problems = {e.what()};
    }
    for (const std::string& problem : problems)
        std::cerr << problem << '\n';
    if (!problems.empty()) throw CLI::RuntimeError(1);
    std::cout << "both episodes: every piece of the game is placed or kept out with a reason\n";
}

// Folders stand for every scene file below them, in a stable order.
std::vector<std::filesystem::path> sceneFiles(const std::vector<std::filesystem::path>& given) {
    std::vector<std::filesystem::path> files;
    for (const auto& p : given) {
        // A path that is no folder is taken whatever its extension; the .json filter applies to
        // folder contents.
        if (!std::filesystem::is_directory(p)) {
            files.push_back(p);
            continue;
        }
        // The iterator promises no order, so each folder's finds are sorted on their own; the
        // folders keep the order they were given in.
        std::vector<std::filesystem::path> found;
        for (const auto& e : std::filesystem::recursive_directory_iterator(p))
            if (e.is_regular_file() && e.path().extension() == ".json") found.push_back(e.path());
        std::sort(found.begin(), found.end());
        files.insert(files.end(), found.begin(), found.end());
    }
    return files;
}

// The new text replaces the file only once it is written whole.
void replaceFile(const std::filesystem::path& file, const std::string& text) {
    // The temporary file sits beside the target, so the rename stays within one file system:
    // "a.json" is written as "a.json.formatting", whose extension also keeps it out of a folder
    // scan.
    std::filesystem::path temp = file;
    temp += ".formatting";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        // Closing flushes the buffer, so a write that fails that late, as on a full disk, still
        // shows in the test below.
        out.close();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temp, ignored);
            throw SceneError(fmt::format("{}: cannot write the formatted file", file.string()));
        }
    }
    std::error_code ec;
    // Renaming over an existing file replaces it; if that fails, the target keeps its old text and
    // the temporary file is removed.
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        throw SceneError(fmt::format("{}: cannot replace the file", file.string()));
    }
}

} // namespace

// Each file has its own try block, so one that cannot be read or parsed is counted and the rest
// are still handled.
int formatSceneFiles(const std::vector<std::filesystem::path>& files, bool checkOnly, std::ostream& err) {
    int failed = 0;
    for (const auto& file : sceneFiles(files)) {
        try {
            // Read in binary so that the comparison with the formatted text is byte for byte, line
            // endings included.
            std::ifstream in(file, std::ios::binary);
            if (!in) throw SceneError(fmt::format("{}: cannot open the scene file", file.string()));
            std::stringstream buf;
            buf << in.rdbuf();
            std::string text = buf.str();
            std::string formatted = formatSceneText(text, file.string());
            if (formatted == text) continue;
            if (checkOnly) {
                err << fmt::format("{}: not in the scene layout (umbravale scenes --format {})\n",
                                   file.string(), file.string());
                ++failed;
            } else {
                replaceFile(file, formatted);
            }
        } catch (const SceneError& e) {
            err << e.what() << '\n';
            ++failed;
        }
    }
    return failed;
}

// One Game and one loader serve the whole list; the index passed to the loader is the scene's
// place in it. Problems come out in build order, for each scene the loader's first, then at most
// one for sounds and one for pictures.
std::vector<std::string> checkScenes(const BuildList& list) {
    std::vector<std::string> problems;
    Store store{std::string(Store::kMemoryPath)};
    HeadlessPlatform platform;
    Game game(gameRegistry(), store, platform, list);
    SceneLoader loader(gameRegistry());
    for (int i = 0; i < list.size(); ++i) {
        std::filesystem::path file = *list.scenePath(i);
        SceneLoader::Checked checked = loader.check(file, game, i, checkLoadedScene);
        problems.insert(problems.end(), checked.problems.begin(), checked.problems.end());
        // Both checks answer with an empty string when they find nothing; it must be dropped,
        // because callers take any entry as a problem.
        for (std::string problem : {checkSoundNames(checked.objects, file.string()),
                                    checkPictureFiles(checked.objects, file.string(), AssetFinder(list.dir))})
            if (!problem.empty()) problems.push_back(problem);
    }
    return problems;
}

// A SceneError, from reading the build list or from the checking, becomes the only entry, in place
// of problems gathered before it.
std::vector<std::string> checkEpisodeScenes(int episode) {
    try {
        return checkScenes(episodeBuildList(episode));
    } catch (const SceneError& e) {
        return {e.what()};
    }
}

// The option values live in shared pointers because CLI11 fills them and runs the callback during
// parsing, after this function has returned.
void addScenesCommand(CLI::App& app) {
    auto check = std::make_shared<bool>(false);
    auto format = std::make_shared<bool>(false);
    auto schema = std::make_shared<bool>(false);
    auto explain = std::make_shared<std::string>();
    auto files = std::make_shared<std::vector<std::filesystem::path>>();
    auto* cmd = app.add_subcommand("scenes", "List the build lists of both episodes");
    cmd->add_flag("--check", *check,
                  "Load every scene and check every reference, binding, field and trigger area tag; with "
                  "--format, only check that the files are formatted");
    cmd->add_flag("--format", *format,
                  "Lay out scene files in the one scene layout (every scene file by default)");
    cmd->add_flag(
        "--schema", *schema,
        "Print a JSON Schema of scene files: every object key, include setting, component and script "
        "field");
    cmd->add_option("--explain", *explain,
                    "A scene file: what each position of its object lists holds, and the rule rows "
                    "that show or hide it")
        ->check(CLI::ExistingFile);
    cmd->add_option("files", *files, "Scene files or folders for --format")->check(CLI::ExistingPath);
    // The modes are tried in a fixed order and the first that applies ends the run: explain,
    // schema, format, check, then the plain listing. So --explain with --check only explains, and
    // --format must be tested before --check, which it takes as its own modifier.
    cmd->callback([check, format, schema, explain, files] {
        if (!explain->empty()) {
            Store store{std::string(Store::kMemoryPath)};
            HeadlessPlatform platform;
            Game game(gameRegistry(), store, platform, BuildList{});
            try {
                std::cout << explainScene(SceneLoader(gameRegistry()).load(*explain, game));
            } catch (const SceneError& e) {
                std::cerr << e.what() << '\n';
                throw CLI::RuntimeError(1);
            }
            return;
        }
        if (*schema) {
            std::cout << sceneSchema(gameRegistry()).dump(2) << '\n';
            return;
        }
        if (!files->empty() && !*format) throw CLI::ValidationError("files", "are taken only with --format");
        if (*format) {
            std::vector<std::filesystem::path> given = *files;
            if (given.empty()) given.push_back(scenesRoot());
            if (int failed = formatSceneFiles(given, *check, std::cerr); failed > 0) {
                if (*check) std::cerr << fmt::format("{} scene files failed the layout check\n", failed);
                throw CLI::RuntimeError(1);
            }
            return;
        }
        if (*check) {
            std::vector<std::string> problems;
            for (int e = 1; e <= kEpisodes; ++e) {
                std::vector<std::string> found = checkEpisodeScenes(e);
                if (found.empty()) std::cout << fmt::format("episode {}: every scene loads\n", e);
                problems.insert(problems.end(), found.begin(), found.end());
            }
            for (const std::string& problem : problems)
                std::cerr << problem << '\n';
            if (!problems.empty()) {
                std::cerr << fmt::format("{} problems in the scenes\n", problems.size());
                throw CLI::RuntimeError(1);
            }
            // Reached only when the scenes have no problems; it throws by itself when the coverage
            // check finds something.
            reportCoverage();
            return;
        }
        for (int e = 1; e <= kEpisodes; ++e) {
            try {
                BuildList list = episodeBuildList(e);
                std::cout << fmt::format("episode {} ({})\n", e, list.dir.string());
                for (int i = 0; i < list.size(); ++i)
                    std::cout << fmt::format("  {:>2}  {}\n", i, list.files[std::size_t(i)]);
            } catch (const SceneError& err) {
                std::cerr << err.what() << '\n';
                throw CLI::RuntimeError(1);
            }
        }
    });
}

} // namespace umbra
