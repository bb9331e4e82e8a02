/*
 * Builds the CLI11 check for a store path, in which an empty result accepts the value and other
 * text is the error shown.
 */
#include "app/cli/StoreOption.h"

#include "engine/store/Store.h"

#include <filesystem>
#include <fmt/format.h>
#include <system_error>

namespace umbra {

CLI::Validator storeInExistingFolder() {
    return CLI::Validator(
        [](std::string& value) -> std::string {
            if (value == Store::kMemoryPath) return {};
            std::filesystem::path folder = std::filesystem::path(value).parent_path();
            // A bare name such as "save.db" has no folder part and lies in the current folder.
            if (folder.empty()) return {};
            std::error_code ec;
            if (std::filesystem::is_directory(folder, ec)) return {};
            return fmt::format("the folder {} does not exist (create it first; only the default save "
                               "folder is made on its own)",
                               folder.string());
        },
        "PATH");
}

} // namespace umbra
