/*
 * Extends the shared pause menu rows with level two's own button and adds a separate list of
 * spoken lines.
 */
#include "game/language/FarsiTexts.h"
#include "game/language/TextTableRows.h"

namespace umbra {

using namespace text_rows;

// Level two: the pause menu, ending in the home button, and the hero's cries in the dark.
const TextTable& darvikCharacterLevel2Table() {
    // The lambda lets the table be filled step by step and still end up const; it runs on the
    // first call only.
    static const TextTable table = [] {
        TextTable t;
        t.texts = pauseMenuRows();
        // Levels three to five use index 22 for another label, so this row cannot move into the
        // shared list.
        t.texts.push_back(row(22, "Return To Home", kReturnToHomeFa));
        // Numbered from 0 independently of the menu texts. The five leading spaces of the Farsi
        // become trailing ones when stored.
        t.subtitles = {
            row(0, "     Darvik : No... no... no!", "     دارویک : نه... نه... نه!"),
            row(1, "     Darvik : Help! Somebody help me!", "     دارویک : کمک! یکی کمکم کنه!"),
            row(2, "     Darvik : God...", "     دارویک : خدایا..."),
            row(3, "     Darvik : God, please", "     دارویک : خدایا، خواهش می کنم"),
            row(4, "     Darvik : Can anyone hear me? Help!", "     دارویک : کسی صدامو نمی شنوه؟ کمک!"),
            row(5, "     Darvik : You know I didn't hurt anyone",
                "     دارویک : تو می دونی که من به هیچ کس آسیبی نزدم"),
            row(6, "     Darvik : My conscience is clear, I swear it",
                "     دارویک : وجدانم پاکه، قسم می خورم"),
            row(7, "     Darvik : please", "     دارویک : خواهش می کنم"),
            row(8, "     Darvik : help me", "     دارویک : کمکم کن"),
        };
        return t;
    }();
    return table;
}

} // namespace umbra
