#pragma once

#include "app/sdl/SdlHandles.h"
#include "app/sdl/audio/AudioDevice.h"
#include "app/synth/RenderQueue.h"

#include <chrono>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace umbra {
class AudioSource;
class Game;
class GameObject;
} // namespace umbra

namespace umbra::sdl {

// Plays the scene's sound sources through SDL_mixer, their clips rendered by the game's synthesiser:
// each frame the mixer follows the sources' state (playing, paused, stopped, restarted, switched off
// or hidden) and their volume times the listener volume. Nothing here makes a frame wait: the device
// opens and the sounds render in the background, a sound source asks for its clip as soon as it is
// seen, and a sound that became ready late still starts if it loops or was asked for a moment ago.
// Without an audio device the game plays silent and says so once on `err`.
class AudioPlayer {
public:
    explicit AudioPlayer(std::ostream& err);
    ~AudioPlayer();
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

    bool open() const { return device_.state() == AudioDevice::State::Open; }
    void sync(const Game& game);

    // The mixer channel a source plays on, -1 when none (for tests and diagnostics).
    int channelOf(const AudioSource& source) const;

private:
    using Clock = std::chrono::steady_clock;
    struct Voice {
        std::weak_ptr<GameObject> object;
        int channel = -1;
        unsigned plays = 0;
        bool seen = false;
        bool pending = false; // asked to play before its sound was ready
        Clock::time_point asked{};
    };
    void follow(const AudioSource& source, Voice& v, bool live, float listener);
    void start(const AudioSource& source, Voice& v, Mix_Chunk* c);
    Mix_Chunk* chunk(const std::string& clip);
    void stopVoice(Voice& v);

    std::ostream& err_;
    AudioDevice device_;
    synth::RenderQueue renders_;
    bool toldSilent_ = false;
    std::map<std::string, ChunkPtr> chunks_; // null entries remember clips without a sound
    std::map<const AudioSource*, Voice> voices_;
    std::vector<const AudioSource*> owners_; // by channel: the source whose sound it plays
};

} // namespace umbra::sdl
