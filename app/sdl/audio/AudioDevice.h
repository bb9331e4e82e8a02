#pragma once

#include <atomic>
#include <string>

struct SDL_Thread;

namespace umbra::sdl {

// The sound card, opened through SDL_mixer on a thread of its own so that the first frame never
// waits for it (a machine without a card can take a tenth of a second to say so). Mixer calls are
// allowed once state() is Open; a failure is kept with its reason. The audio subsystem is started
// and stopped here only: nothing else in the process starts or stops it.
class AudioDevice {
public:
    enum class State { Opening, Open, Failed };

    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    State state() const { return state_.load(std::memory_order_acquire); }
    // Why the device did not open; read it only once state() is Failed.
    const std::string& failure() const { return failure_; }
    // Mixer channels allocated once open.
    static constexpr int kChannels = 32;

private:
    void open();
    static int opener(void* device);

    std::atomic<State> state_{State::Opening};
    std::string failure_;
    // An SDL thread, not a std::thread: SDL frees its per-thread error state only for its own threads.
    SDL_Thread* opener_ = nullptr;
};

} // namespace umbra::sdl
