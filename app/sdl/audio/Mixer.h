#pragma once

#include <SDL_mixer.h>
#include <string>

namespace umbra::sdl {

// The SDL_mixer calls the game makes, reached through the library loaded at run time: SDL_mixer brings
// a few dozen codec libraries (one of them fills tables as it loads), which would otherwise all load
// before the window's first frame. The audio device loads it on its own thread.
struct Mixer {
    decltype(&Mix_OpenAudio) openAudio;
    decltype(&Mix_CloseAudio) closeAudio;
    decltype(&Mix_AllocateChannels) allocateChannels;
    decltype(&Mix_LoadWAV_RW) loadWav;
    decltype(&Mix_FreeChunk) freeChunk;
    decltype(&Mix_PlayChannelTimed) playChannelTimed;
    decltype(&Mix_HaltChannel) haltChannel;
    decltype(&Mix_Pause) pause;
    decltype(&Mix_Resume) resume;
    decltype(&Mix_Paused) paused;
    decltype(&Mix_Playing) playing;
    decltype(&Mix_Volume) volume;
};

// Loads SDL_mixer once, from any thread; null when it is not installed or lacks a call, with the
// reason in `why`.
const Mixer* loadMixer(std::string& why);
// The loaded mixer: only once loadMixer succeeded.
const Mixer& mixer();

} // namespace umbra::sdl
