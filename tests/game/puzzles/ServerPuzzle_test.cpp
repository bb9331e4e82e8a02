/*
 * Compares the server panel with a hand-written outcome table that follows the power from the
 * server through four arrows to at most one of four rooms. The table gives the expected picture
 * and room flags for any four angles; one test loads the panel at each combination, another
 * reaches them by presses while keeping a model alongside. Some outcomes leave a picture or the
 * flags as they were, so start values that no evaluation writes make such gaps visible. Angles and
 * room flags live in the save, which is how a panel resumes when its scene is entered again.
 */
#include "engine/core/Log.h"
#include "game/puzzles/ServerDirection.h"
#include "game/puzzles/ServerPuzzle.h"
#include "tests/game/puzzles/PuzzleGame.h"

#include <array>
#include <cmath>
#include <fmt/format.h>
#include <optional>

namespace umbra::test {

namespace {

// Kept means that the evaluation does not write the part, so its expected colour depends on what
// was there before.
enum class Drawn { Lit, Dim, Kept };
constexpr Drawn L = Drawn::Lit, D = Drawn::Dim, K = Drawn::Kept;

// The panel's parts in the order of the outcome table's columns.
const std::array<const char*, 12> kParts{"/Canvas/Line_S0",     "/Canvas/Arrow_0",  "/Canvas/Line_01",
                                         "/Canvas/Arrow_1",     "/Canvas/Line_12",  "/Canvas/Arrow_2",
                                         "/Canvas/Line_23",     "/Canvas/Arrow_3",  "/Canvas/Camera",
                                         "/Canvas/Information", "/Canvas/Guarding", "/Canvas/Controll"};

// Room flags camera, information, control, guarding; nothing when the evaluation keeps them.
using Flags = std::optional<std::array<int, 4>>;
// Mind the order: control comes before guarding here, as in kRooms, but the last two columns of
// kParts are guarding and then controll.
constexpr std::array<int, 4> kNone{0, 0, 0, 0}, kCamera{1, 0, 0, 0}, kInformation{0, 1, 0, 0},
    kControl{0, 0, 1, 0}, kGuarding{0, 0, 0, 1};

// Empty flags mean that the room flags keep their old values, which is not the same as all four
// being 0.
struct Row {
    std::array<Drawn, 12> parts;
    Flags flags;
};

// The outcome table of the route evaluation, row by row.
Row expectedRow(const std::array<int, 4>& a) {
    // The tests run along the route, so a later angle counts only if the earlier arrows let the
    // power through: 0 at the first, 90 at the second, 270 at the third. Angles 0, 90, 270, 0
    // therefore pass three arrows and end in the guarding room. The input must be 0, 90, 180 or
    // 270, as the last return takes whatever is left.
    const auto [d0, d1, d2, d3] = a;
    if (d0 == 180 || d0 == 270) return {{D, D, D, D, D, D, D, D, D, D, D, D}, kNone};
    if (d0 == 90) return {{L, L, D, D, D, D, D, D, L, D, D, D}, kCamera};
    if (d1 == 180 || d1 == 270) return {{L, L, D, D, D, D, D, D, D, D, D, D}, kNone};
    // The camera picture is kept here, although its flag is written as 0 with the others.
    if (d1 == 0) return {{L, L, L, L, D, D, D, D, K, L, D, D}, kInformation};
    if (d2 == 90 || d2 == 180) return {{L, L, L, L, D, D, D, D, D, D, D, D}, kNone};
    // The one outcome without flags: arrow 2 is lit and the rooms go dim, but the power set before
    // remains.
    if (d2 == 0) return {{L, L, L, L, D, L, D, D, D, D, D, D}, std::nullopt};
    if (d3 == 180 || d3 == 270) return {{L, L, L, L, L, L, L, D, D, D, D, D}, kNone};
    if (d3 == 0) return {{L, L, L, L, L, L, L, L, D, D, L, D}, kGuarding};
    return {{L, L, L, L, L, L, L, L, D, D, D, L}, kControl};
}

// One element a list, each first drawn in a colour that no evaluation writes.
std::string panelScene(const std::string& extraFields = "", bool active = true) {
    // Dropping the first 8 characters removes "/Canvas/", because the parts are written as
    // children of the canvas and need bare names.
    std::string parts;
    for (const char* p : kParts)
        parts += fmt::format(
            R"({{"name": "{}", "components": [{{"type": "Image", "color": [0.5, 0.5, 0.5, 0.5]}}]}},)",
            std::string_view(p).substr(8));
    // Removes the comma after the last part, which JSON does not allow.
    parts.pop_back();
    // The extra text lands inside the ServerPuzzle component after its last list, so it must begin
    // with a comma, as in the case that sets Green to 256.
    return fmt::format(R"({{"objects": [
        {{"name": "Canvas", "components": [{{"type": "Canvas"}}], "children": [{parts}]}},
        {{"name": "Panel", "active": {active}, "components": [{{"type": "ServerPuzzle",
            "Directions": ["/Canvas/Arrow_0", "/Canvas/Arrow_1", "/Canvas/Arrow_2", "/Canvas/Arrow_3"],
            "Sticks_Server_0": ["/Canvas/Line_S0"], "Sticks_0_1": ["/Canvas/Line_01"],
            "Sticks_1_2": ["/Canvas/Line_12"], "Sticks_2_3": ["/Canvas/Line_23"],
            "Camera_Room": ["/Canvas/Camera"], "Controll_Room": ["/Canvas/Controll"],
            "Information_Room": ["/Canvas/Information"], "Guarding_Room": ["/Canvas/Guarding"]{extra}}}]}}]}})",
                       fmt::arg("parts", parts), fmt::arg("extra", extraFields), fmt::arg("active", active));
}

const Color kUntouched{0.5, 0.5, 0.5, 0.5};
const Color kLit{63.0f / 255, 1, 47.0f / 255, 1};
// Lit and dim differ in alpha alone.
const Color kDim{63.0f / 255, 1, 47.0f / 255, 100.0f / 255};

const std::array<keys::IntKey, 4> kDirections{keys::Direction0, keys::Direction1, keys::Direction2,
                                              keys::Direction3};
const std::array<keys::IntKey, 4> kRooms{keys::Camera_Room_System_On, keys::Information_Room_System_On,
                                         keys::Controll_Room_System_On, keys::Guarding_Room_System_On};

// A flag that was never saved reads as -1, which keeps it apart from a room switched off with 0.
std::array<int, 4> rooms(PuzzleGame& g) {
    std::array<int, 4> out{};
    for (std::size_t i = 0; i < 4; ++i)
        out[i] = g.save.get(kRooms[i], -1);
    return out;
}

// Every angle combination, arrow 3 counting fastest.
std::vector<std::array<int, 4>> allAngles() {
    // Two bits of the counter go to each arrow, the highest pair to arrow 0. For example 27 is 00
    // 01 10 11 in binary and gives 0, 90, 180, 270.
    std::vector<std::array<int, 4>> out;
    for (int a = 0; a < 256; ++a)
        out.push_back({90 * (a >> 6 & 3), 90 * (a >> 4 & 3), 90 * (a >> 2 & 3), 90 * (a & 3)});
    return out;
}

std::string describe(const std::array<int, 4>& a) {
    return fmt::format("angles {} {} {} {}", a[0], a[1], a[2], a[3]);
}

float normalized(float degrees) {
    // fmod keeps the sign of its argument, so -90 stays -90 until 360 is added to give 270; 450
    // becomes 90.
    float r = std::fmod(degrees, 360.0f);
    return r < 0 ? r + 360 : r;
}

} // namespace

TEST(ServerPuzzle, EveryAngleCombinationDrawsAndPowersAsTheOutcomeTableSays) {
    for (const auto& angles : allAngles()) {
        PuzzleGame g;
        // Must precede the load, since the panel reads its angles and evaluates the route at the
        // scene start.
        for (std::size_t i = 0; i < 4; ++i)
            g.save.set(kDirections[i], angles[i]);
        // No evaluation writes 7, so a flag still holding it was left alone.
        for (keys::IntKey room : kRooms)
            g.save.set(room, 7);
        g.load(panelScene());

        const Row want = expectedRow(angles);
        for (std::size_t p = 0; p < kParts.size(); ++p) {
            const Color expected = want.parts[p] == L ? kLit : want.parts[p] == D ? kDim : kUntouched;
            EXPECT_EQ(g.color(kParts[p]), expected) << describe(angles) << ", " << kParts[p];
        }
        EXPECT_EQ(rooms(g), want.flags.value_or(std::array<int, 4>{7, 7, 7, 7})) << describe(angles);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_FLOAT_EQ(g.obj(fmt::format("/Canvas/Arrow_{}", i)).transform().localRotation(),
                            float(angles[i]))
                << describe(angles);
            // The scene start reads the angles and writes none back.
            EXPECT_EQ(g.save.get(kDirections[i]), angles[i]);
        }
    }
}

TEST(ServerPuzzle, PressesWalkThroughEveryCombinationWithTheArrowsInStepAndTheAnglesSaved) {
    PuzzleGame g;
    g.load(panelScene());
    auto& panel = *g.game.findFirst<ServerPuzzle>();
    std::array<int, 4> angles{0, 0, 0, 0};
    // What the panel should show: kept cells keep what the press before left.
    std::array<Color, 12> drawn{};
    // The model starts from what the load drew. With all angles 0 the power reaches the
    // information room, whose row keeps the camera picture, so that one begins in its scene
    // colour.
    for (std::size_t p = 0; p < kParts.size(); ++p)
        drawn[p] = g.color(kParts[p]);
    std::array<int, 4> flags = rooms(g);

    auto pressAndCheck = [&](std::size_t arrow) {
        panel.Click_Direction(int(arrow));
        // The model wraps at 360 like the saved angle, so the fourth press of an arrow brings it
        // back to 0.
        angles[arrow] = (angles[arrow] + 90) % 360;
        const Row want = expectedRow(angles);
        for (std::size_t p = 0; p < kParts.size(); ++p) {
            if (want.parts[p] != K) drawn[p] = want.parts[p] == L ? kLit : kDim;
            EXPECT_EQ(g.color(kParts[p]), drawn[p]) << describe(angles) << ", " << kParts[p];
        }
        if (want.flags) flags = *want.flags;
        EXPECT_EQ(rooms(g), flags) << describe(angles);
        for (std::size_t i = 0; i < 4; ++i) {
            // All four angles are looked up, not just the pressed one, and -1 stands for a missing
            // key: the very first press must save the whole set.
            EXPECT_EQ(g.save.get(kDirections[i], -1), angles[i]) << describe(angles);
            EXPECT_FLOAT_EQ(normalized(g.obj(fmt::format("/Canvas/Arrow_{}", i)).transform().localRotation()),
                            float(angles[i]))
                << describe(angles);
        }
    };
    // An odometer on the arrows, arrow 3 counting fastest: every combination comes up after a press.
    for (int step = 1; step < 256; ++step) {
        // An arrow returning to 0 carries to the one before it: step 4 takes arrow 3 from 270 to 0
        // and then presses arrow 2. Arrow 0 would wrap only at step 256, which the loop does not
        // reach, so the index cannot drop below 0.
        std::size_t arrow = 3;
        pressAndCheck(arrow);
        while (angles[arrow] == 0)
            pressAndCheck(--arrow);
    }
}

TEST(ServerPuzzle, TheChapterEntryAnglesPowerTheGuardingRoomAndArrowThreeMovesThePower) {
    log().clear();
    PuzzleGame g;
    // These angles lead through the first three arrows, and the last at 0 points the power to the
    // guarding room.
    for (std::size_t i = 0; i < 4; ++i)
        g.save.set(kDirections[i], std::array{0, 90, 270, 0}[i]);
    g.game.startScene(panel::kServerRoom);
    const char* chain[] = {"/Canvas/Stick_S0_a", "/Canvas/Stick_S0_b", "/Canvas/Arrow_0",
                           "/Canvas/Stick_01_a", "/Canvas/Stick_01_b", "/Canvas/Arrow_1",
                           "/Canvas/Stick_12_a", "/Canvas/Stick_12_b", "/Canvas/Arrow_2",
                           "/Canvas/Stick_23_a", "/Canvas/Stick_23_b", "/Canvas/Arrow_3"};
    for (const char* part : chain)
        EXPECT_EQ(g.color(part), kLit) << part;
    EXPECT_EQ(g.color("/Canvas/Guarding_Room"), kLit);
    EXPECT_EQ(rooms(g), kGuarding);
    EXPECT_TRUE(log().contains("GuardingRoomOn"));
    EXPECT_TRUE(log().contains("Direction1 : 90"));

    g.press("/Canvas/Arrow_3");
    EXPECT_EQ(rooms(g), kControl);
    EXPECT_TRUE(log().contains("ControllRoomOn"));
    EXPECT_EQ(g.color("/Canvas/Controll_Room"), kLit);
    EXPECT_EQ(g.color("/Canvas/Guarding_Room"), kDim);
    EXPECT_FLOAT_EQ(g.obj("/Canvas/Arrow_3").transform().localRotation(), 90);

    // Arrow 3 now stands at 180, where no room is fed: the sticks up to it stay lit and the arrow
    // itself goes dim.
    g.press("/Canvas/Arrow_3");
    EXPECT_EQ(rooms(g), kNone);
    EXPECT_EQ(g.color("/Canvas/Stick_23_b"), kLit);
    EXPECT_EQ(g.color("/Canvas/Arrow_3"), kDim);
    EXPECT_EQ(g.color("/Canvas/Controll_Room"), kDim);
}

TEST(ServerPuzzle, TheDeadEndDimsTheGuardingRoomButKeepsItsPowerUntilTheNextPress) {
    PuzzleGame g;
    for (std::size_t i = 0; i < 4; ++i)
        g.save.set(kDirections[i], std::array{0, 90, 270, 0}[i]);
    g.game.startScene(panel::kServerRoom);
    // Takes arrow 2 from 270 round to 0, the outcome that draws the rooms dim without writing
    // their flags.
    g.press("/Canvas/Arrow_2");
    EXPECT_EQ(g.save.get(keys::Direction2), 0);
    EXPECT_EQ(g.color("/Canvas/Guarding_Room"), kDim);
    EXPECT_EQ(g.color("/Canvas/Arrow_2"), kLit);
    EXPECT_EQ(g.color("/Canvas/Stick_12_a"), kDim);
    EXPECT_EQ(rooms(g), kGuarding);
    // At 90 the route has an outcome with flags again, so the old power is cleared only now.
    g.press("/Canvas/Arrow_2");
    EXPECT_EQ(rooms(g), kNone);
}

TEST(ServerPuzzle, ReEnteringTheSceneShowsTheAnglesAndLitPartsItWasLeftWith) {
    PuzzleGame g;
    g.game.startScene(panel::kServerRoom);
    // With nothing saved the arrows begin at 0, so arrow 1 ends at 90, arrow 2 at 270 and arrow 3,
    // after five presses, at 450 or 90. That route feeds the control room.
    for (const char* arrow :
         {"/Canvas/Arrow_1", "/Canvas/Arrow_2", "/Canvas/Arrow_2", "/Canvas/Arrow_2", "/Canvas/Arrow_3",
          "/Canvas/Arrow_3", "/Canvas/Arrow_3", "/Canvas/Arrow_3", "/Canvas/Arrow_3"})
        g.press(arrow);
    // Rotations are normalized because an arrow turned past a full circle and one set from its
    // saved angle may differ by 360. The lists are compared in object order, which must be the
    // same after the reload.
    auto snapshot = [&g] {
        std::vector<std::pair<Color, float>> out;
        for (const auto& o : g.game.objects())
            if (auto* image = o->getComponent<Image>())
                out.emplace_back(image->color, normalized(o->transform().localRotation()));
        return out;
    };
    const auto before = snapshot();
    const auto flags = rooms(g);
    EXPECT_EQ(flags, kControl);

    g.game.loadScene(panel::kServerRoom);
    g.frames(1);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(rooms(g), flags);
}

TEST(ServerPuzzle, APressOnAnArrowThatIsNoneOfTheFourChangesNothing) {
    log().clear();
    PuzzleGame g;
    g.load(panelScene());
    const auto flags = rooms(g);
    // The nearest values on either side of the valid arrows 0 to 3.
    for (int bad : {-1, 4}) {
        g.game.findFirst<ServerPuzzle>()->Click_Direction(bad);
        EXPECT_TRUE(log().contains(fmt::format("ServerPuzzle.Click_Direction({}) on /Panel", bad)));
    }
    // The scene start writes no angles, so a saved Direction0 could only come from the refused
    // press.
    EXPECT_FALSE(g.save.has(keys::Direction0));
    EXPECT_EQ(rooms(g), flags);
}

TEST(ServerPuzzle, APressBeforeThePanelHasStartedIsRefusedAndOverwritesNoSavedAngle) {
    log().clear();
    PuzzleGame g;
    g.save.set(keys::Direction3, 90);
    // Loaded inactive, the panel has not started and has not read its angles. A press saves all
    // four, so accepting one now would replace the saved 90 with an angle never taken from the
    // save.
    g.load(panelScene("", false));
    g.obj("/Panel").getComponent<ServerPuzzle>()->Click_Direction(3);
    EXPECT_TRUE(log().contains("ServerPuzzle.Click_Direction on /Panel before the scene start: ignored"));
    EXPECT_EQ(g.save.get(keys::Direction3), 90);
    EXPECT_FALSE(g.save.has(keys::Direction0));
}

TEST(ServerPuzzle, TheSceneMustGiveFourArrowsElementsWithImagesAndByteChannels) {
    struct Case {
        std::string scene;
        std::string problem;
    };
    // Three and five arrows both fail, so the count must be exactly four, while repeating one
    // object is accepted. List problems are reported with field and index, and 256 is the first
    // value above a byte channel.
    const Case cases[] = {
        {R"({"objects": [{"name": "A", "components": [{"type": "Image"}]},
             {"name": "Panel", "components": [{"type": "ServerPuzzle", "Directions": ["/A", "/A", "/A"]}]}]})",
         "Directions needs 4 elements, has 3"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Image"}]},
             {"name": "Panel", "components": [{"type": "ServerPuzzle", "Directions": ["/A", "/A", "/A", "/A", "/A"]}]}]})",
         "Directions needs 4 elements, has 5"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Image"}]}, {"name": "Bare"},
             {"name": "Panel", "components": [{"type": "ServerPuzzle", "Directions": ["/A", "/A", "/A", "/A"],
                                                "Guarding_Room": ["/A", "/Bare"]}]}]})",
         "Guarding_Room[1] (/Bare) has no Image"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Image"}]},
             {"name": "Panel", "components": [{"type": "ServerPuzzle", "Directions": ["/A", "/A", "/A", "/A"],
                                                "Camera_Room": [null]}]}]})",
         "Camera_Room[0] refers to no object"},
        {panelScene(R"(, "Green": 256)"), "the lit colour's channels are 0-255, found 256"},
    };
    for (const Case& c : cases) {
        PuzzleGame g;
        try {
            g.load(c.scene);
            ADD_FAILURE() << "loaded: " << c.problem;
        } catch (const SceneError& e) {
            // The prefix ties each problem to the panel object and its script, so the same words
            // reported for another object would not pass.
            EXPECT_NE(std::string(e.what()).find("object \"/Panel\", ServerPuzzle: " + c.problem),
                      std::string::npos)
                << e.what();
        }
    }
}

TEST(ServerDirection, TurnsItsOwnObjectAQuarterTurnAPressAndSavesNothing) {
    log().clear();
    PuzzleGame g;
    g.load(R"({"objects": [{"name": "Fan", "rotation": 30, "components": [{"type": "ServerDirection"}]}]})");
    for (int i = 0; i < 3; ++i)
        g.script<ServerDirection>("/Fan").Click_Rotation();
    // Three presses from the scene's 30 degrees: 30 + 3 * 90 = 300, so a press adds to the angle
    // the object already has.
    EXPECT_FLOAT_EQ(g.obj("/Fan").transform().localRotation(), 300);
    EXPECT_TRUE(log().contains("Rotation"));
    // The whole store is checked, not a single key, so a save under any name would show.
    EXPECT_TRUE(g.store.entries().empty());
}

} // namespace umbra::test
