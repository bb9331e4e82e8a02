#include "app/cli/Scenario.h"

#include "engine/platform/DataFile.h"

#include <fmt/format.h>
#include <map>
#include <sstream>

namespace umbra {

namespace {

std::vector<Token> tokenize(const std::string& line, const std::string& where) {
    std::vector<Token> out;
    std::size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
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
        out.push_back(std::move(t));
    }
    return out;
}

bool isNumber(const Token& t) {
    if (t.quoted || t.text.empty()) return false;
    std::size_t used = 0;
    try {
        std::stod(t.text, &used);
    } catch (const std::exception&) {
        return false;
    }
    return used == t.text.size();
}

// Shapes of the commands: each letter is one word. w a bare word, n a number, s a quoted string,
// v a value (number or quoted string); a trailing * repeats the last letter, ? makes it optional.
const std::map<std::string, std::vector<std::string>>& shapes() {
    static const std::map<std::string, std::vector<std::string>> table = {
        {"store", {"w"}},     {"scenes", {"w"}}, {"set", {"swv"}},   {"start", {"w", "wn"}},
        {"frames", {"n"}},    {"wait", {"n"}},   {"press", {"w"}},   {"down", {"w"}},
        {"up", {"w"}},        {"slide", {"wn"}}, {"drag", {"wnn*"}}, {"call", {"w", "wv"}},
        {"contact", {"www"}}, {"focus", {"w"}},  {"shot", {"w"}},    {"dump", {"w"}},
    };
    return table;
}

bool matches(const std::vector<Token>& words, const std::string& shape) {
    std::size_t wi = 1;
    for (std::size_t si = 0; si < shape.size(); ++si) {
        char kind = shape[si];
        if (kind == '*') {
            char rep = shape[si - 1];
            while (wi < words.size()) {
                const Token& t = words[wi];
                if (rep == 'n' && !isNumber(t)) return false;
                ++wi;
            }
            continue;
        }
        if (wi >= words.size()) return false;
        const Token& t = words[wi++];
        if (kind == 'w' && t.quoted) return false;
        if (kind == 's' && !t.quoted) return false;
        if (kind == 'n' && !isNumber(t)) return false;
        if (kind == 'v' && !t.quoted && !isNumber(t)) return false;
    }
    return wi == words.size();
}

void check(const ScenarioLine& l, const std::string& where) {
    const std::string& verb = l.words[0].text;
    auto it = shapes().find(verb);
    if (l.words[0].quoted || (it == shapes().end() && verb != "expect"))
        throw ScenarioError(fmt::format("{}: unknown command \"{}\"", where, verb));
    // Expectations have too many forms for a shape; they are checked one by one below.
    bool ok = verb == "expect";
    if (!ok)
        for (const auto& shape : it->second)
            ok = ok || matches(l.words, shape);
    auto word = [&](std::size_t i) { return i < l.words.size() ? l.words[i].text : std::string(); };
    if (ok) {
        if (verb == "store") ok = word(1) == "fresh" || word(1) == "keep";
        if (verb == "set") ok = word(2) == "int" || word(2) == "float" || word(2) == "string";
        if (verb == "start") ok = word(1) == "episode1" || word(1) == "episode2";
        if (verb == "contact") ok = word(1) == "enter" || word(1) == "leave";
        if (verb == "focus") ok = word(1) == "true" || word(1) == "false";
        if (verb == "dump") ok = word(1) == "keys" || word(1) == "scene";
        if (verb == "drag") ok = l.words.size() % 2 == 0;
        if (verb == "expect") {
            const std::string& what = word(1);
            std::size_t n = l.words.size();
            if (what == "scene" || what == "timescale")
                ok = n == 3 && isNumber(l.words[2]);
            else if (what == "key")
                ok = n >= 4 && l.words[2].quoted &&
                     ((n == 4 && word(3) == "absent") ||
                      (n == 5 && word(3) == "=" && (l.words[4].quoted || isNumber(l.words[4]))));
            else if (what == "active")
                ok = n == 4 && (word(3) == "true" || word(3) == "false");
            else if (what == "text")
                ok = n == 4 && l.words[3].quoted;
            else if (what == "log")
                ok = n == 3 && l.words[2].quoted;
            else if (what == "position")
                ok = (n == 4 || n == 5) && isNumber(l.words[3]) && (n == 4 || isNumber(l.words[4]));
            else if (what == "clip")
                ok = n == 4;
            else
                ok = false;
        }
    }
    if (!ok) throw ScenarioError(fmt::format("{}: malformed \"{}\" line", where, verb));
}

} // namespace

Scenario parseScenario(const std::string& text, const std::string& fileName) {
    Scenario s;
    s.file = fileName;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        std::string where = fmt::format("{}:{}", fileName, number);
        ScenarioLine l;
        l.number = number;
        l.words = tokenize(line, where);
        if (l.words.empty()) continue;
        auto first = line.find_first_not_of(" \t");
        auto last = line.find_last_not_of(" \t\r");
        l.source = line.substr(first, last - first + 1);
        check(l, where);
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
