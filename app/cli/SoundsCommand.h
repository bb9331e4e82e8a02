#pragma once

#include <CLI/App.hpp>
#include <filesystem>
#include <iosfwd>

namespace umbra {

// `sounds [--render DIR]`: every sound of the game with its length; with --render each is written to
// DIR/NAME.wav so that a person can listen to it.
void addSoundsCommand(CLI::App& app);
// Writes every sound into `dir` (made if missing), one line each on `out`; throws
// std::runtime_error naming the file that could not be written.
void renderSounds(const std::filesystem::path& dir, std::ostream& out);

} // namespace umbra
