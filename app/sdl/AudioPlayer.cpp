#include "app/sdl/AudioPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Game.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace umbra::sdl {

namespace {
constexpr int kChannels = 32;
} // namespace

AudioPlayer::AudioPlayer(AssetFinder finder) : finder_(std::move(finder)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log().info(fmt::format("no sound: {}", SDL_GetError()));
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log().info(fmt::format("no sound: {}", Mix_GetError()));
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    owners_.assign(std::size_t(Mix_AllocateChannels(kChannels)), nullptr);
    open_ = true;
}

AudioPlayer::~AudioPlayer() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    voices_.clear();
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* AudioPlayer::chunk(const std::string& clip) {
    if (auto it = chunks_.find(clip); it != chunks_.end()) return it->second.get();
    ChunkPtr c;
    if (auto file = finder_.sound(clip)) {
        c.reset(Mix_LoadWAV(file->c_str()));
        if (!c) log().warn(fmt::format("sound {} does not load: {}", file->string(), Mix_GetError()));
    } else if (!clip.empty()) {
        log().debug(fmt::format("no sound file for clip \"{}\": it plays silent", clip));
    }
    return chunks_.emplace(clip, std::move(c)).first->second.get();
}

void AudioPlayer::stopVoice(Voice& v) {
    if (v.channel < 0) return;
    Mix_HaltChannel(v.channel);
    owners_[std::size_t(v.channel)] = nullptr;
    v.channel = -1;
}

void AudioPlayer::start(const AudioSource& source, Voice& v) {
    stopVoice(v);
    Mix_Chunk* c = chunk(source.clip);
    if (!c) return;
    int ch = Mix_PlayChannel(-1, c, source.loop ? -1 : 0);
    if (ch < 0 || std::size_t(ch) >= owners_.size()) return;
    // A channel whose one-shot sound ended may have belonged to another source.
    if (const AudioSource* before = owners_[std::size_t(ch)]; before && before != &source)
        voices_[before].channel = -1;
    owners_[std::size_t(ch)] = &source;
    v.channel = ch;
}

void AudioPlayer::sync(const Game& game) {
    if (!open_) return;
    float listener = std::clamp(game.listenerVolume(), 0.0f, 1.0f);
    for (auto& [_, v] : voices_)
        v.seen = false;
    for (const auto& o : game.objects()) {
        if (o->destroyed()) continue;
        for (const auto& c : o->components()) {
            auto* s = dynamic_cast<const AudioSource*>(c.get());
            if (!s) continue;
            Voice& v = voices_[s];
            if (v.object.lock() != o) v = Voice{o, -1, 0, false};
            v.seen = true;
            // A channel whose sound ended by itself is free again; the source keeps its state.
            if (v.channel >= 0 && !Mix_Playing(v.channel) && !Mix_Paused(v.channel)) {
                owners_[std::size_t(v.channel)] = nullptr;
                v.channel = -1;
            }
            if (!s->isActiveAndEnabled() || (!s->isPlaying() && !s->paused())) {
                stopVoice(v);
                v.plays = s->plays();
                continue;
            }
            if (s->plays() != v.plays) {
                v.plays = s->plays();
                start(*s, v);
            }
            if (v.channel < 0) continue;
            if (s->paused())
                Mix_Pause(v.channel);
            else if (Mix_Paused(v.channel))
                Mix_Resume(v.channel);
            Mix_Volume(v.channel,
                       int(std::lround(MIX_MAX_VOLUME * std::clamp(s->volume, 0.0f, 1.0f) * listener)));
        }
    }
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (it->second.seen) {
            ++it;
            continue;
        }
        stopVoice(it->second);
        it = voices_.erase(it);
    }
}

int AudioPlayer::channelOf(const AudioSource& source) const {
    auto it = voices_.find(&source);
    return it == voices_.end() ? -1 : it->second.channel;
}

} // namespace umbra::sdl
