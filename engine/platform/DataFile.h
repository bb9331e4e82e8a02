#pragma once

// Reading a data file the player or a tester may point the game at (a scene file, an include, a build
// list, a scenario): only a regular file, and only up to a size no real one comes near, so that
// /dev/zero, a FIFO or a huge file ends in an error naming it instead of exhausting memory or hanging.

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace umbra {

class DataFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr std::uintmax_t kMaxDataFileBytes = 64u << 20; // 64 MiB

// The whole contents of `file`. Throws DataFileError "FILE: what is wrong" when it cannot be opened,
// is not a regular file (or a link to one), or holds more than `limit` bytes.
std::string readDataFile(const std::filesystem::path& file, std::uintmax_t limit = kMaxDataFileBytes);

} // namespace umbra
