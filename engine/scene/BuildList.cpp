/*
 * Reads an episode's build list into memory and maps build indexes to scene paths. load turns
 * read, syntax and shape problems into SceneError with the file's name, and the position of a name
 * in the "scenes" array is the index that scenePath takes. The scene files themselves are not
 * opened here.
 */
#include "engine/scene/BuildList.h"

#include "engine/platform/DataFile.h"

#include <cstdint>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace umbra {

BuildList BuildList::load(const std::filesystem::path& buildFile) {
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(readDataFile(buildFile), nullptr, true, true);
    } catch (const DataFileError& e) {
        throw SceneError(fmt::format("{} (the build list)", e.what()));
    } catch (const nlohmann::json::exception& e) { // a syntax error or a number out of range
        throw SceneError(fmt::format("{}: {}", buildFile.string(), e.what()));
    }
    BuildList list;
    list.dir = buildFile.parent_path();
    if (!j.is_object() || !j.contains("scenes") || !j["scenes"].is_array())
        throw SceneError(fmt::format("{}: expected an object with a \"scenes\" array", buildFile.string()));
    if (auto e = j.find("episode"); e != j.end()) {
        // The type test comes first because get would throw on a string. An unsigned value above
        // the int64 range converts to a negative one, so it is refused here too.
        if (!e->is_number_integer() || e->get<std::int64_t>() < 0 || e->get<std::int64_t>() > 99) {
            // Only a scalar is shown as written: a string or a list may be as long as the file.
            const std::string shown = e->is_string()       ? std::string("a string")
                                      : e->is_structured() ? fmt::format("an {}", e->type_name())
                                                           : e->dump();
            throw SceneError(fmt::format("{}: \"episode\" is {}, expected an episode number (0 to 99)",
                                         buildFile.string(), shown));
        }
        list.episode = e->get<int>();
    }
    for (const auto& s : j["scenes"]) {
        // Each earlier entry was appended, so files.size() is the index of the one being read.
        if (!s.is_string())
            throw SceneError(
                fmt::format("{}: scenes[{}] is not a file name", buildFile.string(), list.files.size()));
        list.files.push_back(s.get<std::string>());
    }
    return list;
}

std::optional<std::filesystem::path> BuildList::scenePath(int index) const {
    if (index < 0 || index >= size()) return std::nullopt;
    return dir / files[std::size_t(index)];
}

} // namespace umbra
