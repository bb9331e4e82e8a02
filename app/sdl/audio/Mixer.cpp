/*
 * Loads SDL_mixer at run time and looks up its calls by name. The first request does the work and
 * its result, good or bad, is kept for the rest of the process; later requests read that result,
 * so a failed load is not tried again.
 */
#include "app/sdl/audio/Mixer.h"

#include <dlfcn.h>
#include <fmt/format.h>
#include <optional>

namespace umbra::sdl {

namespace {

// The library's soname, as the package depends on it.
constexpr const char* kLibrary = "libSDL2_mixer-2.0.so.0";

// The reason is set exactly when the mixer is empty.
struct Loaded {
    std::optional<Mixer> mixer;
    std::string why;
};

// The type of the member passed in decides the cast, so each name must be paired with its own
// member.
template <class F> bool find(void* library, const char* name, F& f, std::string& why) {
    f = reinterpret_cast<F>(dlsym(library, name));
    if (!f) why = fmt::format("{} has no {}", kLibrary, name);
    return f != nullptr;
}

Loaded load() {
    Loaded l;
    // The handle stays open until the process ends: chunks and channels live until then.
    void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* error = dlerror();
        l.why = error ? error : kLibrary;
        return l;
    }
    Mixer m{};
    // Stops at the first missing call, so the reason names that one and a partly filled table is
    // not handed out.
    const bool all =
        find(library, "Mix_OpenAudio", m.openAudio, l.why) &&
        find(library, "Mix_CloseAudio", m.closeAudio, l.why) &&
        find(library, "Mix_AllocateChannels", m.allocateChannels, l.why) &&
        find(library, "Mix_LoadWAV_RW", m.loadWav, l.why) &&
        find(library, "Mix_FreeChunk", m.freeChunk, l.why) &&
        find(library, "Mix_PlayChannelTimed", m.playChannelTimed, l.why) &&
        find(library, "Mix_HaltChannel", m.haltChannel, l.why) &&
        find(library, "Mix_Pause", m.pause, l.why) && find(library, "Mix_Resume", m.resume, l.why) &&
        find(library, "Mix_Paused", m.paused, l.why) && find(library, "Mix_Playing", m.playing, l.why) &&
        find(library, "Mix_Volume", m.volume, l.why);
    if (all) l.mixer = m;
    return l;
}

// Initialisation of a local static is thread-safe: a second thread waits here until the first has
// finished loading.
const Loaded& loaded() {
    static const Loaded l = load();
    return l;
}

} // namespace

// The pointer stays valid until the process ends; on success the reason is left as it was.
const Mixer* loadMixer(std::string& why) {
    const Loaded& l = loaded();
    if (!l.mixer) why = l.why;
    return l.mixer ? &*l.mixer : nullptr;
}

// Reads the optional without a test, which is undefined when loading failed.
const Mixer& mixer() {
    return *loaded().mixer;
}

} // namespace umbra::sdl
