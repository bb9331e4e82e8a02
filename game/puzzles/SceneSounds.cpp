/*
 * Both calls resolve the reference at the moment of use, so a source that has gone since scene
 * start leads to a warning instead of a null access.
 */
#include "game/puzzles/SceneSounds.h"

#include "engine/core/Log.h"

namespace umbra {

void play(const ComponentRef<AudioSource>& sound) {
    if (AudioSource* s = sound.get())
        s->play();
    else
        log().warn("play skipped: the sound source is not set or gone");
}

void stop(const ComponentRef<AudioSource>& sound) {
    if (AudioSource* s = sound.get())
        s->stop();
    else
        log().warn("stop skipped: the sound source is not set or gone");
}

} // namespace umbra
