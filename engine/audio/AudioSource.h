#pragma once

#include "engine/core/Component.h"

#include <string>

namespace umbra {

// The state of a sound source; the window front end plays the clip where one exists. Positions run on
// unscaled time.
class AudioSource : public Component {
public:
    std::string clip;
    bool loop = false;
    float volume = 1;
    // Plays from the start each time the source is switched on or its object is shown.
    bool playOnEnable = false;

    void play();
    void pause();
    void unPause();
    void stop();
    bool isPlaying() const { return playing_ && !paused_; }
    bool paused() const { return paused_; }
    // Seconds played since the last play, paused spans left out.
    double position() const;
    // Counts calls of play, so that a listener can tell a restart from a sound that goes on.
    unsigned plays() const { return plays_; }

    void onActivated() override;
    void onDeactivated() override;

private:
    bool playing_ = false;
    bool paused_ = false;
    double startedAt_ = 0;
    double pausedAt_ = 0;
    unsigned plays_ = 0;
};

} // namespace umbra
