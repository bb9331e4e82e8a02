/*
 * Checks which language flag a launch leaves in the save. Saves prepares episode one's file in a
 * temporary directory, and flagAfterLaunch runs applyLaunchLanguage on a new in-memory store and
 * reads the flag back. The steps run in order: first without episode one's file, then with it.
 */
#include "game/language/LaunchLanguage.h"
#include "game/saved_state/SavedState.h"

#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

namespace umbra {
namespace {

namespace fs = std::filesystem;

// The process id keeps parallel test runs apart. episodeOne is built from dir, so dir has to be
// declared first.
struct Saves {
    fs::path dir = fs::temp_directory_path() / ("umbravale_language_" + std::to_string(::getpid()));
    fs::path episodeOne = dir / "episode1.db";
    Saves() { fs::create_directories(dir); }
    ~Saves() { fs::remove_all(dir); }
    void episodeOneChose(int flag) const {
        Store one(episodeOne);
        SavedState(one).set(keys::EnglishLanguage, flag);
    }
};

// Returns nothing when the flag was not written, which keeps that apart from a stored 0.
std::optional<int> flagAfterLaunch(const Saves& saves, int episode, std::optional<int> chosen) {
    Store store{std::string(Store::kMemoryPath)};
    std::ostringstream err;
    applyLaunchLanguage(store, episode, chosen, saves.episodeOne, err);
    SavedState save(store);
    if (!save.has(keys::EnglishLanguage)) return std::nullopt;
    return save.get(keys::EnglishLanguage);
}

} // namespace

TEST(LaunchLanguage, EpisodeTwoSpeaksTheLanguageChosenInEpisodeOneUnlessTheLaunchSaysOtherwise) {
    Saves saves;
    // No save of episode one: nothing is carried, and none is made.
    EXPECT_EQ(flagAfterLaunch(saves, 2, std::nullopt), std::nullopt);
    EXPECT_FALSE(fs::exists(saves.episodeOne));

    saves.episodeOneChose(1);
    EXPECT_EQ(flagAfterLaunch(saves, 2, std::nullopt), 1);
    // The launch's own 0 wins over the 1 that episode one saved.
    EXPECT_EQ(flagAfterLaunch(saves, 2, 0), 0);
    // Episode one keeps its own flag; only a choice writes it.
    EXPECT_EQ(flagAfterLaunch(saves, 1, std::nullopt), std::nullopt);
    EXPECT_EQ(flagAfterLaunch(saves, 1, 0), 0);
}

} // namespace umbra
