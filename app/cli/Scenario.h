#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace umbra {

struct ScenarioCommand;

// A malformed scenario line or a failed expectation; the message starts with FILE:LINE.
class ScenarioError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One word of a scenario line: bare (numbers, names, references) or a double-quoted string with its
// escapes undone. A word in a number's place carries its value, already checked against its range.
struct Token {
    std::string text;
    bool quoted = false;
    double number = 0;
};

struct ScenarioLine {
    int number = 0;
    std::string source; // the line as written, for the transcript
    const ScenarioCommand* command = nullptr;
    std::vector<Token> args; // the words after the command's verb
};

struct Scenario {
    std::string file;
    std::vector<ScenarioLine> lines;
};

// Splits and checks every line against the grammar before anything runs, so a malformed line or a
// number out of range fails at once with FILE:LINE.
Scenario parseScenario(const std::string& text, const std::string& fileName);
Scenario readScenario(const std::string& path);

} // namespace umbra
