#include "app/synth/RenderQueue.h"

#include "app/synth/SoundBook.h"
#include "app/synth/WavFile.h"

#include <algorithm>

#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace umbra::synth {

RenderQueue::RenderQueue() : worker_([this] { work(); }) {}

RenderQueue::~RenderQueue() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    cancel_ = true;
    wake_.notify_one();
    worker_.join();
}

void RenderQueue::request(std::string_view name, bool urgent) {
    {
        std::lock_guard lock(mutex_);
        // Asked every frame by every source: a name already asked for costs no allocation.
        if (asked_.find(name) != asked_.end()) {
            if (!urgent) return;
            auto it = std::find(waiting_.begin(), waiting_.end(), name);
            if (it == waiting_.end() || it == waiting_.begin()) return;
            std::string moved = std::move(*it);
            waiting_.erase(it);
            waiting_.push_front(std::move(moved));
        } else {
            asked_.emplace(name);
            const Recipe* recipe = findSound(name);
            if (!recipe) return;
            // Shorter sounds first: they are the one-shots a scene may play at once and they render in
            // milliseconds; a loop behind them starts a little late, which a loop bears well.
            auto longer = urgent ? waiting_.begin()
                                 : std::find_if(waiting_.begin(), waiting_.end(), [&](const std::string& w) {
                                       return findSound(w)->seconds > recipe->seconds;
                                   });
            waiting_.emplace(longer, name);
        }
    }
    wake_.notify_one();
}

std::optional<std::vector<std::uint8_t>> RenderQueue::take(std::string_view name) {
    std::lock_guard lock(mutex_);
    auto it = done_.find(name);
    if (it == done_.end()) return std::nullopt;
    std::vector<std::uint8_t> bytes = std::move(it->second);
    done_.erase(it);
    return bytes;
}

void RenderQueue::work() {
#if defined(__linux__)
    // Below the game's own threads: on a machine of two cores a frame must not wait for a sound.
    setpriority(PRIO_PROCESS, id_t(gettid()), 10);
#endif
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        if (stopping_) return;
        std::string name = std::move(waiting_.front());
        waiting_.pop_front();
        lock.unlock();
        std::vector<std::uint8_t> bytes = wavBytes(render(*findSound(name), &cancel_));
        lock.lock();
        if (stopping_) return;
        done_.emplace(std::move(name), std::move(bytes));
    }
}

} // namespace umbra::synth
