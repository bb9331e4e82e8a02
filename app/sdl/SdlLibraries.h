#pragma once

namespace umbra::sdl {

// The parts of SDL the front end uses, started for the lifetime of this object. Nesting is allowed:
// SDL and SDL_ttf count their own initialisations.
class SdlLibraries {
public:
    // `video` starts the video subsystem too (a window needs it; offscreen drawing does not).
    explicit SdlLibraries(bool video);
    ~SdlLibraries();
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;

private:
    bool video_;
};

// SDL keeps a screen saver away while it plays unless told otherwise; the window starts without that
// (it can cost the first frame a session bus) and asks for it here once the game shows.
void keepScreenAwake();

} // namespace umbra::sdl
