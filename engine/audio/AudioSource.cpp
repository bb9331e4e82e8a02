/*
 * Keeps the playing state and timing of a sound as moments on the unscaled clock, from which
 * position is worked out on demand.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/Game.h"

namespace umbra {

void AudioSource::play() {
    playing_ = true;
    paused_ = false;
    startedAt_ = game().time().unscaled;
    ++plays_;
}

void AudioSource::pause() {
    if (!playing_ || paused_) return;
    paused_ = true;
    pausedAt_ = game().time().unscaled;
}

void AudioSource::unPause() {
    if (!paused_) return;
    paused_ = false;
    // Moving the start by the paused span leaves that span out: started at 10, paused at 12,
    // resumed at 15 gives a start of 13 and a position of 2.
    startedAt_ += game().time().unscaled - pausedAt_;
}

void AudioSource::stop() {
    playing_ = false;
    paused_ = false;
}

double AudioSource::position() const {
    if (!playing_) return 0;
    return (paused_ ? pausedAt_ : game().time().unscaled) - startedAt_;
}

void AudioSource::onActivated() {
    if (playOnEnable) play();
}

void AudioSource::onDeactivated() {
    stop();
}

} // namespace umbra
