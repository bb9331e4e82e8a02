#include "game/language/FarsiText.h"

#include "engine/ui/Widgets.h"
#include "game/language/FarsiDisplayForm.h"
#include "game/language/LanguageSwitch.h"

namespace umbra {

int mirroredAlignment(int alignment) {
    const int column = alignment % 3;
    return alignment - column + (2 - column);
}

std::string FarsiText::problem(const FarsiText& text) {
    if (!text.gameObject().getComponent<Text>()) return "a Farsi line needs a Text on its object";
    if (text.Line.empty()) return "Line is empty";
    return {};
}

void FarsiText::start() {
    if (currentLanguage(game()) != Language::Farsi) return;
    if (Text* text = gameObject().getComponent<Text>()) {
        text->text = toDisplayForm(Line);
        text->alignment = mirroredAlignment(text->alignment);
    }
}

} // namespace umbra
