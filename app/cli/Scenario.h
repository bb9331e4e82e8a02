#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace umbra {

// A malformed scenario line or a failed expectation; the message starts with FILE:LINE.
class ScenarioError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One word of a scenario line: bare (numbers, names, references) or a double-quoted string with its
// escapes undone.
struct Token {
    std::string text;
    bool quoted = false;
};

struct ScenarioLine {
    int number = 0;
    std::string source; // the line as written, for the transcript
    std::vector<Token> words;
};

struct Scenario {
    std::string file;
    std::vector<ScenarioLine> lines;
};

// Splits and checks every line before anything runs, so a malformed line fails at once with FILE:LINE.
Scenario parseScenario(const std::string& text, const std::string& fileName);
Scenario readScenario(const std::string& path);

} // namespace umbra
