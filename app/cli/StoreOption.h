#pragma once

#include <CLI/CLI.hpp>

namespace umbra {

// Checks a --store PATH: its folder must exist. Only the default save folder is created on its own, so
// that a mistyped folder is an error naming it rather than a new tree holding a fresh save.
CLI::Validator storeInExistingFolder();

} // namespace umbra
