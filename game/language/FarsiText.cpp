/*
 * Switches a scene text between its own English and its Farsi line. Starting saves the English
 * string and alignment before anything is overwritten, then applies the flag; later conversions
 * call the same step on each live object.
 */
#include "game/language/FarsiText.h"

#include "engine/core/Game.h"
#include "engine/ui/Widgets.h"
#include "game/chapter_state/SceneArray.h"
#include "game/language/FarsiDisplayForm.h"

#include <fmt/format.h>

namespace umbra {

// Alignments count three columns to a row, so 3 becomes 5, 4 stays 4 and 5 becomes 3.
int mirroredAlignment(int alignment) {
    const int column = alignment % 3;
    return alignment - column + (2 - column);
}

std::string FarsiText::problem(const FarsiText& text) {
    if (!text.gameObject().getComponent<Text>()) return "a Farsi line needs a Text on its object";
    if (text.Line.empty()) return fmt::format("{} is empty", sceneFieldName(text, &text.Line));
    return {};
}

void FarsiText::start() {
    if (const Text* text = gameObject().getComponent<Text>()) {
        english_ = text->text;
        englishAlignment_ = text->alignment;
    }
    started_ = true;
    follow();
}

void FarsiText::follow() {
    if (!started_) return;
    const Language now = currentLanguage(game());
    // shown_ begins as English, so an English start writes nothing.
    if (now == Language::Unchanged || now == shown_) return;
    Text* text = gameObject().getComponent<Text>();
    if (!text) return;
    if (now == Language::Farsi) {
        // Converted once and kept; a later change to Line would not show.
        if (farsi_.empty()) farsi_ = toDisplayForm(Line);
        text->text = farsi_;
        text->alignment = mirroredAlignment(englishAlignment_);
    } else {
        text->text = english_;
        text->alignment = englishAlignment_;
    }
    shown_ = now;
}

void convertFarsiTexts(Game& game) {
    for (const auto& o : game.objects())
        if (auto* line = o->getComponent<FarsiText>(); line && !o->destroyed()) line->follow();
}

} // namespace umbra
