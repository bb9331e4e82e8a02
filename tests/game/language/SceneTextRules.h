#pragma once

#include "game/language/FarsiDisplayForm.h"

#include <regex>
#include <string>

namespace umbra::test {

// An English text that needs a Farsi line: it has words in Latin letters.
inline bool hasLatinLetter(const std::string& text) {
    static const std::regex latin("[A-Za-z]");
    return std::regex_search(text, latin);
}

// A Farsi line the display form cannot show: Latin words would come out reversed, "1.5" as "5.1" and
// brackets unmirrored.
inline bool displayFormCannotShow(const std::string& line) {
    return !displayFormProblems(line).empty();
}

} // namespace umbra::test
