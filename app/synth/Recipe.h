#pragma once

#include "app/synth/Canvas.h"
#include "app/synth/Reverb.h"

#include <string_view>

namespace umbra::synth {

// A named sound: how long it lasts, whether it loops, the room it sounds in, its loudest sample and
// the voices it draws. A scene's audio source names it as its clip.
struct Recipe {
    std::string_view name;
    double seconds;
    bool loop;
    Room room;
    float peak;
    void (*draw)(Canvas&);
};

} // namespace umbra::synth
