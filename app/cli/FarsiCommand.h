#pragma once

#include <CLI/App.hpp>

namespace umbra {

// `farsi TEXT [--codepoints]`: prints the stored display form of a logical Farsi text,
// or its code points as "U+FEEA U+FEE3 ...". TEXT is taken as given: a line break is a
// real newline (e.g. $'...\n...' in bash), not the two characters "\n".
void addFarsiCommand(CLI::App& app);

} // namespace umbra
