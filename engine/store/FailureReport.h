#pragma once

// What the log hears of a run of failing commits: a save that fails every frame (a write-protected
// file, a full disk) would otherwise write a line sixty times a second for as long as the game runs.

#include <chrono>
#include <string>

namespace umbra::store_detail {

class FailureReport {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::seconds kInterval{60};

    // A commit failed with `reason`. Logs an error for the first failure of a run, then at most one line
    // per kInterval with the count of failures since the last line. `what` names the store.
    void failed(Clock::time_point now, const std::string& what, const std::string& reason);
    // A commit succeeded. After failures, logs that saving works again and how many attempts failed.
    void succeeded(const std::string& what);

private:
    long total_ = 0;     // failures since the last success
    long sinceLine_ = 0; // failures since the last line logged
    Clock::time_point lastLine_{};
};

} // namespace umbra::store_detail
