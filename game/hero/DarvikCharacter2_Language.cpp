/*
 * Switches a level's texts between English and Farsi and keeps the choice in the saved state. Each
 * language setter stores the `EnglishLanguage` flag first and then runs its level's conversion,
 * which takes no language argument and gets the choice through `game()`. A conversion can
 * therefore also run by itself, to bring the scene in line with the choice already saved. Each
 * conversion ends with `convertFarsiTexts`, after the level's table has been applied.
 */
#include "engine/core/Game.h"
#include "game/chapter_state/SceneArray.h"
#include "game/hero/DarvikCharacter2.h"
#include "game/hero/ScenePictures.h"
#include "game/language/FarsiText.h"
#include "game/language/LanguageSwitch.h"
#include "game/language/TextTables.h"
#include "game/saved_state/SavedState.h"

namespace umbra {

// The language buttons convert at once, each with its level's table.

void DarvikCharacter2::EnglishLanguageSet() {
    SavedState(game().store()).set(keys::EnglishLanguage, 1);
    ConvertTextLanguage_Level3();
}

void DarvikCharacter2::FarsiLanguageSet() {
    // All the setters write the same flag, 1 for English and 0 for Farsi, so the last one touched
    // decides for every level.
    SavedState(game().store()).set(keys::EnglishLanguage, 0);
    ConvertTextLanguage_Level3();
}

void DarvikCharacter2::EnglishLanguageSet_Level4() {
    SavedState(game().store()).set(keys::EnglishLanguage, 1);
    ConvertTextLanguage_Level4();
}

void DarvikCharacter2::FarsiLanguageSet_Level4() {
    SavedState(game().store()).set(keys::EnglishLanguage, 0);
    ConvertTextLanguage_Level4();
}

void DarvikCharacter2::EnglishLanguageSet_Level5() {
    SavedState(game().store()).set(keys::EnglishLanguage, 1);
    ConvertTextLanguage_Level5();
}

void DarvikCharacter2::FarsiLanguageSet_Level5() {
    SavedState(game().store()).set(keys::EnglishLanguage, 0);
    ConvertTextLanguage_Level5();
}

void DarvikCharacter2::ConvertTextLanguage_Level3() {
    auto convert = [&](Language language) {
        SubtiteleBG.setLocalScale(subtitleBackgroundScale(language));
        applyTextTable(*this, level3Table(), language, TextsInScene, SubtiteleTexts);
        const std::string* book = sceneElement(Books_Level3, int(languagePicture(language)), *this);
        // The book's picture changes only when both the page and a picture for the language are
        // found; otherwise it keeps the one it has.
        if (const ObjectRef* page = object(LevelThreeObject::Book); page && book)
            if (GameObject* obj = page->get()) setPicture(*obj, *book);
        // Only the font changes here; what the numbers say is left alone.
        for (const ComponentRef<Text>& number : BookNumbers_Level3)
            if (Text* t = number.get()) t->font = language == Language::English ? Bangers : Koodak;
    };
    convertByLanguage(
        game(), [&] { convert(Language::English); }, [&] { convert(Language::Farsi); });
    convertFarsiTexts(game());
}

void DarvikCharacter2::ConvertTextLanguage_Level4() {
    auto convert = [&](Language language) {
        SubtiteleBG.setLocalScale(subtitleBackgroundScale(language));
        applyTextTable(*this, level4Table(), language, TextsInScene, SubtiteleTexts);
    };
    convertByLanguage(
        game(), [&] { convert(Language::English); }, [&] { convert(Language::Farsi); });
    convertFarsiTexts(game());
}

// Level five mirrors nothing for English: the background keeps the scale it has.
void DarvikCharacter2::ConvertTextLanguage_Level5() {
    // The two languages differ in more than the table here, so each has its own callback instead
    // of a shared `convert`.
    convertByLanguage(
        game(),
        [&] { applyTextTable(*this, level5Table(), Language::English, TextsInScene, SubtiteleTexts); },
        [&] {
            SubtiteleBG.setLocalScale(subtitleBackgroundScale(Language::Farsi));
            applyTextTable(*this, level5Table(), Language::Farsi, TextsInScene, SubtiteleTexts);
        });
    convertFarsiTexts(game());
}

} // namespace umbra
