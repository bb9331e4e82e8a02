#pragma once

#include "engine/core/Registry.h"
#include "engine/core/Script.h"

namespace umbra {

class Game;

// What a park ambience control pauses when its Ambient_Play is 0.
enum class ParkPause { MountainAndCreepy, CreepyOnly };

// Resumes (Ambient_Play 1) the mountain and creepy music of chapter one, or pauses them (0), when its
// object becomes active.
void playParkAmbience(Game& game, int ambientPlay, ParkPause pause);

template <ParkPause Pause> class ParkAmbientPlay : public Script {
public:
    int Ambient_Play = 1;

    void start() override { playParkAmbience(game(), Ambient_Play, Pause); }

    static void describe(ClassBuilder<ParkAmbientPlay>& b) { b.UMBRA_FIELD(Ambient_Play); }
};

// The game's names for them: the first two pause both tracks, the third lets the mountain music go on.
using Scary_Park_Ambient_Play = ParkAmbientPlay<ParkPause::MountainAndCreepy>;
using Scary_Park_Ambient_Play_2 = ParkAmbientPlay<ParkPause::MountainAndCreepy>;
using Scary_Park_Ambient_Play_3 = ParkAmbientPlay<ParkPause::CreepyOnly>;

} // namespace umbra
