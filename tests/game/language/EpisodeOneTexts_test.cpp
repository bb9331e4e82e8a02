#include "engine/ui/Widgets.h"
#include "game/language/FarsiText.h"
#include "game/saved_state/Keys.h"
#include "tests/game/hero/EpisodeOneGame.h"
#include "tests/game/language/SceneTextRules.h"

#include <array>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <utility>

namespace umbra::test {

namespace {

// Texts that stay English while the game speaks Farsi, by build index and path.
const std::set<std::pair<int, std::string>> kKeptEnglish = {
    // A language chooser names each language in its own tongue.
    {0, "/Canvas/Language/Choose"},
    {0, "/Canvas/Language/English/Label"},
    {1, "/Canvas/PausePanel/Manual/Language"},
    {3, "/Canvas/PausePanel/Manual/Language"},
    {1, "/Canvas/PausePanel/Manual/English/Label"},
    {2, "/Canvas/PausePanel/Manual/English/Label"},
    {3, "/Canvas/PausePanel/Manual/English/Label"},
    {4, "/Canvas/PausePanel/Manual/English/Label"},
    {5, "/Canvas/PausePanel/Manual/English/Label"},
    {6, "/Canvas/PausePanel/Manual/English/Label"},
    // The English help book is shown only to English players; the Farsi one stands beside it.
    {1, "/Canvas/HelpBook_En/Page"},
    {2, "/Canvas/HelpBook_En/Page"},
    {3, "/Canvas/HelpBook_En/Page"},
    {4, "/Canvas/HelpBook_En/Page"},
    {5, "/Canvas/HelpBook_En/Page"},
    {6, "/Canvas/HelpBook_En/Page"},
};

// The level number a continue would have saved for each build index (the scene between levels two
// and three is reached from level two).
constexpr std::array<int, 7> kLevelSave = {1, 1, 2, 2, 3, 4, 5};

} // namespace

// Each scene is played in Farsi as a continue opens it; what still reads English after two seconds,
// shown or not, is a text that no table converts and no Farsi line covers.
TEST(EpisodeOneTexts, EveryEnglishTextShowsItsFarsiLineInFarsi) {
    std::string offenders, stale;
    for (int scene = 0; scene < int(kLevelSave.size()); ++scene) {
        EpisodeOneGame<> g;
        g.save.set(keys::LevelSave, kLevelSave[std::size_t(scene)]);
        g.save.set(keys::EnglishLanguage, 0);
        g.start(scene);
        g.wait(2);
        std::set<std::string> kept;
        for (const auto& object : g.game.objects()) {
            const Text* text = object->getComponent<Text>();
            if (!text || !hasLatinLetter(text->text)) continue;
            if (object->getComponent<FarsiText>()) continue;
            if (kKeptEnglish.contains({scene, object->path()})) {
                kept.insert(object->path());
                continue;
            }
            offenders +=
                "\n  scene " + std::to_string(scene) + ": " + object->path() + ": \"" + text->text + "\"";
        }
        // A kept path that no longer reads English (or is gone) keeps nothing: the list must shrink.
        for (const auto& [keptScene, path] : kKeptEnglish)
            if (keptScene == scene && !kept.contains(path))
                stale += "\n  scene " + std::to_string(scene) + ": " + path;
    }
    EXPECT_TRUE(offenders.empty()) << "English texts without a Farsi line:" << offenders;
    EXPECT_TRUE(stale.empty()) << "kept English, but no English text there:" << stale;
}

TEST(EpisodeOneTexts, FarsiLinesAvoidWhatTheDisplayFormCannotShow) {
    std::string bad;
    for (int scene = 0; scene < int(kLevelSave.size()); ++scene) {
        EpisodeOneGame<> g;
        g.start(scene);
        for (const auto& object : g.game.objects())
            if (const FarsiText* farsi = object->getComponent<FarsiText>();
                farsi && displayFormCannotShow(farsi->Line))
                bad += "\n  scene " + std::to_string(scene) + ": " + object->path() + ": \"" + farsi->Line +
                       "\"";
    }
    EXPECT_TRUE(bad.empty()) << "Farsi lines the display form cannot show:" << bad;
}

} // namespace umbra::test
