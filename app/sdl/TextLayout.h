#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace umbra::sdl {

struct TextLine {
    std::u32string glyphs; // left to right, as drawn
    float width = 0;       // sum of the glyphs' advances
};

// Whether a line is stored right to left: a Farsi display form, whose first words in reading order
// stand at its right end.
bool storedRightToLeft(std::u32string_view line);

// Breaks a text into lines: at every "\n", and where a line is wider than `maxWidth` (no limit when
// it is 0 or less), at a run of spaces, which is dropped at the break. A line stored right to left is
// filled from its right end, so that its first words stay on the first line; every line keeps its
// stored order. A word wider than the limit stands alone on its line. Text that fits is kept as it
// is, spaces included.
std::vector<TextLine> layoutText(std::u32string_view text, float maxWidth,
                                 const std::function<float(char32_t)>& advance);

} // namespace umbra::sdl
