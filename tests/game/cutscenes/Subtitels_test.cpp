/*
 * Runs the Subtitels component in a fixture scene and checks which texts it writes, in which
 * language and when. The language comes from the EnglishLanguage key: 1 is English, 0 or no key is
 * Farsi, and with 2 the texts stay as the scene has them. The scene start and the timeline calls
 * fill the six cutscene lines at once, while SubtiteleClick runs a timed monologue on a separate
 * knife line with a background. Lines are written only by such a call, so a changed flag does not
 * touch what is already on screen.
 */
#include "engine/ui/Widgets.h"
#include "game/cutscenes/Subtitels.h"
#include "game/cutscenes/SubtitleLines.h"
#include "game/language/FarsiDisplayForm.h"
#include "game/language/LanguageSwitch.h"
#include "tests/game/cutscenes/CutsceneGame.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace umbra::test {

namespace {

// Build index of the fixture scene whose canvas holds the six lines, the knife line and the
// background.
constexpr int kSubtitleScene = 20;

struct SubtitleGame : CutsceneGame {
    explicit SubtitleGame(std::optional<int> flag) {
        // Saved before the scene starts, because the first fill reads it then. Without a value the
        // key stays absent, which is a case of its own.
        if (flag) save.set(keys::EnglishLanguage, *flag);
        game.startScene(kSubtitleScene);
    }
    Subtitels& subtitles() { return *game.findFirst<Subtitels>(); }
    // Takes the component's own index: kClickText leads to the knife line, 0 to 5 to the cutscene
    // lines.
    Text& line(int i) {
        return *obj(i == Subtitels::kClickText ? "/Canvas/Knife_Line" : "/Canvas/Line_" + std::to_string(i))
                    .getComponent<Text>();
    }
    bool knifeShown() { return active("/Canvas/Knife_Line"); }
    bool backgroundShown() { return active("/Canvas/Subtitle_BG"); }
};

// English is compared as the table has it, Farsi only after toDisplayForm, since the widget holds
// the converted text. The alignment is checked too because it changes with the language.
void expectLine(Text& text, Language language, const subtitles::Line& line, const std::string& where) {
    if (language == Language::English) {
        EXPECT_EQ(text.text, line.english) << where;
        EXPECT_EQ(text.alignment, kEnglishAlignment) << where;
    } else {
        EXPECT_EQ(text.text, toDisplayForm(line.farsi)) << where;
        EXPECT_EQ(text.alignment, kFarsiAlignment) << where;
    }
}

} // namespace

TEST(Subtitels, TheSceneStartFillsTheFirstCutsceneInTheFlagsLanguage) {
    struct Case {
        std::optional<int> flag;
        Language language;
    };
    for (const Case& c :
         {Case{1, Language::English}, Case{0, Language::Farsi}, Case{std::nullopt, Language::Farsi}}) {
        SubtitleGame g(c.flag);
        EXPECT_EQ(g.subtitles().SubtiteleNumber, 0);
        for (int i = 0; i < 6; ++i)
            expectLine(g.line(i), c.language, subtitles::kTimeline1[std::size_t(i)],
                       "flag " + std::to_string(c.flag.value_or(-1)) + ", line " + std::to_string(i));
        // The knife line is written only when the knife is touched.
        EXPECT_EQ(g.line(Subtitels::kClickText).text, "scene knife line");
    }
}

TEST(Subtitels, StoredFarsiLinesReadFromTheRightWithTheSpeakerFirst) {
    SubtitleGame g(0);
    // Stored left to right: the sentence reversed, " : ", the name reversed, the five-space margin.
    EXPECT_EQ(g.line(0).text, "ﺩﺭﺬﮔﯽﻣ ﻥﺎﻣﺯ : ﮏﯾﻭﺭﺍﺩ     ");
    // The speaker is read first but stands at the end of the string, because the text is stored
    // left to right; hence ends_with below.
    const std::string name = toDisplayForm("دارویک");
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(g.line(i).text.ends_with(" : " + name + "     ")) << "line " << i;
    // Farsi splits the last sentence over two steps of the timeline; English shows it whole twice.
    EXPECT_NE(g.line(4).text, g.line(5).text);
    EXPECT_EQ(subtitles::kTimeline1[4].english, subtitles::kTimeline1[5].english);
}

TEST(Subtitels, AnotherFlagValueLeavesTheScenesTexts) {
    SubtitleGame g(2);
    // The fill at the scene start has already run with flag 2, so this covers a second, explicit
    // fill as well. Both have to leave text and alignment alone.
    g.subtitles().Timeline2Subtiteles();
    g.frames(1);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(g.line(i).text, "scene line " + std::to_string(i));
        EXPECT_EQ(g.line(i).alignment, 4);
    }
}

TEST(Subtitels, AChangeOfLanguageTakesEffectAtTheNextFillAndFilledLinesKeepTheirs) {
    SubtitleGame g(1);
    g.save.set(keys::EnglishLanguage, 0);
    g.subtitles().Timeline2Subtiteles();
    for (int i = 0; i < 4; ++i)
        expectLine(g.line(i), Language::Farsi, subtitles::kTimeline2[std::size_t(i)],
                   "line " + std::to_string(i));
    for (int i = 4; i < 6; ++i)
        expectLine(g.line(i), Language::English, subtitles::kTimeline1[std::size_t(i)],
                   "line " + std::to_string(i));

    g.save.set(keys::EnglishLanguage, 1);
    g.subtitles().Timeline1Subtiteles();
    for (int i = 0; i < 6; ++i)
        expectLine(g.line(i), Language::English, subtitles::kTimeline1[std::size_t(i)],
                   "line " + std::to_string(i));
    // Spelled out because the loop above compares with the table the expected lines come from and
    // would not notice a wrong entry there. The differing space before the colon is part of the
    // text.
    EXPECT_EQ(g.line(0).text, "     Darvik : Time passes");
    EXPECT_EQ(g.line(1).text, "     Darvik: Our past mistakes are forgotten");
}

namespace {

// What the knife monologue shows, sampled every frame: the moments at which each thing changed.
struct Moments {
    // A moment stays empty if its change never happened, which the caller has to check before
    // reading it.
    std::optional<double> lineShown, secondLine, lineHidden, backgroundHidden;
};

// The limit is a point in scaled game time, not a duration. Call this after SubtiteleClick: the
// text found on entry counts as the first line, and the second is noticed by its difference from
// it.
Moments watchKnife(SubtitleGame& g, double seconds) {
    Moments m;
    const std::string first = g.line(Subtitels::kClickText).text;
    while (g.game.time().scaled < seconds) {
        g.frames(1);
        const double now = g.game.time().scaled;
        Text& line = g.line(Subtitels::kClickText);
        if (!m.lineShown && g.knifeShown()) m.lineShown = now;
        if (!m.secondLine && line.text != first) m.secondLine = now;
        // The knife line is also hidden before it first appears, so hiding counts only once it has
        // been shown.
        if (m.lineShown && !m.lineHidden && !g.knifeShown()) m.lineHidden = now;
        if (!m.backgroundHidden && !g.backgroundShown()) m.backgroundHidden = now;
    }
    return m;
}

} // namespace

TEST(Subtitels, TheKnifeMonologueShowsTheBackgroundThenTwoLinesForOneAndAHalfAndThreeSeconds) {
    for (Language language : {Language::English, Language::Farsi}) {
        SubtitleGame g(language == Language::English ? 1 : 0);
        g.frames(1);
        g.subtitles().SubtiteleClick(6);
        // The expected times are measured from the touch. The line appears after 0.5 s, changes
        // its text 1.5 s later at 2.0 s, and goes 3 s after that at 5.0 s.
        const double touched = g.game.time().scaled;
        EXPECT_TRUE(g.backgroundShown());
        expectLine(g.line(6), language, subtitles::kKnifeFirst, "first line");
        // The text is already in place while the line is still hidden, so the old one is never
        // seen when it appears.
        EXPECT_FALSE(g.knifeShown());

        // Six seconds leave one to spare after the end at 5.0 s.
        Moments m = watchKnife(g, touched + 6);
        ASSERT_TRUE(m.lineShown && m.secondLine && m.lineHidden && m.backgroundHidden);
        // A waiting routine resumes in the first frame at or after its time.
        EXPECT_NEAR(*m.lineShown - touched, 0.5, CutsceneGame::kFrame + 1e-9);
        EXPECT_NEAR(*m.secondLine - touched, 2.0, CutsceneGame::kFrame + 1e-9);
        EXPECT_NEAR(*m.lineHidden - touched, 5.0, CutsceneGame::kFrame + 1e-9);
        // Exact equality works here: both values are copied from the same sample if the two vanish
        // in the same frame.
        EXPECT_EQ(*m.backgroundHidden, *m.lineHidden);
        expectLine(g.line(6), language, subtitles::kKnifeSecond, "second line");
    }
}

TEST(Subtitels, OnlyTheKnifeHasAMonologueAndWithoutALanguageTheBackgroundStays) {
    SubtitleGame other(1);
    // 5 is a cutscene line and not the knife, so no monologue may write or show anything.
    other.subtitles().SubtiteleClick(5);
    other.frames(400);
    EXPECT_FALSE(other.backgroundShown());
    EXPECT_FALSE(other.knifeShown());
    EXPECT_EQ(other.line(6).text, "scene knife line");

    SubtitleGame noLanguage(2);
    // With flag 2 the touch still brings up the background, but no monologue follows to hide it
    // again. The 400 frames are meant to outlast the 5 s that a monologue would take.
    noLanguage.subtitles().SubtiteleClick(6);
    noLanguage.frames(400);
    EXPECT_TRUE(noLanguage.backgroundShown());
    EXPECT_FALSE(noLanguage.knifeShown());
    EXPECT_EQ(noLanguage.line(6).text, "scene knife line");
}

TEST(Subtitels, ASecondTouchStartsASecondMonologueAndTheFirstToEndHidesTheLine) {
    SubtitleGame g(1);
    g.subtitles().SubtiteleClick(6);
    // By 2.5 s the first monologue has changed to its second line, which it did at 2.0 s. The
    // touch that follows does not stop it, so from here two routines work on the same widgets.
    g.until(2.5);
    EXPECT_EQ(g.line(6).text, subtitles::kKnifeSecond.english);
    g.subtitles().SubtiteleClick(6);
    // The second monologue starts over on the same line.
    EXPECT_EQ(g.line(6).text, subtitles::kKnifeFirst.english);
    // The second monologue changes its text 2.0 s after its touch, at 4.5 s, so 4.6 s is just past
    // that.
    g.until(4.6);
    EXPECT_EQ(g.line(6).text, subtitles::kKnifeSecond.english);
    EXPECT_TRUE(g.knifeShown());
    // Just past 5.0 s, where the first monologue ends. It hides the line and the background
    // although the second still has 2.4 s to go.
    g.until(5.1);
    EXPECT_FALSE(g.knifeShown());
    EXPECT_FALSE(g.backgroundShown());
    // The second one ends at 7.5 s and shows nothing again on its way.
    for (int i = 0; i < 200; ++i) {
        // Checked every frame, because a brief reappearance would be missed by a single look at
        // the end. ASSERT stops at the first such frame and reports its time.
        g.frames(1);
        ASSERT_FALSE(g.knifeShown() || g.backgroundShown()) << "at " << g.game.time().scaled;
    }
}

} // namespace umbra::test
