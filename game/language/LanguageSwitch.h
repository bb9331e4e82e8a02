#pragma once

#include "engine/core/Game.h"
#include "engine/ui/Widgets.h"
#include "game/language/FarsiDisplayForm.h"
#include "game/saved_state/SavedState.h"

#include <string_view>

namespace umbra {

// The language flag "EnglishLanguage": 1 English, 0 Farsi (an absent key reads Farsi); any other value
// leaves every text, picture, font and panel as the scene holds it.
enum class Language { English, Farsi, Unchanged };

inline constexpr int kEnglishAlignment = 3; // middle-left
inline constexpr int kFarsiAlignment = 5;   // middle-right

inline Language currentLanguage(Game& game) {
    int flag = SavedState(game.store()).get(keys::EnglishLanguage);
    if (flag == 1) return Language::English;
    if (flag == 0) return Language::Farsi;
    return Language::Unchanged;
}

// The shape of every conversion operation: read the flag; 1 runs the English branch and stops; a value
// other than 0 stops; 0 runs the Farsi branch.
template <class English, class Farsi> void convertByLanguage(Game& game, English&& english, Farsi&& farsi) {
    switch (currentLanguage(game)) {
    case Language::English:
        english();
        break;
    case Language::Farsi:
        farsi();
        break;
    case Language::Unchanged:
        break;
    }
}

// Writes one line that an event sets in the language in force: the English text aligned middle-left,
// or the display form of the logical Farsi text aligned middle-right; Unchanged leaves the line as it is.
inline void setLine(Text& text, Language language, std::string_view english, std::string_view farsiLogical) {
    switch (language) {
    case Language::English:
        text.alignment = kEnglishAlignment;
        text.text = english;
        break;
    case Language::Farsi:
        text.alignment = kFarsiAlignment;
        text.text = toDisplayForm(farsiLogical);
        break;
    case Language::Unchanged:
        break;
    }
}

// The help-book button: flag 1 shows the English book, 0 the Farsi one, any other value neither.
inline void showHelpBook(Game& game, const ObjectRef& english, const ObjectRef& farsi) {
    convertByLanguage(
        game,
        [&] {
            english.show();
            farsi.hide();
        },
        [&] {
            english.hide();
            farsi.show();
        });
}

} // namespace umbra
