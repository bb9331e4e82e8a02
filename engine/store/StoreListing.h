#pragma once

#include "engine/store/Store.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace umbra {

// Reads every key of the store file at `path` and changes nothing: no file or folder is created, moved
// aside or written, so that a listing can never cost a save. Throws StoreError naming the path and the
// reason when the path is not a regular file, the file is in use or unreadable now, or it is not a
// readable store of ours.
std::vector<std::pair<std::string, Store::Value>> readStoreKeys(const std::filesystem::path& path);

} // namespace umbra
