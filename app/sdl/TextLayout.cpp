/*
 * Cuts text at line breaks, wraps each piece greedily to a width and returns each line with its
 * width. Widths come from the caller's advance function, which is asked again for the same
 * characters while wrapping and once more for the finished lines, so it must answer the same each
 * time. The wrapping only fills from the left: a piece with Arabic script is reversed before it
 * and each part reversed back after it.
 */
#include "app/sdl/TextLayout.h"

#include "app/sdl/FontTable.h"

#include <algorithm>

namespace umbra::sdl {

namespace {

using Advance = std::function<float(char32_t)>;

float widthOf(std::u32string_view s, const Advance& advance) {
    float w = 0;
    for (char32_t c : s)
        w += advance(c);
    return w;
}

// Greedy filling from the left edge of one line without breaks.
std::vector<std::u32string> wrapFromLeft(std::u32string_view line, float maxWidth, const Advance& advance) {
    std::vector<std::u32string> out;
    // The first test also keeps a positive limit for the loop below; an empty line measures 0 and
    // comes out as one empty line.
    if (maxWidth <= 0 || widthOf(line, advance) <= maxWidth) {
        out.emplace_back(line);
        return out;
    }
    std::size_t start = 0;
    while (start < line.size()) {
        // Extend word by word: [start, end) is the current line, `end` always at the end of a word.
        std::size_t end = line.find_first_of(U' ', line.find_first_not_of(U' ', start));
        // Spaces at the start are passed over in the search but stay in the line, as start does
        // not move. A line of spaces alone finds no word and is taken whole.
        if (end == std::u32string_view::npos) end = line.size();
        float width = widthOf(line.substr(start, end - start), advance);
        while (end < line.size()) {
            std::size_t nextWord = line.find_first_not_of(U' ', end);
            if (nextWord == std::u32string_view::npos) {
                // Only spaces remain: they belong to this line.
                end = line.size();
                break;
            }
            std::size_t nextEnd = line.find_first_of(U' ', nextWord);
            if (nextEnd == std::u32string_view::npos) nextEnd = line.size();
            // The spaces before the next word count too. With advances of 10 and a limit of 50,
            // "ab cd ef" starts at 20, grows by 30 to exactly 50, and breaks before "ef", which
            // would make 80.
            float extra = widthOf(line.substr(end, nextEnd - end), advance);
            if (width + extra > maxWidth) break;
            width += extra;
            end = nextEnd;
        }
        out.emplace_back(line.substr(start, end - start));
        if (end >= line.size()) break;
        start = line.find_first_not_of(U' ', end);
        if (start == std::u32string_view::npos) break;
    }
    return out;
}

} // namespace

bool storedRightToLeft(std::u32string_view line) {
    return std::any_of(line.begin(), line.end(), [](char32_t c) { return isArabicScript(c); });
}

std::vector<TextLine> layoutText(std::u32string_view text, float maxWidth, const Advance& advance) {
    std::vector<TextLine> lines;
    std::size_t from = 0;
    while (true) {
        std::size_t nl = text.find(U'\n', from);
        std::u32string_view piece =
            text.substr(from, nl == std::u32string_view::npos ? std::u32string_view::npos : nl - from);
        if (storedRightToLeft(piece)) {
            // Wrapping the mirrored line from the left is wrapping the stored one from the right.
            std::u32string mirrored(piece.rbegin(), piece.rend());
            for (auto& part : wrapFromLeft(mirrored, maxWidth, advance)) {
                std::reverse(part.begin(), part.end());
                lines.push_back({part, widthOf(part, advance)});
            }
        } else {
            for (auto& part : wrapFromLeft(piece, maxWidth, advance))
                lines.push_back({part, widthOf(part, advance)});
        }
        // The test comes after the piece is laid out, so empty text gives one empty line and a
        // final line break adds an empty line.
        if (nl == std::u32string_view::npos) break;
        from = nl + 1;
    }
    return lines;
}

} // namespace umbra::sdl
