#pragma once

#include "app/cli/Scenario.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace umbra {

class ScenarioRunner;

// One command of the scenario language: its verb (one or two words), the shape of the words after it,
// written as the README shows it, and the runner's step that plays it. In a shape:
//   fresh|keep    one of these bare words
//   "KEY"         a string in double quotes
//   N SCENE INT SECONDS X Y Z V R G B A FLOAT
//                 a number in the range numberRange() gives
//   VALUE ARG     a number or a quoted string (an ARG's range is the called method's)
//   REF NAME ...  any other capitalised word: a bare word
//   [ ... ]       optional;  [ ... ...] repeated, zero or more times
struct ScenarioCommand {
    std::string_view verb;
    std::string_view shape;
    void (ScenarioRunner::*step)(const ScenarioLine&);
};

// The whole language, in the order the README lists it.
const std::vector<ScenarioCommand>& scenarioCommands();

// What a number placeholder allows.
struct NumberRange {
    double min;
    double max;
    bool whole;
    std::string_view allowed;
};
std::optional<NumberRange> numberRange(std::string_view placeholder);

// Finds the command of a line's words and checks them against its shapes; the words after the verb
// become the line's arguments. Throws ScenarioError starting with `where`.
void bindCommand(ScenarioLine& line, std::vector<Token> words, const std::string& where);

} // namespace umbra
