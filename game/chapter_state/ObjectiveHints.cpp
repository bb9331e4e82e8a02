/*
 * Supplies two converted Farsi hints and writes a given hint to the panel's text.
 */
#include "game/chapter_state/ObjectiveHints.h"

#include "game/chapter_state/FoundObjects.h"
#include "game/language/FarsiDisplayForm.h"
#include "game/language/FarsiTexts.h"

namespace umbra {

// Converted on the first call and then kept, so the returned reference stays valid.
const std::string& wellHint() {
    static const std::string hint = toDisplayForm(kWellHintFa);
    return hint;
}

const std::string& parkHint() {
    static const std::string hint = toDisplayForm(kParkHintFa);
    return hint;
}

// Does nothing when either reference is empty.
void showObjectiveHint(const ComponentRef<FoundObjects>& panel, std::string_view hint) {
    if (FoundObjects* p = panel.get())
        if (Text* text = p->Target_Help_Text.get()) text->text = hint;
}

} // namespace umbra
