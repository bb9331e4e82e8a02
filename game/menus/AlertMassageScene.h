#pragma once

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
};

} // namespace umbra
