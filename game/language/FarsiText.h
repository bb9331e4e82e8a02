#pragma once

#include "engine/core/Registry.h"
#include "engine/core/Script.h"
#include "game/language/LanguageSwitch.h"

#include <string>

namespace umbra {

// The Farsi line of a scene text whose English stands in the scene. Story scenes own their texts as
// scene data, so each carries its own translation instead of a script's text table. The text follows
// the language flag while it is shown: episode one's language buttons switch it in the middle of a scene.
class FarsiText : public Script {
public:
    // Logical order, as a translator types it; the display form is made when it is first shown.
    std::string Line;

    void start() override;
    void update() override;
    static std::string problem(const FarsiText& text);

private:
    void follow();

    Language shown_ = Language::English;
    std::string english_;
    int englishAlignment_ = 0;
    std::string farsi_;

public:
    static void describe(ClassBuilder<FarsiText>& b) { b.UMBRA_FIELD(Line).validate(&FarsiText::problem); }
};

// Farsi reads from the right, so a line anchored on the left moves to the right; centred stays.
int mirroredAlignment(int alignment);

} // namespace umbra
