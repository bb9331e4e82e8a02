#include "engine/physics/Body2D.h"
#include "tests/game/cutscenes/CutsceneGame.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <string>

namespace umbra::test {

namespace {

// A platform that the test moves as the scene's animation would, its area just above it, and a floor
// further right at the same height. The hero stands on the platform, under a group of the scene.
std::string platformScene(const std::string& script, const std::string& heroTag) {
    return fmt::format(R"({{"objects": [
        {{"name": "Platform", "position": [0, 0], "components": [
            {{"type": "BoxCollider2D", "size": [4, 0.5]}},
            {{"type": "BoxCollider2D", "isTrigger": true, "size": [3.6, 1], "offset": [0, 0.75]}},
            {{"type": "{}", "Character": "/Characters/Hero"}}]}},
        {{"name": "Floor", "position": [8.5, 0], "components": [{{"type": "BoxCollider2D", "size": [10, 0.5]}}]}},
        {{"name": "Characters", "children": [
            {{"name": "Hero", "tag": "{}", "position": [0, 1.25], "components": [
                {{"type": "Body2D"}}, {{"type": "BoxCollider2D", "size": [1, 2]}}]}}]}}]}})",
                       script, heroTag);
}

constexpr double kStep = 0.02; // one physics step a frame

struct PlatformGame : CutsceneGame {
    float walk = 0; // the hero's horizontal speed, set before every step as the hero's controls do
    float biggestJump = 0;

    GameObject* rider = nullptr; // found once: his path changes with his parent

    void start(const std::string& json) {
        load(json);
        rider = &obj("/Characters/Hero");
    }
    GameObject& hero() { return *rider; }
    GameObject& platform() { return obj("/Platform"); }
    // Steps with the platform moving by `dx` each; records the largest move of the hero in one step.
    void steps(int n, float dx = 0) {
        for (int i = 0; i < n; ++i) {
            Vec3 p = platform().transform().position();
            platform().transform().setPosition({p.x + dx, p.y, p.z});
            auto* body = hero().getComponent<Body2D>();
            if (walk != 0 || i == 0) body->setVelocity({walk, body->velocity().y});
            const Vec3 before = hero().transform().position();
            game.frame(kStep);
            const Vec3 after = hero().transform().position();
            biggestJump = std::max({biggestJump, std::abs(after.x - before.x), std::abs(after.y - before.y)});
        }
    }
};

class Platforms : public testing::TestWithParam<const char*> {};

} // namespace

TEST_P(Platforms, TheHeroRidesAlongAndSteppingOffKeepsHisPlaceAndFreesHimFromThePlatform) {
    PlatformGame g;
    g.start(platformScene(GetParam(), "Player"));
    g.steps(5);
    ASSERT_EQ(g.hero().parent(), &g.platform());
    const float start = g.hero().transform().position().x;

    // The platform carries him 1 m to the right.
    g.steps(20, 0.05f);
    EXPECT_NEAR(g.hero().transform().position().x, start + 1.0f, 0.02);
    EXPECT_NEAR(g.hero().transform().position().y, 1.25f, 0.02);

    // He walks off onto the floor and stops there.
    g.walk = 3;
    g.steps(45);
    g.walk = 0;
    g.steps(30);
    EXPECT_EQ(g.hero().parent(), nullptr);
    const Vec3 off = g.hero().transform().position();
    EXPECT_GT(off.x, 3.5f);
    EXPECT_NEAR(off.y, 1.25f, 0.02);
    // Neither getting on nor stepping off moved him more than his own walk does in a step.
    EXPECT_LT(g.biggestJump, 3 * kStep + 0.01);

    // The platform goes back without him.
    g.steps(40, -0.05f);
    EXPECT_NEAR(g.platform().transform().position().x, -1.0f, 1e-4);
    EXPECT_NEAR(g.hero().transform().position().x, off.x, 1e-3);
    EXPECT_NEAR(g.hero().transform().position().y, off.y, 1e-3);
}

TEST_P(Platforms, OnlyTheBodyTaggedPlayerRides) {
    PlatformGame g;
    g.start(platformScene(GetParam(), "Untagged"));
    g.steps(10, 0.05f);
    EXPECT_NE(g.hero().parent(), &g.platform());
}

INSTANTIATE_TEST_SUITE_P(Cutscenes, Platforms,
                         testing::Values("Moveable_Platform_1", "Moveable_Platform_2",
                                         "Moveable_Platform_End_Zorev_Movie"));

TEST(Moveable_Platform_End_Zorev_Movie, OffThePlatformTheHeroKeepsNoOtherParent) {
    for (const char* script : {"Moveable_Platform_1", "Moveable_Platform_End_Zorev_Movie"}) {
        PlatformGame g;
        g.start(platformScene(script, "Player"));
        g.walk = 3;
        g.steps(60);
        g.walk = 0;
        g.steps(10);
        ASSERT_EQ(g.hero().parent(), nullptr) << script;
        GameObject& group = g.obj("/Characters");
        g.hero().setParent(&group);
        g.steps(1);
        EXPECT_EQ(g.hero().parent(), std::string(script) == "Moveable_Platform_1" ? &group : nullptr)
            << script;
    }
}

} // namespace umbra::test
