#include "app/sdl/audio/AudioDevice.h"

#include "app/sdl/audio/Mixer.h"

#include <SDL.h>
#include <dlfcn.h>

namespace umbra::sdl {

namespace {

extern "C" void ignoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

// ALSA prints a screen of its own errors on stderr when it finds no card; the game says it in one
// line instead. SDL loads the library itself, so its error hook is reached by name.
void quietAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!alsa) return;
    if (auto set = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(ignoreAlsaMessage);
    // The handle stays open: SDL's own load of the library shares it and the hook must outlive it.
}

} // namespace

AudioDevice::AudioDevice() {
    opener_ = SDL_CreateThread(opener, "audio open", this);
    if (!opener_) open(); // no thread to spare: open here, once
}

AudioDevice::~AudioDevice() {
    if (opener_) SDL_WaitThread(opener_, nullptr);
    if (state() != State::Open) return;
    mixer().haltChannel(-1);
    mixer().closeAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int AudioDevice::opener(void* device) {
    static_cast<AudioDevice*>(device)->open();
    return 0;
}

void AudioDevice::open() {
    const Mixer* mix = loadMixer(failure_);
    if (!mix) {
        failure_ = "SDL_mixer does not load: " + failure_;
        state_.store(State::Failed, std::memory_order_release);
        return;
    }
    quietAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        failure_ = SDL_GetError();
        state_.store(State::Failed, std::memory_order_release);
        return;
    }
    if (mix->openAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        failure_ = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        state_.store(State::Failed, std::memory_order_release);
        return;
    }
    mix->allocateChannels(kChannels);
    // SDL_mixer marks a paused channel with the tick count, so a pause in SDL's first millisecond
    // would not hold: when nothing started SDL before the sound, let its clock pass zero first.
    while (SDL_GetTicks() == 0)
        SDL_Delay(1);
    state_.store(State::Open, std::memory_order_release);
}

} // namespace umbra::sdl
