#pragma once

#include "engine/core/Registry.h"
#include "engine/core/Script.h"
#include "game/language/LanguageSwitch.h"

#include <string>

namespace umbra {

// The Farsi line of a scene text whose English stands in the scene. Story scenes own their texts as
// scene data, so each carries its own translation instead of a script's text table. The text shows the
// language of the flag from its start on; in the middle of a scene it changes only with the scene's
// conversion operation (convertFarsiTexts), as the table texts do: level one's half a second after its
// language button, level two's not before the next load.
class FarsiText : public Script {
public:
    // Logical order, as a translator types it; the display form is made when it is first shown.
    std::string Line;

    void start() override;
    static std::string problem(const FarsiText& text);
    // Shows the line in the language of the flag; nothing before its start, which does it anyway.
    void follow();

private:
    bool started_ = false;

    Language shown_ = Language::English;
    std::string english_;
    int englishAlignment_ = 0;
    std::string farsi_;

public:
    static void describe(ClassBuilder<FarsiText>& b) { b.UMBRA_FIELD(Line).validate(&FarsiText::problem); }
};

// Every Farsi line of the running scene follows the flag: a step of each conversion operation.
void convertFarsiTexts(Game& game);

// Farsi reads from the right, so a line anchored on the left moves to the right; centred stays.
int mirroredAlignment(int alignment);

} // namespace umbra
