/*
 * Turns scenario text into a list of lines bound to their commands. readScenario loads the file
 * and passes the text to parseScenario, which splits each line with tokenize and gives the words
 * to bindCommand. The first bad line throws, so a caller gets the whole scenario or none of it.
 */
#include "app/cli/Scenario.h"

#include "app/cli/ScenarioGrammar.h"
#include "engine/platform/DataFile.h"

#include <fmt/format.h>
#include <sstream>

namespace umbra {

namespace {

std::vector<Token> tokenize(const std::string& line, const std::string& where) {
    std::vector<Token> out;
    std::size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        // Counting \r as a blank lets files with Windows line ends through.
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        // A # starts a comment only where a word could start; inside a word or a quoted string it
        // is kept.
        if (c == '#') break;
        Token t;
        if (c == '"') {
            t.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char d = line[i++];
                if (d == '"') {
                    closed = true;
                    break;
                }
                if (d == '\\') {
                    // A backslash at the very end of the line leaves the string open, and it is
                    // reported as such below.
                    if (i >= line.size()) break;
                    char e = line[i++];
                    if (e == 'n')
                        t.text += '\n';
                    else if (e == '"' || e == '\\')
                        t.text += e;
                    else
                        throw ScenarioError(fmt::format("{}: unknown escape \\{} in a string", where, e));
                } else {
                    t.text += d;
                }
            }
            if (!closed) throw ScenarioError(fmt::format("{}: a string is not closed", where));
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
                t.text += line[i++];
        }
        // A pair of quotes with nothing between them still gives a word, with empty text and
        // `quoted` set.
        out.push_back(std::move(t));
    }
    return out;
}

} // namespace

Scenario parseScenario(const std::string& text, const std::string& fileName) {
    Scenario s;
    s.file = fileName;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Blank and comment lines are counted too, so the number matches the one an editor shows.
        ++number;
        std::string where = fmt::format("{}:{}", fileName, number);
        std::vector<Token> words = tokenize(line, where);
        if (words.empty()) continue;
        ScenarioLine l;
        l.number = number;
        auto first = line.find_first_not_of(" \t");
        auto last = line.find_last_not_of(" \t\r");
        // There is at least one word, so both searches find a character. A comment at the end of
        // the line stays in the source.
        l.source = line.substr(first, last - first + 1);
        bindCommand(l, std::move(words), where);
        s.lines.push_back(std::move(l));
    }
    return s;
}

Scenario readScenario(const std::string& path) {
    std::string text;
    try {
        text = readDataFile(path);
    } catch (const DataFileError& e) {
        throw ScenarioError(fmt::format("{} (the scenario)", e.what()));
    }
    return parseScenario(text, path);
}

} // namespace umbra
