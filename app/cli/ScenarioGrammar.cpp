/*
 * Turns the shapes of the command table into trees of slots and uses them to check one scenario
 * line at a time. bindCommand picks the verb, tries that verb's compiled shapes in table order
 * with a backtracking matcher, then checks the numbers against the ranges of the slots that took
 * them. The compiled shapes are built once, on first use, and keep pointers and string views into
 * the table, so the table must neither move nor change afterwards.
 */
#include "app/cli/ScenarioGrammar.h"

#include "engine/core/WrittenNumber.h"

#include <array>
#include <cctype>
#include <climits>
#include <fmt/format.h>
#include <functional>
#include <limits>

namespace umbra {

namespace {

enum class SlotKind { Literal, Word, String, Number, Value };

struct Slot {
    SlotKind kind = SlotKind::Word;
    std::string_view name; // the placeholder, or the literal's alternatives ("fresh|keep")
    std::optional<NumberRange> range;
};

// A shape compiled: slots, optional groups and repeated groups.
struct Element {
    enum Kind { One, Optional, Repeat } kind = One;
    Slot slot;
    std::vector<Element> inner;
};
using Sequence = std::vector<Element>;

// The order of the tests matters: VALUE, N and FLOAT also start with a capital, so the general
// Word case has to come after them. The word must not be empty, and compile() never passes an
// empty one.
Slot slotOf(std::string_view word) {
    Slot s;
    s.name = word;
    if (word.front() == '"') {
        s.kind = SlotKind::String;
    } else if (word == "VALUE" || word == "ARG") {
        s.kind = SlotKind::Value;
    } else if (auto range = numberRange(word)) {
        s.kind = SlotKind::Number;
        s.range = range;
    } else if (std::isupper(static_cast<unsigned char>(word.front()))) {
        s.kind = SlotKind::Word;
    } else {
        s.kind = SlotKind::Literal;
    }
    return s;
}

// Repeated separators and separators at either end yield no empty pieces, so "a||b" split by '|'
// gives a and b. The pieces are views into `text` and are valid only as long as its characters
// are.
std::vector<std::string_view> split(std::string_view text, char by) {
    std::vector<std::string_view> out;
    while (!text.empty()) {
        auto at = text.find(by);
        if (at != 0) out.push_back(text.substr(0, at));
        if (at == std::string_view::npos) break;
        text.remove_prefix(at + 1);
    }
    return out;
}

// Reads words of a shape up to the closing bracket of the group it is in.
Sequence compile(const std::vector<std::string_view>& words, std::size_t& i) {
    Sequence seq;
    while (i < words.size()) {
        std::string_view w = words[i++];
        if (w == "]") break;
        if (w == "[") {
            Element group;
            // `i` is shared with the nested call, which leaves it just past the matching "]",
            // where this loop goes on.
            group.inner = compile(words, i);
            group.kind = Element::Optional;
            // slotOf makes a plain literal of "...". As the last element of a group it only marks
            // repetition, so it is taken off and never compared with a word: "[X Y ...]" becomes a
            // Repeat of X and Y.
            if (!group.inner.empty() && group.inner.back().kind == Element::One &&
                group.inner.back().slot.name == "...") {
                group.inner.pop_back();
                group.kind = Element::Repeat;
            }
            seq.push_back(std::move(group));
            continue;
        }
        Element e;
        e.slot = slotOf(w);
        seq.push_back(std::move(e));
    }
    return seq;
}

Sequence compile(std::string_view shape) {
    // Brackets are words of their own once spaced out.
    std::vector<std::string_view> words;
    for (std::string_view w : split(shape, ' ')) {
        while (!w.empty() && w.front() == '[') {
            words.push_back("[");
            w.remove_prefix(1);
        }
        // Closing brackets are stripped from the end of the word but belong after it, so they are
        // counted here and pushed once the word is in: "[[N]]" becomes [ [ N ] ].
        std::size_t closing = 0;
        while (!w.empty() && w.back() == ']') {
            ++closing;
            w.remove_suffix(1);
        }
        if (!w.empty()) words.push_back(w);
        while (closing-- > 0)
            words.push_back("]");
    }
    std::size_t i = 0;
    return compile(words, i);
}

// Judges the kind of word, not its range: an N slot accepts -5 here, and checkNumber refuses it
// later with a message that names the range. Quotes count too, so a quoted "5" fits a string or
// VALUE slot but not a number slot.
bool fits(const Slot& s, const Token& t) {
    switch (s.kind) {
    case SlotKind::Literal:
        if (t.quoted) return false;
        for (std::string_view alternative : split(s.name, '|'))
            if (alternative == t.text) return true;
        return false;
    case SlotKind::Word:
        return !t.quoted;
    case SlotKind::String:
        return t.quoted;
    case SlotKind::Number:
        return !t.quoted && readNumber(t.text).has_value();
    case SlotKind::Value:
        return t.quoted || readNumber(t.text).has_value();
    }
    return false;
}

using Rest = std::function<bool(std::size_t)>;

// Matches the words from `wi` on against `seq` from `i` on, then the rest of the shape; records the
// slot each word took.
bool match(const Sequence& seq, std::size_t i, const std::vector<Token>& words, std::size_t wi,
           std::vector<const Slot*>& took, const Rest& rest) {
    // Reaching the end of a sequence is not yet success: `rest` goes on with what follows the
    // group, up to the caller's test that no word is left over. If it returns false, the search
    // goes back to the last open choice.
    if (i == seq.size()) return rest(wi);
    const Element& e = seq[i];
    auto after = [&](std::size_t j) { return match(seq, i + 1, words, j, took, rest); };
    switch (e.kind) {
    case Element::One:
        if (wi >= words.size() || !fits(e.slot, words[wi])) return false;
        // A failed attempt may leave its slots behind, but the path that succeeds writes each
        // word's slot again before it moves on to later words, so `took` is right whenever the
        // match succeeds.
        took[wi] = &e.slot;
        return after(wi + 1);
    case Element::Optional:
        // Taking the group is tried first, skipping it second. With "[N] N" and the single word 5,
        // the group takes the 5, the second N finds no word, and the skip then gives the 5 to the
        // second N.
        return match(e.inner, 0, words, wi, took, after) || after(wi);
    case Element::Repeat: {
        // Each round must take a word, or an empty group would repeat for ever.
        std::function<bool(std::size_t)> again = [&](std::size_t j) {
            // Another round is tried before moving on. "[X Y ...]" on four numbers goes from word
            // 0 to 2 to 4, cannot start a third round and continues from 4. If nothing follows the
            // group, three numbers are refused, as no count of pairs ends at 3.
            return match(e.inner, 0, words, j, took, [&](std::size_t k) { return k > j && again(k); }) ||
                   after(j);
        };
        return again(wi);
    }
    }
    return false;
}

struct Compiled {
    const ScenarioCommand* command;
    Sequence shape;
};

const std::vector<Compiled>& compiledCommands() {
    static const std::vector<Compiled> all = [] {
        std::vector<Compiled> out;
        for (const auto& c : scenarioCommands())
            out.push_back({&c, compile(c.shape)});
        return out;
    }();
    return all;
}

constexpr std::string_view kFloatRange = "a finite number within the float range";

// Checks the number of a word against its placeholder; a VALUE written as a whole number is an int.
void checkNumber(const Slot& s, Token& t, std::string_view verb, std::string_view shape,
                 const std::string& where) {
    if (s.kind != SlotKind::Number && !(s.kind == SlotKind::Value && !t.quoted)) return;
    // fits() has already read a number from each word that gets this far, so there is a value to
    // dereference.
    t.number = *readNumber(t.text);
    if (s.kind == SlotKind::Value && s.name == "ARG") return; // the called method's type decides
    // A VALUE has no range of its own and is judged by how it is written: 3000000000 counts as an
    // int and is refused, although a float could hold that size.
    NumberRange r = s.range ? *s.range
                    : isWholeNumber(t.text)
                        ? NumberRange{double(INT_MIN), double(INT_MAX), true,
                                      "a whole number from -2147483648 to 2147483647"}
                        : NumberRange{-std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                                      false, kFloatRange};
    bool ok = t.number >= r.min && t.number <= r.max && (!r.whole || isWholeNumber(t.text));
    if (!ok)
        throw ScenarioError(
            fmt::format("{}: {} {}: {} is {}, not {}", where, verb, shape, s.name, r.allowed, t.text));
}

} // namespace

// slotOf takes a placeholder for a number exactly when this returns a range, so adding a name here
// turns it from a bare word into a number slot in every shape that uses it.
std::optional<NumberRange> numberRange(std::string_view placeholder) {
    constexpr double kIntMax = INT_MAX;
    constexpr double kFloatMax = std::numeric_limits<float>::max();
    if (placeholder == "N" || placeholder == "SCENE")
        return NumberRange{0, kIntMax, true, "a whole number from 0 to 2147483647"};
    if (placeholder == "INT")
        return NumberRange{double(INT_MIN), kIntMax, true, "a whole number from -2147483648 to 2147483647"};
    // A million seconds is eleven days of play, far beyond any scenario, and stays countable in frames.
    if (placeholder == "SECONDS") return NumberRange{0, 1e6, false, "a number of seconds from 0 to 1000000"};
    static constexpr auto reals =
        std::to_array<std::string_view>({"X", "Y", "Z", "V", "R", "G", "B", "A", "FLOAT"});
    for (std::string_view r : reals)
        if (placeholder == r) return NumberRange{-kFloatMax, kFloatMax, false, kFloatRange};
    return std::nullopt;
}

// `words` must hold at least one word. `line` is written only after every check has passed, so a
// throw leaves it as it was.
void bindCommand(ScenarioLine& line, std::vector<Token> words, const std::string& where) {
    const Token& first = words.front();
    if (first.quoted) throw ScenarioError(fmt::format("{}: unknown command \"{}\"", where, first.text));
    // A two-word verb ("expect scene", "mark log") before a one-word one.
    std::string two = words.size() > 1 && !words[1].quoted ? first.text + " " + words[1].text : "";
    std::string_view verb;
    for (const auto& c : scenarioCommands())
        if (c.verb == two) verb = c.verb;
    if (verb.empty())
        for (const auto& c : scenarioCommands())
            if (c.verb == first.text) verb = c.verb;
    if (verb.empty()) {
        if (first.text == "expect" && words.size() > 1)
            throw ScenarioError(fmt::format("{}: unknown expectation \"{}\"", where, words[1].text));
        throw ScenarioError(fmt::format("{}: unknown command \"{}\"", where, first.text));
    }
    std::vector<Token> args(words.begin() + long(split(verb, ' ').size()), words.end());
    std::string shapes;
    // A verb may stand in the table several times with different shapes. The first shape whose
    // kinds of words fit is final: a number outside its range throws at once instead of letting a
    // later shape try.
    for (const auto& c : compiledCommands()) {
        if (c.command->verb != verb) continue;
        // No entry is still null after a match: the final test accepts only an end at args.size(),
        // and each step forward over a word records its slot.
        std::vector<const Slot*> took(args.size(), nullptr);
        if (match(c.shape, 0, args, 0, took, [&](std::size_t end) { return end == args.size(); })) {
            for (std::size_t i = 0; i < args.size(); ++i)
                checkNumber(*took[i], args[i], verb, c.command->shape, where);
            line.command = c.command;
            line.args = std::move(args);
            return;
        }
        shapes += fmt::format("{}{} {}", shapes.empty() ? "" : " or ", verb, c.command->shape);
    }
    throw ScenarioError(fmt::format("{}: malformed \"{}\" line: expected {}", where, verb, shapes));
}

} // namespace umbra
