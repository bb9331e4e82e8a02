/*
 * Keeps mixer channels in step with the AudioSource components of a Game. Each sync visits the
 * sources of live objects, and follow compares a source with its Voice, the record of what was
 * last done for it, to start, stop, pause or set its volume. Renders may arrive later than the
 * play that needs them, so a play can stay pending over several syncs.
 */
#include "app/sdl/AudioPlayer.h"

#include "app/sdl/audio/Mixer.h"
#include "app/synth/SoundBook.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Game.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <ostream>

namespace umbra::sdl {

namespace {
// A one-shot sound asked for longer ago than this when it became ready stays unheard: heard late it
// would belong to nothing on the screen.
constexpr auto kTooLate = std::chrono::milliseconds(400);
} // namespace

AudioPlayer::AudioPlayer(std::ostream& err) : err_(err) {}

// Channel -1 stands for all of them. The halt comes before the members are destroyed, so no
// channel is left playing from a freed chunk.
AudioPlayer::~AudioPlayer() {
    if (open()) mixer().haltChannel(-1);
}

// A null result has two meanings, which follow tells apart by looking in chunks_: an entry holding
// null will not play at all, while no entry means the render is not ready yet.
Mix_Chunk* AudioPlayer::chunk(const std::string& clip) {
    if (auto it = chunks_.find(clip); it != chunks_.end()) return it->second.get();
    if (!synth::findSound(clip)) {
        log().debug(fmt::format("no sound named \"{}\": it plays silent", clip));
        return chunks_.emplace(clip, nullptr).first->second.get();
    }
    auto bytes = renders_.take(clip);
    if (!bytes) return nullptr;
    ChunkPtr c(mixer().loadWav(SDL_RWFromConstMem(bytes->data(), int(bytes->size())), 1));
    if (!c) log().warn(fmt::format("sound \"{}\" does not load: {}", clip, SDL_GetError()));
    return chunks_.emplace(clip, std::move(c)).first->second.get();
}

void AudioPlayer::stopVoice(Voice& v) {
    if (v.channel < 0) return;
    mixer().haltChannel(v.channel);
    owners_[std::size_t(v.channel)] = nullptr;
    v.channel = -1;
}

void AudioPlayer::start(const AudioSource& source, Voice& v, Mix_Chunk* c) {
    int ch = mixer().playChannelTimed(-1, c, source.loop ? -1 : 0, -1);
    if (ch < 0 || std::size_t(ch) >= owners_.size()) return;
    // A channel whose one-shot sound ended may have belonged to another source.
    if (const AudioSource* before = owners_[std::size_t(ch)]; before && before != &source)
        voices_[before].channel = -1;
    owners_[std::size_t(ch)] = &source;
    v.channel = ch;
}

void AudioPlayer::follow(const AudioSource& s, Voice& v, bool live, float listener) {
    renders_.request(s.clip);
    // A channel whose sound ended by itself is free again; the source keeps its state.
    if (v.channel >= 0 && !mixer().playing(v.channel) && !mixer().paused(v.channel)) {
        owners_[std::size_t(v.channel)] = nullptr;
        v.channel = -1;
    }
    if (!s.isActiveAndEnabled() || (!s.isPlaying() && !s.paused())) {
        stopVoice(v);
        // Catching up with the counter here means that a play made while the source was disabled
        // does not sound when it is enabled again.
        v.plays = s.plays();
        v.pending = false;
        return;
    }
    if (s.plays() != v.plays) {
        v.plays = s.plays();
        stopVoice(v);
        v.pending = true;
        v.asked = Clock::now();
    }
    if (v.pending && live) {
        if (Mix_Chunk* c = chunk(s.clip)) {
            v.pending = false;
            // A loop starts however late it is ready; a one-shot ready after 500 ms is past the
            // 400 ms limit and is dropped.
            if (s.loop || Clock::now() - v.asked < kTooLate) start(s, v, c);
        } else if (chunks_.count(s.clip)) {
            v.pending = false; // no sound of that name, or it did not load
        } else {
            renders_.request(s.clip, true);
        }
    }
    if (v.channel < 0) return;
    if (s.paused())
        mixer().pause(v.channel);
    else if (mixer().paused(v.channel))
        mixer().resume(v.channel);
    // MIX_MAX_VOLUME is 128, so a source at 0.5 under a listener at 0.5 plays at 32.
    mixer().volume(v.channel, int(std::lround(MIX_MAX_VOLUME * std::clamp(s.volume, 0.0f, 1.0f) * listener)));
}

void AudioPlayer::sync(const Game& game) {
    if (device_.state() == AudioDevice::State::Failed) {
        if (!toldSilent_) {
            err_ << "no audio device: playing without sound\n";
            log().info(fmt::format("no audio device: {}", device_.failure()));
            toldSilent_ = true;
        }
        return;
    }
    const bool live = open();
    if (live && owners_.empty()) owners_.assign(std::size_t(AudioDevice::kChannels), nullptr);
    float listener = std::clamp(game.listenerVolume(), 0.0f, 1.0f);
    for (auto& [_, v] : voices_)
        v.seen = false;
    for (const auto& o : game.objects()) {
        if (o->destroyed()) continue;
        for (const auto& c : o->components()) {
            auto* s = dynamic_cast<const AudioSource*>(c.get());
            if (!s) continue;
            Voice& v = voices_[s];
            // Component addresses can be reused after an object dies, so the weak pointer decides
            // whether the record belongs to this object.
            if (v.object.lock() != o) v = Voice{o};
            v.seen = true;
            follow(*s, v, live, listener);
        }
    }
    // Records not seen in this pass belong to sources that are gone or destroyed; their channels
    // are stopped before the record is erased.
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
