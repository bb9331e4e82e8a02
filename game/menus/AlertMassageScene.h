#pragma once

#include "engine/core/Registry.h"
#include "engine/core/Script.h"

namespace umbra {

// The notice scene of a first run: writes the first-run settings and the build's store flavour,
// asks about subtitles, and leads on to the chapter menu.
class AlertMassageScene : public Script {
public:
    void start() override;
    // 0 or 1 from the subtitle question's buttons; any other answer is ignored.
    void ShowSubtitle(int Answer);
    void NextLevel();
    void Qorin_Part1_Url();
    void Quit();

    static void describe(ClassBuilder<AlertMassageScene>& b) {
        b.UMBRA_METHOD(ShowSubtitle).UMBRA_METHOD(NextLevel).UMBRA_METHOD(Qorin_Part1_Url).UMBRA_METHOD(Quit);
    }
};

} // namespace umbra
