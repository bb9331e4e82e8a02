/*
 * Turns logical Farsi text into its stored display form in a fixed order: the UTF-8 is decoded
 * once, cut at line breaks, and each line is shaped and then reversed. Shaping has to come first,
 * because it looks up joining neighbours in logical order and reversing would swap them. Apart
 * from the shared, read-only forms table, all state is local to a call. The problem report scans
 * the raw bytes instead, and calls the conversion only to quote what a number turns into.
 */
#include "game/language/FarsiDisplayForm.h"

#include "game/language/PresentationForms.h"
#include "game/language/Utf8.h"

#include <algorithm>
#include <fmt/format.h>
#include <optional>
#include <span>
#include <vector>

namespace umbra {

namespace {

using Line = std::span<const char32_t>;

bool isDigit(char32_t c) {
    return (c >= U'0' && c <= U'9') || (c >= U'\u06F0' && c <= U'\u06F9');
}
bool isJoiningControl(char32_t c) {
    return c == U'\u200C' || c == U'\u200D';
}
bool joinsForward(Joining j) {
    return j == Joining::Dual || j == Joining::Causing;
}
bool joinsBackward(Joining j) {
    return j == Joining::Right || joinsForward(j);
}

FormPosition position(bool joinsPrevious, bool joinsNext) {
    if (joinsPrevious) return joinsNext ? FormPosition::Medial : FormPosition::Final;
    return joinsNext ? FormPosition::Initial : FormPosition::Isolated;
}

// Contextual forms, still in logical order.
std::vector<char32_t> shape(Line line) {
    const PresentationForms& forms = PresentationForms::instance();
    std::vector<Joining> joining(line.size());
    std::transform(line.begin(), line.end(), joining.begin(), [&](char32_t c) { return forms.joining(c); });

    // Neighbours skip combining marks.
    std::vector<std::optional<std::size_t>> next(line.size());
    // Runs backward so that `following` holds the nearest index to the right that is not a
    // combining mark; line.size() stands for none. For lam, mark, alef, both next[0] and next[1]
    // become 2.
    for (std::size_t i = line.size(), following = line.size(); i-- > 0;) {
        if (following < line.size()) next[i] = following;
        if (joining[i] != Joining::Transparent) following = i;
    }

    std::vector<char32_t> out;
    out.reserve(line.size());
    std::optional<std::size_t> previous;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char32_t c = line[i];
        const Joining j = joining[i];
        if (j == Joining::Transparent) {
            out.push_back(c);
            continue;
        }
        // A join needs both sides: this letter must reach back and the previous one must reach
        // forward. Beh after alef therefore starts afresh, since alef joins only backward.
        const bool joinsPrevious = joinsBackward(j) && previous && joinsForward(joining[*previous]);
        const bool joinsNext = joinsForward(j) && next[i] && joinsBackward(joining[*next[i]]);
        // Set before joining controls are dropped below, so a control still counts as the next
        // letter's neighbour and its effect outlives it.
        previous = i;

        if (c == PresentationForms::kLam && next[i]) {
            const std::size_t alef = *next[i];
            // Alef never joins onward, so the ligature needs no initial or medial form. A zero
            // from the lookup falls through to the ordinary shaping of lam.
            const FormPosition pos = joinsPrevious ? FormPosition::Final : FormPosition::Isolated;
            if (const char32_t ligature = forms.lamLigature(line[alef], pos)) {
                // The lam's marks now ride on the ligature.
                out.push_back(ligature);
                // Everything strictly between lam and alef is a combining mark, because next[]
                // skips nothing else.
                out.insert(out.end(), line.begin() + std::ptrdiff_t(i) + 1,
                           line.begin() + std::ptrdiff_t(alef));
                // The loop's own increment then steps past the alef, which the ligature already
                // contains; the letter after it must see alef, not lam, as its predecessor.
                i = alef;
                previous = alef;
                continue;
            }
        }
        if (isJoiningControl(c)) continue;
        const char32_t shaped = forms.form(c, position(joinsPrevious, joinsNext));
        // Spaces, digits, punctuation and Latin letters have no form and pass through unchanged.
        out.push_back(shaped != 0 ? shaped : c);
    }
    return out;
}

// Reverses the whole line, then turns each digit run back: "AB 30" becomes "03 BA" and then "30
// BA". ASCII and Farsi digits side by side count as one run.
void reverseKeepingDigitRuns(std::vector<char32_t>& line) {
    std::reverse(line.begin(), line.end());
    for (auto it = line.begin(); it != line.end();) {
        if (!isDigit(*it)) {
            ++it;
            continue;
        }
        const auto end = std::find_if_not(it, line.end(), isDigit);
        std::reverse(it, end);
        it = end;
    }
}

void appendLine(std::string& out, Line line, bool afterBreak, bool beforeBreak) {
    const auto isSpace = [](char32_t c) { return c == U' '; };
    const std::size_t lead =
        afterBreak ? std::size_t(std::find_if_not(line.begin(), line.end(), isSpace) - line.begin()) : 0;
    // The backward search stops where the leading spaces end, so a line of three spaces between
    // two breaks gives lead 3 and trail 0. Counting them twice would make the subspan length below
    // wrap around.
    const std::size_t trail =
        beforeBreak
            ? std::size_t(std::find_if_not(line.rbegin(), line.rend() - std::ptrdiff_t(lead), isSpace) -
                          line.rbegin())
            : 0;
    out.append(lead, ' ');
    std::vector<char32_t> body = shape(line.subspan(lead, line.size() - lead - trail));
    reverseKeepingDigitRuns(body);
    for (const char32_t c : body)
        appendUtf8(out, c);
    out.append(trail, ' ');
}

} // namespace

std::string toDisplayForm(std::string_view logicalUtf8) {
    const std::vector<char32_t> text = codepoints(logicalUtf8);
    std::string out;
    out.reserve(logicalUtf8.size());
    Line rest(text);
    // Text without a break is one line, and text ending in a break yields a last empty line, so
    // the number of breaks is kept.
    for (bool afterBreak = false;; afterBreak = true) {
        const auto lineBreak = std::find(rest.begin(), rest.end(), U'\n');
        const bool beforeBreak = lineBreak != rest.end();
        appendLine(out, rest.first(std::size_t(lineBreak - rest.begin())), afterBreak, beforeBreak);
        if (!beforeBreak) break;
        out.push_back('\n');
        rest = rest.subspan(std::size_t(lineBreak - rest.begin()) + 1);
    }
    return out;
}

// Bytewise tests are enough here: in UTF-8 every byte of a Farsi letter is above the ASCII range.
// Each kind is reported at most once, for its first occurrence.
std::vector<std::string> displayFormProblems(std::string_view text) {
    auto latin = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    // The first run of each kind, quoted as the writer typed it.
    auto run = [&](std::size_t at, auto member) {
        std::size_t end = at;
        while (end < text.size() && member(text[end]))
            ++end;
        return std::string(text.substr(at, end - at));
    };
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (latin(text[i])) {
            out.push_back(fmt::format("Latin letters (\"{}\") come out reversed", run(i, latin)));
            break;
        }
    if (auto b = text.find_first_of("()[]{}<>"); b != std::string_view::npos)
        out.push_back(fmt::format("brackets (\"{}\") are not mirrored", text[b]));
    for (std::size_t i = 1; i + 1 < text.size(); ++i)
        if (text[i] == '.' && digit(text[i - 1]) && digit(text[i + 1])) {
            // Walks back to the start of the number so that it is quoted whole: in "10.5" the
            // point is at 2 and start ends at 0, giving "5.10" as the displayed form.
            std::size_t start = i - 1;
            while (start > 0 && (digit(text[start - 1]) || text[start - 1] == '.'))
                --start;
            auto number = run(start, [&](char c) { return digit(c) || c == '.'; });
            out.push_back(fmt::format("a number with a point (\"{}\") comes out as \"{}\"", number,
                                      toDisplayForm(number)));
            break;
        }
    return out;
}

} // namespace umbra
