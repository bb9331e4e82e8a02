#include "game/language/LaunchLanguage.h"

#include "game/saved_state/SavedState.h"

namespace umbra {

void applyLaunchLanguage(Store& store, int episode, std::optional<int> chosen,
                         const std::filesystem::path& episodeOneSave, std::ostream& err) {
    SavedState save(store);
    if (chosen) {
        save.set(keys::EnglishLanguage, *chosen);
        return;
    }
    // Opening a save that is not there would create it.
    if (episode != 2 || episodeOneSave.empty() || !std::filesystem::exists(episodeOneSave)) return;
    try {
        Store episodeOne(episodeOneSave);
        SavedState from(episodeOne);
        if (from.has(keys::EnglishLanguage)) save.set(keys::EnglishLanguage, from.get(keys::EnglishLanguage));
    } catch (const StoreError& e) {
        // Episode one running beside us holds its save: this launch keeps the language it has.
        err << "umbravale: the language of episode one is not read from " << episodeOneSave.string() << ": "
            << e.what() << '\n';
    }
}

} // namespace umbra
