#pragma once

#include "app/sdl/AssetFinder.h"
#include "app/sdl/SdlHandles.h"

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

// Plays the scene's sound sources through SDL_mixer where their clips exist as files: each frame the
// mixer follows the sources' state (playing, paused, stopped, restarted, switched off or hidden) and
// their volume times the listener volume. Without an audio device it stays silent and says so once.
class AudioPlayer {
public:
    explicit AudioPlayer(AssetFinder finder);
    ~AudioPlayer();
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

    bool open() const { return open_; }
    void sync(const Game& game);

    // The mixer channel a source plays on, -1 when none (for tests and diagnostics).
    int channelOf(const AudioSource& source) const;

private:
    struct Voice {
        std::weak_ptr<GameObject> object;
        int channel = -1;
        unsigned plays = 0;
        bool seen = false;
    };
    void start(const AudioSource& source, Voice& v);
    Mix_Chunk* chunk(const std::string& clip);
    void stopVoice(Voice& v);

    AssetFinder finder_;
    bool open_ = false;
    std::map<std::string, ChunkPtr> chunks_; // null entries remember clips without a file
    std::map<const AudioSource*, Voice> voices_;
    std::vector<const AudioSource*> owners_; // by channel: the source whose sound it plays
};

} // namespace umbra::sdl
