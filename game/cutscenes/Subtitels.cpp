/*
 * Fills a list of text widgets with lines in the current language. Start writes the first
 * timeline's set; either set can be written again later, and both begin at index 0, so one
 * replaces the other. A click runs a timed routine on a widget of its own.
 */
#include "game/cutscenes/Subtitels.h"

#include "engine/core/Game.h"
#include "game/chapter_state/SceneArray.h"

#include <algorithm>
#include <fmt/format.h>

namespace umbra {

std::string Subtitels::problem(const Subtitels& subtitles) {
    const std::size_t lines = std::max(subtitles::kTimeline1.size(), subtitles::kTimeline2.size());
    // The list must cover the longer set and index 6 alike: with six cutscene lines, max(6, 7)
    // asks for 7 texts.
    const std::string shortList =
        tooShort(subtitles, subtitles.SubtiteleTexts, std::max(lines, std::size_t(kClickText) + 1));
    if (shortList.empty()) return {};
    return fmt::format("{} (0-{} the cutscene lines, {} the knife line)", shortList, lines - 1, kClickText);
}

void Subtitels::start() {
    SubtiteleNumber = 0;
    Timeline1Subtiteles();
}

void Subtitels::Timeline1Subtiteles() {
    fill(subtitles::kTimeline1);
}

void Subtitels::Timeline2Subtiteles() {
    fill(subtitles::kTimeline2);
}

void Subtitels::SubtiteleClick(int SubtitleCode) {
    if (SubtitleCode != kClickText) return;
    SubtiteleBG.show();
    // A second touch while the first monologue runs starts another one on the same line.
    startRoutine(SubtiteleCode0(kClickText));
}

void Subtitels::fill(std::span<const subtitles::Line> lines) {
    const Language language = currentLanguage(game());
    for (std::size_t i = 0; i < lines.size(); ++i)
        write(i, language, lines[i]);
}

void Subtitels::write(std::size_t index, Language language, const subtitles::Line& line) {
    // An unset reference is skipped, but the index itself is not checked here and relies on
    // problem's length test.
    if (Text* text = SubtiteleTexts[index].get()) setLine(*text, language, line.english, line.farsi);
}

void Subtitels::showText(std::size_t index, bool on) {
    if (Text* text = SubtiteleTexts[index].get()) text->gameObject().setActive(on);
}

Routine Subtitels::SubtiteleCode0(int c) {
    const auto index = std::size_t(c);
    // The language is chosen once: the whole monologue runs in it.
    const Language language = currentLanguage(game());
    if (language == Language::Unchanged) co_return;
    // Written before the text is shown, so it appears with the right line.
    write(index, language, subtitles::kKnifeFirst);
    co_await WaitSeconds{0.5};
    showText(index, true);
    co_await WaitSeconds{1.5};
    write(index, language, subtitles::kKnifeSecond);
    co_await WaitSeconds{3};
    // Reached 0.5 + 1.5 + 3 = 5 scaled seconds after the touch, or 50 real seconds at a time scale
    // of 0.1.
    SubtiteleBG.hide();
    showText(index, false);
}

} // namespace umbra
