/*
 * Turns the verdict of a read-only inspection into either a list of keys or a StoreError. The
 * path's type is checked first, so folders and special files get their own message and never reach
 * the inspection.
 */
#include "engine/store/StoreListing.h"

#include "engine/store/StoreFile.h"

#include <fmt/format.h>
#include <system_error>

namespace umbra {

std::vector<std::pair<std::string, Store::Value>> readStoreKeys(const std::filesystem::path& path) {
    using store_detail::Inspection;
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (ec) throw StoreError(fmt::format("{}: cannot be read ({})", path.string(), ec.message()));
    if (status.type() == std::filesystem::file_type::directory)
        throw StoreError(fmt::format("{}: is a folder, not a save file", path.string()));
    if (status.type() != std::filesystem::file_type::regular)
        throw StoreError(fmt::format("{}: is not a regular file, so not a save", path.string()));
    Inspection found = store_detail::inspectAsIs(path);
    switch (found.kind) {
    case Inspection::Kind::Valid:
        return std::move(found.rows);
    case Inspection::Kind::Empty:
        // An SQLite file with nothing in it is a valid store without keys, so it yields an empty
        // list and no error.
        return {};
    case Inspection::Kind::Unreadable:
        throw StoreError(
            fmt::format("{}: not a readable save ({}); left as it is", path.string(), found.reason));
    case Inspection::Kind::Unavailable:
        break;
    }
    // Only Unavailable gets here, as the other verdicts return or throw inside the switch.
    throw StoreError(fmt::format("{}: cannot be read now ({}); left as it is", path.string(), found.reason));
}

} // namespace umbra
