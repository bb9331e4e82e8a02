#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace umbra {

// Turns logical-order Farsi (ordinary Arabic-block letters, as typed) into the stored
// display form that the game's left-to-right, one-glyph-per-code-point renderer draws:
//
//  - The text is split at "\n" and each line converted by itself. The spaces that stand
//    right next to a break stay where they are, so " \n " stays " \n ".
//  - Letters take their contextual presentation form by their neighbours in logical
//    order (combining marks are skipped when looking for neighbours), from Forms-A for
//    peh, tcheh, jeh, keheh, gaf and Farsi yeh and from Forms-B for the others. Lam
//    followed by alef (also alef with madda or hamza) becomes one lam-alef ligature,
//    final when the lam joins its predecessor, isolated otherwise.
//  - Hamza (U+0621) has no joining forms: it becomes its isolated form and joins
//    neither neighbour.
//  - The zero-width non-joiner (U+200C) breaks joining like a space and the zero-width
//    joiner (U+200D) joins like tatweel; both are then dropped, since the chosen forms
//    already show their effect and the renderer has no glyph for them.
//  - Each line is then reversed code point by code point, except that every run of
//    digits (0-9, U+06F0-U+06F9) keeps its order. Everything else is reversed as is,
//    whatever its script: spaces, punctuation, brackets (not mirrored), Latin words. So
//    leading spaces become trailing spaces and a closing question mark comes first.
//    Feed it Farsi texts only.
//
// Ill-formed UTF-8 comes out as U+FFFD, one per bad sequence.
std::string toDisplayForm(std::string_view logicalUtf8);

// What of a logical Farsi text the display form cannot show as written, one description each:
// Latin letters (reversed), brackets (not mirrored), a number with a point ("1.5" shows as "5.1").
// Empty when it shows the whole text.
std::vector<std::string> displayFormProblems(std::string_view logicalUtf8);

} // namespace umbra
