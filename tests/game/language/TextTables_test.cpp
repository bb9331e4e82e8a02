/*
 * Checks the six built-in tables of English and Farsi texts, then the functions that write a table
 * into a scene. The table tests walk kTables and compare rows with the indices in ranges(), with
 * fixed spellings and with their own display form, which logicalOf undoes so that toDisplayForm
 * can rebuild it. The later tests load a small scene through Texts, whose TextLists script holds
 * the two lists that applyTextTable writes and textTableProblem measures.
 */
#include "engine/core/Game.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/platform/Platform.h"
#include "engine/scene/EngineRegistry.h"
#include "engine/scene/SceneLoader.h"
#include "engine/store/Store.h"
#include "engine/ui/Widgets.h"
#include "game/ScriptRegistry.h"
#include "game/language/FarsiDisplayForm.h"
#include "game/language/TextTables.h"
#include "game/language/Utf8.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unicode/unistr.h>
#include <unicode/ushape.h>
#include <utility>
#include <vector>

namespace umbra {
namespace {

// Holds an accessor instead of the table itself, so filling kTables does not yet fetch any table.
struct Table {
    const char* name;
    const TextTable& (*table)();
};

// The order counts: SubtitleLinesCarryTheirSpeakerInBothLanguages picks levels two to four by
// position, as entries 2, 3 and 4. The names are also the keys looked up in ranges().
const Table kTables[] = {{"GameLogoMenu", &gameLogoMenuTable},
                         {"DarvikCharacter", &darvikCharacterTable},
                         {"Level2", &darvikCharacterLevel2Table},
                         {"Level3", &level3Table},
                         {"Level4", &level4Table},
                         {"Level5", &level5Table}};

// The rows that the pause menus of levels two to five share.
const std::set<int> kPauseMenuRows{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 17, 19, 20, 21};

// If an index occurs twice, the later row wins here without notice;
// CoverTheirIndicesOnceAndOnlyTheWizardKeepsSceneTexts is the test that catches duplicates.
std::map<int, std::string> englishOf(const TextTable& table) {
    std::map<int, std::string> rows;
    for (const TextRow& row : table.texts)
        rows[row.index] = row.english;
    return rows;
}

// Indices of each table: its text rows, the rows that keep the scene's Farsi, its subtitle lines.
struct Range {
    std::set<int> texts;
    std::set<int> keepsScene;
    std::set<int> subtitles;
};

// Both ends are included: span(0, 22, {18}) gives 22 indices, 0 to 17 and 19 to 22. The result is
// empty when to is below from.
std::set<int> span(int from, int to, std::set<int> without = {}) {
    std::set<int> out;
    for (int i = from; i <= to; ++i)
        if (!without.count(i)) out.insert(i);
    return out;
}

// Read with at(), so a table added to kTables without an entry here makes the index test throw.
// Level four's subtitles start at 1, not 0.
const std::map<std::string, Range>& ranges() {
    static const std::map<std::string, Range> r = {
        {"GameLogoMenu", {span(0, 44), span(5, 17), {}}}, {"DarvikCharacter", {span(0, 45, {36}), {}, {}}},
        {"Level2", {span(0, 22, {18}), {}, span(0, 8)}},  {"Level3", {span(0, 41, {18}), {}, span(0, 22)}},
        {"Level4", {span(0, 27, {18}), {}, span(1, 18)}}, {"Level5", {span(0, 34, {18}), {}, span(0, 34)}},
    };
    return r;
}

TEST(TextTables, EveryRowHasItsEnglishAndTheLevelsShareOnePauseMenu) {
    for (const Table& t : kTables)
        for (const auto* rows : {&t.table().texts, &t.table().subtitles})
            for (const TextRow& row : *rows)
                EXPECT_FALSE(row.english.empty()) << t.name << " row " << row.index;
    // Level two serves as the reference against which the other three levels are compared.
    const auto shared = englishOf(darvikCharacterLevel2Table());
    for (const TextTable& (*table)() : {&level3Table, &level4Table, &level5Table}) {
        const auto rows = englishOf(table());
        for (int index : kPauseMenuRows) {
            // Stops the test with the row's number before at() could throw on a missing index.
            ASSERT_TRUE(shared.count(index) && rows.count(index)) << "pause row " << index;
            EXPECT_EQ(rows.at(index), shared.at(index)) << "pause row " << index;
        }
    }
}

TEST(TextTables, KeepTheGamesOwnSpellingsAndCredits) {
    struct Spot {
        const TextTable& (*table)();
        int index;
        std::string_view english;
    };
    // The uneven spellings are the expected values, so tidying one in a table fails this test.
    // "Countinue" is also a lookup key in TheShortFarsiLabelsAreStoredAsTheGameHasThem.
    const Spot spots[] = {
        {&gameLogoMenuTable, 4, "Continue"},
        {&gameLogoMenuTable, 29, "Smooth execution \n 60FPS"},
        {&darvikCharacterTable, 0, "Countinue"},
        {&darvikCharacterTable, 9, "High Qulity"},
        {&darvikCharacterLevel2Table, 8, "High Qulity"},
        {&darvikCharacterLevel2Table, 11, "Fast \n MAX \n Suitable for 90Hz screens and above"},
        {&level3Table, 24, "Are you Sure?"},
        {&level3Table, 27, "ShiningHeart \n Area 13 \n Forest Land"},
        {&level4Table, 24, "Are You Sure?"},
        {&level5Table, 24, "Are you Shure?"},
    };
    for (const Spot& spot : spots) {
        const auto rows = englishOf(spot.table());
        ASSERT_TRUE(rows.count(spot.index)) << spot.english;
        EXPECT_EQ(rows.at(spot.index), spot.english);
    }
    // The product's own details, the same in every table that shows them.
    const std::pair<const TextTable& (*)(), std::vector<std::pair<int, int>>> credits[] = {
        {&gameLogoMenuTable, {{32, 34}}},
        {&darvikCharacterTable, {{14, 16}, {23, 25}}},
        {&level3Table, {{14, 16}}},
    };
    for (const auto& [table, pairs] : credits) {
        // Not const because operator[] is used below: a missing index then yields an empty string
        // and a plain failed comparison instead of an exception.
        auto rows = englishOf(table());
        for (const auto& [credit, title] : pairs) {
            EXPECT_EQ(rows[credit], "Designed and developed by \n Umbravale Studio") << credit;
            EXPECT_EQ(rows[title], "Pelto") << title;
        }
    }
}

TEST(TextTables, CoverTheirIndicesOnceAndOnlyTheWizardKeepsSceneTexts) {
    for (const Table& t : kTables) {
        const Range& range = ranges().at(t.name);
        // Multisets keep duplicates, so an index that occurs twice differs from the expected
        // range, where it stands once. Plain sets would hide it.
        std::multiset<int> texts, keeps, subtitles;
        for (const TextRow& row : t.table().texts) {
            texts.insert(row.index);
            if (row.farsiKeepsScene) keeps.insert(row.index);
        }
        for (const TextRow& row : t.table().subtitles) {
            subtitles.insert(row.index);
            EXPECT_FALSE(row.farsiKeepsScene) << t.name << " line " << row.index;
        }
        EXPECT_EQ(texts, std::multiset<int>(range.texts.begin(), range.texts.end())) << t.name;
        EXPECT_EQ(keeps, std::multiset<int>(range.keepsScene.begin(), range.keepsScene.end())) << t.name;
        EXPECT_EQ(subtitles, std::multiset<int>(range.subtitles.begin(), range.subtitles.end())) << t.name;
    }
}

// Undoes the display form: puts each line back in logical order (the digit runs and the spaces by the
// line breaks stay as they are, as the converter leaves them) and lets ICU turn the presentation
// forms back into letters. The stored text is a true display form when converting that gives it back.
std::string logicalOf(const std::string& stored) {
    std::vector<char32_t> all = codepoints(stored);
    std::string out;
    // ASCII digits and the Farsi digits from U+06F0 to U+06F9. Separators are not included, so
    // "1.5" counts as two runs.
    auto isDigit = [](char32_t c) { return (c >= U'0' && c <= U'9') || (c >= 0x06F0 && c <= 0x06F9); };
    std::size_t start = 0;
    // Makes one pass per line. A text that ends in a break gets a last pass over an empty line,
    // which keeps that break in the result.
    for (bool afterBreak = false;; afterBreak = true) {
        const std::size_t end =
            std::size_t(std::find(all.begin() + std::ptrdiff_t(start), all.end(), U'\n') - all.begin());
        const bool beforeBreak = end != all.size();
        // Cuts off the spaces that touch a break, since the converter leaves those where they are.
        // In "ﯽﯾﺎﻤﻨﯿﺳ \n ﻢﯾﺮﻓ 30" trail moves back over the space before the break, and on the
        // second line lead moves past the space after it. Spaces at the very start or end of the
        // whole text stay in the body and are reversed with it.
        std::size_t lead = start, trail = end;
        if (afterBreak)
            while (lead < end && all[lead] == U' ')
                ++lead;
        if (beforeBreak)
            while (trail > lead && all[trail - 1] == U' ')
                --trail;
        std::vector<char32_t> body(all.begin() + std::ptrdiff_t(lead), all.begin() + std::ptrdiff_t(trail));
        std::reverse(body.begin(), body.end());
        // Reversing the body also turned its numbers round: "30" became "03". Each digit run is
        // therefore reversed a second time, which gives "30" again.
        for (auto it = body.begin(); it != body.end();) {
            const auto runEnd = std::find_if_not(it, body.end(), isDigit);
            std::reverse(it, runEnd);
            // When the character is no digit the run is empty and runEnd equals it, so one step
            // forward is needed to keep the loop from standing still.
            it = runEnd == it ? it + 1 : runEnd;
        }
        const icu::UnicodeString shaped = icu::UnicodeString::fromUTF32(
            reinterpret_cast<const UChar32*>(body.data()), int32_t(body.size()));
        UErrorCode status = U_ZERO_ERROR;
        // Unshaping can lengthen the text, because one lam-alef ligature becomes two letters.
        // Twice the length leaves room for a line made of nothing but ligatures.
        std::vector<UChar> letters(std::size_t(shaped.length()) * 2 + 1);
        const int32_t length = u_shapeArabic(
            shaped.getBuffer(), shaped.length(), letters.data(), int32_t(letters.size()),
            U_SHAPE_LETTERS_UNSHAPE | U_SHAPE_LENGTH_GROW_SHRINK | U_SHAPE_TEXT_DIRECTION_LOGICAL, &status);
        EXPECT_TRUE(U_SUCCESS(status)) << u_errorName(status);
        std::string line;
        icu::UnicodeString(letters.data(), length).toUTF8String(line);
        // The spaces that were cut off go back on their own sides, so converting the result finds
        // them beside the break again.
        out += std::string(lead - start, ' ') + line + std::string(end - trail, ' ');
        if (!beforeBreak) break;
        out += '\n';
        start = end + 1;
    }
    return out;
}

// Farsi letters in their logical code points (U+0621-U+06D3): a stored text must have none left.
bool hasUnshapedLetter(const std::string& text) {
    // Tatweel and the combining marks from U+064B lie inside this range and count as unshaped too.
    // The Arabic question mark U+061F and the Farsi digits lie outside it and may appear.
    const auto cps = codepoints(text);
    return std::any_of(cps.begin(), cps.end(), [](char32_t c) { return c >= 0x0621 && c <= 0x06D3; });
}

// Arabic yeh, kaf and alef maksura forms: Farsi writes Farsi yeh and keheh.
bool hasArabicNotFarsiLetter(const std::string& text) {
    const auto cps = codepoints(text);
    return std::any_of(cps.begin(), cps.end(), [](char32_t c) {
        return (c >= 0xFEF1 && c <= 0xFEF4) || (c >= 0xFED9 && c <= 0xFEDC) || c == 0xFEEF || c == 0xFEF0;
    });
}

TEST(TextTables, FarsiRowsAreStoredInTheDisplayFormOfFarsiText) {
    for (const Table& t : kTables) {
        for (const auto* rows : {&t.table().texts, &t.table().subtitles}) {
            for (const TextRow& row : *rows) {
                if (row.farsiKeepsScene) {
                    // A row that keeps the scene's text must carry no Farsi of its own, and the
                    // checks below do not apply to it.
                    EXPECT_TRUE(row.farsi.empty()) << t.name << " row " << row.index;
                    continue;
                }
                const std::string where =
                    fmt::format("{} {} {}", t.name, rows == &t.table().texts ? "row" : "line", row.index);
                ASSERT_FALSE(row.farsi.empty()) << where;
                EXPECT_FALSE(hasUnshapedLetter(row.farsi)) << where;
                // The round trip below would miss some of these: a final alef maksura, U+FEF0,
                // unshapes to U+0649 and is shaped to U+FEF0 again.
                EXPECT_FALSE(hasArabicNotFarsiLetter(row.farsi)) << where;
                // Back to logical order and letters, then converted anew: a wrong joining form or
                // a misplaced digit run in the stored text would not come back the same.
                EXPECT_EQ(toDisplayForm(logicalOf(row.farsi)), row.farsi) << where;
                // Only the level-four voice, all question marks, reads the same in both.
                const bool hasLatin = std::any_of(row.english.begin(), row.english.end(),
                                                  [](char c) { return std::isalpha(c); });
                if (hasLatin) {
                    EXPECT_NE(row.farsi, row.english) << where;
                }
            }
        }
    }
}

TEST(TextTables, TheShortFarsiLabelsAreStoredAsTheGameHasThem) {
    // Keyed by the whole English text, spaces included, so "Cinematic \n 30FPS " matches only with
    // its final space. A label that occurs in several tables is checked in each.
    const std::map<std::string, std::string> stored = {
        {"Countinue", "ﻪﻣﺍﺩﺍ"},
        {"Continue", "ﻪﻣﺍﺩﺍ"},
        {"New Game", "ﺪﯾﺪﺟ ﯼﺯﺎﺑ"},
        {"Setting", "ﺕﺎﻤﯿﻈﻨﺗ"},
        {"Sound", "ﺍﺪﺻ"},
        {"Back", "ﺖﺸﮔﺯﺎﺑ"},
        {"No", "ﺮﯿﺧ"},
        {"Return To Home", "ﻪﻧﺎﺧ ﻪﺑ ﺖﺸﮔﺯﺎﺑ"},
        {"Cinematic \n 30FPS ", "ﯽﯾﺎﻤﻨﯿﺳ \n ﻢﯾﺮﻓ 30"},
        {"Please Wait", ". . . ﺪﯿﻨﮐ ﺮﺒﺻ ﺎﻔﻄﻟ "},
    };
    int checked = 0;
    for (const Table& t : kTables) {
        for (const TextRow& row : t.table().texts) {
            if (row.farsiKeepsScene) continue;
            if (auto it = stored.find(row.english); it != stored.end()) {
                EXPECT_EQ(row.farsi, it->second) << t.name << " row " << row.index;
                ++checked;
            }
        }
    }
    // Without this the test would pass with nothing compared if no English text matched a key.
    EXPECT_GT(checked, 0);
}

TEST(TextTables, TheAreaCaptionKeepsItsNumberInReadingOrder) {
    for (const TextRow& row : level3Table().texts) {
        if (row.index == 27 || row.index == 40) {
            // The digits must stand as U+06F1 U+06F3, one and then three; had the reversal reached
            // into the number, the search would find nothing.
            EXPECT_NE(row.farsi.find("۱۳"), std::string::npos) << row.index;
        }
    }
}

// Every line: five spaces and the speaker in English; in Farsi the speaker's name at the right end,
// followed by the five spaces that the reversal moved there.
TEST(TextTables, SubtitleLinesCarryTheirSpeakerInBothLanguages) {
    // A logical line begins with the five spaces and the name, so its stored form ends with the
    // reversed name and then the spaces.
    const std::string hero = toDisplayForm("دارویک") + "     ";
    // Question marks read the same in either direction, so this name can be written out without a
    // conversion.
    const std::string voice = "؟؟؟؟     ";
    enum Speaker { Hero, Voice };
    // Names a speaker only when the English and the Farsi agree on it. In other cases it returns
    // nothing, which equals neither Hero nor Voice and so fails the comparison.
    auto speakerOf = [&](const TextRow& row) -> std::optional<Speaker> {
        const bool heroEn =
            row.english.starts_with("     Darvik :") || row.english.starts_with("     Darvik:");
        const bool voiceEn = row.english.starts_with("     ???? :");
        const bool heroFa = row.farsi.ends_with(" : " + hero);
        const bool voiceFa = row.farsi.ends_with(" : " + voice);
        if (heroEn && heroFa) return Hero;
        if (voiceEn && voiceFa) return Voice;
        return std::nullopt;
    };
    for (const Table& t : {kTables[2], kTables[3], kTables[4]})
        for (const TextRow& row : t.table().subtitles) {
            // This line is the voice's, written with Arabic question marks and with its margin in
            // front in both languages, so speakerOf would not recognise it.
            // TheSubtitleLinesThatTheGameSpellsOut checks it instead.
            if (t.table == &level4Table && row.index == 9) continue;
            EXPECT_EQ(speakerOf(row), Hero) << t.name << " line " << row.index << ": " << row.english;
        }
    // Level five: the voice, the hero, the voice, the hero and the voice's last word, in turn.
    for (const TextRow& row : level5Table().subtitles) {
        const int i = row.index;
        const bool heroSpeaks = (i >= 3 && i <= 4) || (i >= 15 && i <= 17) || (i >= 30 && i <= 33);
        EXPECT_EQ(speakerOf(row), heroSpeaks ? Hero : Voice) << "Level5 line " << i << ": " << row.english;
    }
}

TEST(TextTables, TheSubtitleLinesThatTheGameSpellsOut) {
    auto line = [](const TextTable& table, int index) {
        for (const TextRow& row : table.subtitles)
            if (row.index == index) return row;
        // A missing index gives an empty row, so the comparisons below fail in the usual way.
        return TextRow{};
    };
    EXPECT_EQ(line(darvikCharacterLevel2Table(), 5).english, "     Darvik : You know I didn't hurt anyone");
    EXPECT_EQ(line(level4Table(), 9).english, "     ؟؟؟؟ : ؟؟؟؟؟ ");
    EXPECT_EQ(line(level4Table(), 9).farsi, "     ؟؟؟؟ : ؟؟؟؟؟ ");
    EXPECT_EQ(line(level4Table(), 18).english, "     Darvik : Nooooooooooooooooooooooooooo ");
    EXPECT_EQ(line(level5Table(), 4).english, "     Darvik : Who ... wh ... wh ... who are you?");
    EXPECT_EQ(line(level5Table(), 34).english, "     ???? : are you sure ??? ");
}

// Texts of a small scene, in an array as a script holds them.
// A script holding the two lists a text table writes, named as the game's scripts name them.
class TextLists : public Script {
public:
    // The member names are also the keys in the JSON that Texts builds, and they appear in the log
    // lines and problem messages expected below. Renaming one means changing those too.
    std::vector<ComponentRef<Text>> TextsInScene;
    std::vector<ComponentRef<Text>> SubtiteleTexts;

    static void describe(ClassBuilder<TextLists>& b) {
        b.UMBRA_FIELD(TextsInScene).UMBRA_FIELD(SubtiteleTexts);
    }
};

const Registry& textListsRegistry() {
    static Registry r;
    // The initializer of this static runs once, so later calls return the filled registry without
    // registering the types again.
    static const bool done = [] {
        registerEngineComponents(r);
        r.UMBRA_SCRIPT(TextLists);
        return true;
    }();
    (void)done;
    return r;
}

// `texts` scene texts ("scene 0", ...) and `lines` subtitle lines ("line 0", ...) in one script's lists.
struct Texts {
    // Store and platform come before game because game is constructed from them; members are
    // destroyed in reverse order, so both also outlive it.
    Store store{std::string(Store::kMemoryPath)};
    HeadlessPlatform platform;
    Game game{textListsRegistry(), store, platform, BuildList{}};
    TextLists* owner = nullptr;

    Texts(int texts, int lines) {
        std::string objects;
        // Appends n objects to the shared string and returns the references to them: for "scene"
        // and 2 that is "/scene0", "/scene1", each in quotes. With n at 0 it returns an empty
        // string, and the script's list becomes [].
        auto list = [&objects](std::string_view word, int n) {
            std::string refs;
            for (int i = 0; i < n; ++i) {
                // Each object ends in a comma, which stays valid JSON because the Owner object
                // comes after them. Doubled braces are fmt's way of writing a single one.
                objects += fmt::format(
                    R"({{"name": "{}{}", "components": [{{"type": "Text", "text": "{} {}"}}]}}, )", word, i,
                    word, i);
                refs += fmt::format(R"({}"/{}{}")", i ? ", " : "", word, i);
            }
            return refs;
        };
        const std::string textRefs = list("scene", texts), lineRefs = list("line", lines);
        game.adopt(
            SceneLoader(textListsRegistry())
                .loadText(
                    fmt::format(R"({{"objects": [{}{{"name": "Owner", "components": [{{"type": "TextLists",
                                 "TextsInScene": [{}], "SubtiteleTexts": [{}]}}]}}]}})",
                                objects, textRefs, lineRefs),
                    "texts.json", game));
        // The pointer does not own the script; it is looked up once the game has adopted the
        // loaded objects.
        owner = game.findPath("/Owner")->getComponent<TextLists>();
    }
    // Dereferences without a check, so the element must be set. The test that empties
    // TextsInScene[1] does not read it back through here.
    Text& text(int i) { return *owner->TextsInScene[std::size_t(i)].get(); }
    Text& line(int i) { return *owner->SubtiteleTexts[std::size_t(i)].get(); }
};

TEST(ApplyTextTable, WritesTheRowsOfALanguageAndAlignsOnlyTheSubtitleLines) {
    const TextTable table{{{0, "Zero", "ﺮﻔﺻ", false}, {2, "Two", "", true}},
                          {{1, "     Darvik : One", "     ﮏﯾﻭﺭﺍﺩ : ﮏﯾ", false}}};
    Texts g(3, 3);
    for (int i = 0; i < 3; ++i)
        g.text(i).alignment = 4;

    applyTextTable(*g.owner, table, Language::English, g.owner->TextsInScene, g.owner->SubtiteleTexts);
    EXPECT_EQ(g.text(0).text, "Zero");
    EXPECT_EQ(g.text(1).text, "scene 1");
    EXPECT_EQ(g.text(2).text, "Two");
    EXPECT_EQ(g.text(0).alignment, 4);
    EXPECT_EQ(g.line(1).text, "     Darvik : One");
    EXPECT_EQ(g.line(1).alignment, kEnglishAlignment);
    EXPECT_EQ(g.line(0).text, "line 0");

    applyTextTable(*g.owner, table, Language::Farsi, g.owner->TextsInScene, g.owner->SubtiteleTexts);
    EXPECT_EQ(g.text(0).text, "ﺮﻔﺻ");
    // The Farsi pass skips this row, so what stays is the "Two" of the English pass before it, not
    // the original "scene 2".
    EXPECT_EQ(g.text(2).text, "Two");
    EXPECT_EQ(g.line(1).text, "     ﮏﯾﻭﺭﺍﺩ : ﮏﯾ");
    EXPECT_EQ(g.line(1).alignment, kFarsiAlignment);
}

TEST(ApplyTextTable, SkipsRowsWhoseElementIsMissingAndWritesTheRest) {
    const TextTable table{{{0, "Zero", "ﺮﻔﺻ", false}, {1, "One", "ﮏﯾ", false}, {5, "Five", "ﺞﻨﭘ", false}},
                          {}};
    Texts g(3, 0);
    // Makes two kinds of missing element: index 1 is inside the list but refers to nothing, and
    // index 5 lies past its three elements. Each should be logged without stopping the other rows.
    g.owner->TextsInScene[1] = {};
    // Cleared so that the two lines looked for below can only come from this call.
    log().clear();
    applyTextTable(*g.owner, table, Language::English, g.owner->TextsInScene);
    EXPECT_EQ(g.text(0).text, "Zero");
    EXPECT_EQ(g.text(2).text, "scene 2");
    EXPECT_TRUE(log().contains("TextsInScene[1] is not a text of the scene"));
    EXPECT_TRUE(log().contains("TextsInScene[5] is not a text of the scene"));
}

TEST(TextTableProblem, NamesEachListShorterThanItsTableReaches) {
    // The length needed follows from the highest index, not from the number of rows: two rows, the
    // last at 5, need 6 elements.
    const TextTable table{{{0, "Zero", "ﺮﻔﺻ", false}, {5, "Five", "ﺞﻨﭘ", false}}, {}};
    struct Case {
        const TextTable& table;
        int texts, lines;
        std::string problem;
    };
    // Level four's rows reach text 27 and subtitle 18, so it needs 28 and 19 elements. One element
    // short in both lists yields both messages, joined by a semicolon, and an empty string means
    // that the lists are long enough.
    const Case cases[] = {
        {table, 6, 0, ""},
        {table, 3, 0, "TextsInScene needs 6 elements, has 3 for its text table"},
        {level4Table(), 28, 18, "SubtiteleTexts needs 19 elements, has 18 for its text table"},
        {level4Table(), 27, 18,
         "TextsInScene needs 28 elements, has 27 for its text table; SubtiteleTexts needs 19 elements, has "
         "18 for "
         "its text table"},
        {level4Table(), 28, 19, ""},
    };
    for (const Case& c : cases) {
        Texts g(c.texts, c.lines);
        EXPECT_EQ(textTableProblem(*g.owner, c.table, g.owner->TextsInScene, g.owner->SubtiteleTexts),
                  c.problem)
            << c.texts << " texts, " << c.lines << " lines";
    }
}

} // namespace
} // namespace umbra
