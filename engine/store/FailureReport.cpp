/*
 * Thins out the error lines of a save that keeps failing, with two counters and the time of the
 * last line.
 */
#include "engine/store/FailureReport.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

namespace umbra::store_detail {

void FailureReport::failed(Clock::time_point now, const std::string& what, const std::string& reason) {
    ++total_;
    ++sinceLine_;
    // The first failure of a run ignores lastLine_, which may be recent from an earlier run.
    if (total_ == 1) {
        log().error(fmt::format("{}: {}", what, reason));
    } else if (now - lastLine_ >= kInterval) {
        log().error(fmt::format("{}: still failing, {} more failed attempt(s) since the last report: {}",
                                what, sinceLine_, reason));
    } else {
        // Leaves sinceLine_ growing for the next line that is logged.
        return;
    }
    sinceLine_ = 0;
    lastLine_ = now;
}

void FailureReport::succeeded(const std::string& what) {
    if (total_ == 0) return;
    log().info(fmt::format("{}: saved again after {} failed attempt(s)", what, total_));
    total_ = 0;
    sinceLine_ = 0;
}

} // namespace umbra::store_detail
