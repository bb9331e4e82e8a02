// A run of failing saves is reported at its start, then once a minute with a count, then at its end.
#include "engine/core/Log.h"
#include "engine/store/FailureReport.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace umbra::store_detail {
namespace {

using namespace std::chrono_literals;

TEST(FailureReport, ReportsTheFirstFailureThenOnceAMinuteWithACountThenTheRecovery) {
    log().clear();
    FailureReport report;
    const FailureReport::Clock::time_point t0{};
    for (int second = 0; second <= 130; ++second)
        report.failed(t0 + std::chrono::seconds(second), "store s.db", "disk full");
    report.succeeded("store s.db");
    report.succeeded("store s.db"); // nothing to report twice
    report.failed(t0 + 131s, "store s.db", "disk full");

    const std::vector<std::string> expected{
        "store s.db: disk full",
        "store s.db: still failing, 60 more failed attempt(s) since the last report: disk full",
        "store s.db: still failing, 60 more failed attempt(s) since the last report: disk full",
        "store s.db: saved again after 131 failed attempt(s)",
        "store s.db: disk full",
    };
    std::vector<std::string> got;
    for (const auto& line : log().lines())
        got.push_back(line.substr(line.find("store s.db")));
    EXPECT_EQ(got, expected);
}

} // namespace
} // namespace umbra::store_detail
