/*
 * Gathers the text the game can show and checks that the fonts can draw it. The texts come from
 * two scans of the source tree: string literals in the C++ files under game, and string values in
 * the JSON files under scenes. Logical Farsi is added a second time in its display form. The first
 * test then tries the code points against the font faces, and the second checks which font file a
 * face turns to first.
 */
#include "app/sdl/FontTable.h"
#include "game/language/FarsiDisplayForm.h"
#include "game/language/Utf8.h"
#include "tests/app/sdl/Pictures.h"

#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace umbra::sdl {
namespace {

namespace fs = std::filesystem;

// Reads in binary mode, so line ends stay as they are on disk. A file that cannot be opened gives
// an empty string, not an error.
std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream buf;
    buf << in.rdbuf();
    return buf.str();
}

// The string literals of a C++ source, escapes for quotes, backslashes and line breaks undone.
std::vector<std::string> literals(const std::string& source) {
    // A small scan, not a C++ parser: neighbouring literals that the compiler would join come out
    // as separate entries.
    std::vector<std::string> out;
    for (std::size_t i = 0; i < source.size(); ++i) {
        if (source[i] == '\'' && i + 2 < source.size()) {
            // The jump lands on the closing quote and the loop's own step passes it: 2 for 'x', 3
            // for an escaped one. Without it, the quote in '"' would open a string and swallow the
            // code after it.
            i += source[i + 1] == '\\' ? 3 : 2; // a character literal, '"' included
            continue;
        }
        if (source[i] != '"') continue;
        std::string s;
        for (++i; i < source.size() && source[i] != '"'; ++i) {
            if (source[i] == '\\' && i + 1 < source.size()) {
                char c = source[++i];
                s += c == 'n' ? '\n' : c;
            } else {
                s += source[i];
            }
        }
        out.push_back(std::move(s));
    }
    return out;
}

// Walks objects and arrays to the bottom. Iterating an object yields its values, so key names are
// not collected.
void collectJsonStrings(const nlohmann::json& j, std::vector<std::string>& out) {
    if (j.is_string())
        out.push_back(j.get<std::string>());
    else if (j.is_structured())
        for (const auto& v : j)
            collectJsonStrings(v, out);
}

bool hasLogicalFarsi(std::string_view utf8) {
    // Presentation forms such as U+FEEA lie outside this range, so text already in display form is
    // not converted again.
    for (char32_t c : codepoints(utf8))
        if (c >= 0x0621 && c <= 0x06FF) return true;
    return false;
}

// Every text the game can draw: the strings of the game's sources (text tables, notices, labels) and
// of every scene, a logical Farsi text also in the display form the game draws.
std::vector<std::string> gameTexts() {
    std::vector<std::string> texts;
    fs::path root(UMBRA_SOURCE_DIR);
    for (const auto& e : fs::recursive_directory_iterator(root / "game")) {
        auto ext = e.path().extension();
        if (ext != ".h" && ext != ".cpp") continue;
        for (auto& s : literals(readFile(e.path()))) {
            // The display form has to be made first, since the next line moves the string away.
            if (hasLogicalFarsi(s)) texts.push_back(toDisplayForm(s));
            texts.push_back(std::move(s));
        }
    }
    for (const auto& e : fs::recursive_directory_iterator(root / "scenes")) {
        if (e.path().extension() != ".json") continue;
        std::vector<std::string> strings;
        // The last two flags make a malformed scene throw, which fails the test, and let scenes
        // contain comments.
        collectJsonStrings(nlohmann::json::parse(readFile(e.path()), nullptr, true, true), strings);
        for (auto& s : strings) {
            if (hasLogicalFarsi(s)) texts.push_back(toDisplayForm(s));
            texts.push_back(std::move(s));
        }
    }
    return texts;
}

TEST(GlyphCoverage, EveryTextOfTheGameHasAGlyphForEachCodePointInEveryFace) {
    auto& glyphs = test::testGlyphs();
    std::vector<std::string> texts = gameTexts();
    // An empty list would pass the loop below without checking a thing, so a scan that finds too
    // little stops here.
    ASSERT_GT(texts.size(), 50u);
    // A set reports a code point once per face and text, however often the text repeats it, and in
    // sorted order.
    std::set<std::string> problems;
    std::size_t farsi = 0;
    for (const auto& text : texts) {
        for (char32_t c : codepoints(text)) {
            if (c < 0x20) continue; // line breaks and tabs are layout, not glyphs
            farsi += isArabicScript(c) ? 1 : 0;
            for (const FontFace& face : fontFaces())
                if (!glyphs.provides(face, c))
                    problems.insert(fmt::format("U+{:04X} in face \"{}\", text \"{}\"", std::uint32_t(c),
                                                face.sceneName, text));
        }
    }
    EXPECT_GT(farsi, 100u) << "the Farsi texts were found";
    for (const auto& p : problems)
        ADD_FAILURE() << "no glyph for " << p;
}

TEST(GlyphCoverage, FarsiPresentationFormsComeFromTheFarsiFont) {
    auto& glyphs = test::testGlyphs();
    for (const FontFace& face : fontFaces()) {
        // The skip leaves the whole test at the first face whose Farsi font is missing, so later
        // faces are not looked at.
        if (!fs::exists(face.farsi)) GTEST_SKIP() << face.farsi << " is not installed (fonts-farsiweb)";
        EXPECT_EQ(fontChain(face, U'\uFEEA')[0], face.farsi);
        EXPECT_EQ(fontChain(face, U'A')[0], face.latin);
        EXPECT_TRUE(glyphs.provides(face, U'\uFB8E')); // keheh isolated, Forms-A
    }
}

} // namespace
} // namespace umbra::sdl
