#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string_view>

namespace umbra {

// The name of the window front end's binary, which takes every command of `umbravale`.
inline constexpr const char* kWindowBinary = "umbravale-window";

// Where the front end is: beside this binary (a build folder, /usr/bin), else in
// ../libexec/umbravale/ of its folder. Nothing when neither holds it.
std::optional<std::filesystem::path> findWindowBinary();

// Replaces this process with the front end, given this process's own arguments. Returns only when
// it cannot, with the exit status, after one line on `err`.
int handOverToWindow(char** argv, std::ostream& err);

// The commands that always run in the front end (`play`, `shots`), whatever their options.
bool runsInWindow(std::string_view command);

} // namespace umbra
