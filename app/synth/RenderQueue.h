#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace umbra::synth {

// Renders sounds to WAV bytes on a thread of its own, an urgent one first, else the shortest first, so
// that a game never waits for its sounds. Each name is rendered once; names without a recipe are dropped.
class RenderQueue {
public:
    RenderQueue();
    ~RenderQueue();
    RenderQueue(const RenderQueue&) = delete;
    RenderQueue& operator=(const RenderQueue&) = delete;

    // Returns at once; asking again for a waiting sound with `urgent` moves it to the front.
    void request(std::string_view name, bool urgent = false);
    // The WAV bytes of a requested sound once rendered, handed over once; else nothing.
    std::optional<std::vector<std::uint8_t>> take(std::string_view name);

private:
    void work();

    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::atomic<bool> cancel_{false}; // set when stopping: the render under way gives up
    std::set<std::string, std::less<>> asked_;
    std::deque<std::string> waiting_;
    std::map<std::string, std::vector<std::uint8_t>, std::less<>> done_;
    std::thread worker_;
};

} // namespace umbra::synth
