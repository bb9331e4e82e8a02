#include "engine/core/Log.h"
#include "game/cutscenes/Belor_Evry_Where.h"
#include "tests/game/cutscenes/CutsceneGame.h"

#include <array>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace umbra::test {

namespace {

// Six timelines: the draw must never reach the sixth.
const char* kBelor = R"({"objects": [
    {"name": "T0"}, {"name": "T1"}, {"name": "T2"}, {"name": "T3"}, {"name": "T4"}, {"name": "T5"},
    {"name": "Belor", "components": [{"type": "Belor_Evry_Where",
        "Belor_Timelines": ["/T0", "/T1", "/T2", "/T3", "/T4", "/T5"]}]}]})";

std::vector<int> shown(CutsceneGame& g) {
    std::vector<int> out;
    for (int i = 0; i < 6; ++i)
        if (g.active(fmt::format("/T{}", i))) out.push_back(i);
    return out;
}

} // namespace

TEST(Belor_Evry_Where, EveryApparitionOfTheFirstFiveIsDrawnAboutEquallyOftenAndTheSixthNever) {
    CutsceneGame g;
    g.load(kBelor);
    EXPECT_TRUE(shown(g).empty());

    constexpr int kDraws = 3000;
    std::array<int, 6> counts{};
    auto& belor = g.script<Belor_Evry_Where>("/Belor");
    for (int draw = 0; draw < kDraws; ++draw) {
        // Each draw lands 0.1 s + 6 s per draw after the start; look half-way to the next. Long frames
        // keep the run short; a delayed call runs in the first frame at or after its time.
        g.until(0.1 + 6.0 * draw + 3, 0.25);
        std::vector<int> now = shown(g);
        ASSERT_EQ(now.size(), 1u) << "draw " << draw;
        ASSERT_EQ(now[0], belor.Random_Timeline) << "draw " << draw;
        ++counts[std::size_t(now[0])];
    }
    // 600 expected of each; the spread of a fair draw is about 22.
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(counts[std::size_t(i)], kDraws / 5, 100) << "timeline " << i;
    EXPECT_EQ(counts[5], 0);
}

TEST(Belor_Evry_Where, TheSevenStepsFollowEachOtherEverySixSecondsAndLogTheirDraw) {
    CutsceneGame g;
    log().clear();
    g.load(kBelor);
    const std::array<std::string, 7> steps{"Random_Belor_Timeline",   "Random_Belor_Timeline_0",
                                           "Random_Belor_Timeline_1", "Random_Belor_Timeline_2",
                                           "Random_Belor_Timeline_3", "Random_Belor_Timeline_4",
                                           "Random_Belor_Timeline_5"};
    auto& belor = g.script<Belor_Evry_Where>("/Belor");
    g.until(0.1 - CutsceneGame::kFrame);
    EXPECT_TRUE(shown(g).empty());
    // Two rounds of the cycle, and the first step of the third.
    for (std::size_t n = 0; n < 15; ++n) {
        log().clear();
        g.until(0.1 + 6.0 * double(n) + CutsceneGame::kFrame);
        const std::string want = fmt::format("Random_Timeline= {}  {}", belor.Random_Timeline, steps[n % 7]);
        ASSERT_EQ(log().lines().size(), 1u) << "step " << n;
        EXPECT_EQ(log().lines().front(), want) << "step " << n;
    }
}

TEST(Belor_Timeline, BelorComesAfterTenSecondsOnceThePlayerLostInTheMansionElseAfterSixty) {
    struct Case {
        std::optional<int> gameOver;
        double opensAt;
    };
    for (const Case& c : {Case{1, 10}, Case{0, 60}, Case{std::nullopt, 60}, Case{2, 60}}) {
        CutsceneGame g;
        if (c.gameOver) g.save.set(keys::Mansion2_GameOver, *c.gameOver);
        g.load(R"({"objects": [{"name": "Open", "active": false},
            {"name": "Timer", "components": [{"type": "Belor_Timeline", "Belor_Open_Timeline": "/Open"}]}]})");
        const std::string label = fmt::format("Mansion2_GameOver {}", c.gameOver.value_or(-1));
        g.until(c.opensAt - CutsceneGame::kFrame);
        EXPECT_FALSE(g.active("/Open")) << label;
        g.frames(1);
        EXPECT_TRUE(g.active("/Open")) << label;
    }
}

} // namespace umbra::test
