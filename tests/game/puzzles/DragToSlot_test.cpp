/*
 * Checks how books, cables and masks are placed by touching their slots, how a checker turns a
 * full count into a solved puzzle, and how a finger drags pieces in the real panels. One table
 * feeds a scene builder, so the placing tests run over many piece classes in a tiny scene where
 * contacts are reported by hand. The saved counter links the halves: a placing raises it, and a
 * checker compares it with its puzzle's total. Where a test needs saved values, it sets them
 * before loading the scene.
 */
#include "engine/core/Registry.h"
#include "game/puzzles/DragAndDrop_Test.h"
#include "game/puzzles/Movable_Masks.h"
#include "tests/game/puzzles/PuzzleGame.h"

#include <fmt/format.h>

namespace umbra::test {

namespace {

// The movable, fixed and sound strings are names of scene fields of the piece's class, not of
// objects: pieceScene writes them as JSON keys.
struct Piece {
    const char* cls;
    const char* movable;
    const char* fixed;
    const char* sound;
    const char* slotTag;
    // Serves twice: as the key of the saved count, and through its name as the piece's own
    // registered field in pieceCounter.
    keys::IntKey counter;
    // True for the masks, which refuse even their own slot unless Yelva_Mask_Found holds 1.
    bool needsYelva;
};

// Slot tags must stay unique, since they name the slot objects and tell a piece's own slot from
// the rest. The masks share their field names and differ in class and tag alone. The rows per
// counter (four books, five cables, five masks) match the totals in the checker test.
const Piece kPieces[] = {
    {"Book_Puzzle_1", "Book_1_Movable", "Book_1_Fixed", "Book_Fixed", "Book_1_Puzzle",
     keys::Puzzle_Book_Fixed_Number, false},
    {"Book_Puzzle_2", "Book_2_Movable", "Book_2_Fixed", "Book_Fixed", "Book_2_Puzzle",
     keys::Puzzle_Book_Fixed_Number, false},
    {"Book_Puzzle_3", "Book_3_Movable", "Book_3_Fixed", "Book_Fixed", "Book_3_Puzzle",
     keys::Puzzle_Book_Fixed_Number, false},
    {"Book_Puzzle_4", "Book_4_Movable", "Book_4_Fixed", "Book_Fixed", "Book_4_Puzzle",
     keys::Puzzle_Book_Fixed_Number, false},
    {"Cable_Puzzle_Blue", "Cable_Blue_Movable", "Cable_Blue_Fixed", "Cable_Fixed", "Ethernet_Socket_Blue",
     keys::Puzzle_Cables_Fixed_Number, false},
    {"Cable_Puzzle_Orange", "Cable_Orange_Movable", "Cable_Orange_Fixed", "Cable_Fixed",
     "Ethernet_Socket_Orange", keys::Puzzle_Cables_Fixed_Number, false},
    {"Cable_Puzzle_Gray", "Cable_Gray_Movable", "Cable_Gray_Fixed", "Cable_Fixed", "Ethernet_Socket_Gray",
     keys::Puzzle_Cables_Fixed_Number, false},
    {"Cable_Puzzle_Purple", "Cable_Purple_Movable", "Cable_Purple_Fixed", "Cable_Fixed",
     "Ethernet_Socket_Purple", keys::Puzzle_Cables_Fixed_Number, false},
    {"Cable_Puzzle_Yellow", "Cable_Yellow_Movable", "Cable_Yellow_Fixed", "Cable_Fixed",
     "Ethernet_Socket_Yellow", keys::Puzzle_Cables_Fixed_Number, false},
    {"Mask_Puzzle_Belor", "Mask_Movable", "Mask_Fixed", "Mask_Fixed_Audio", "Belor_Manquin",
     keys::Puzzle_Masks_Fixed_Number, true},
    {"Mask_Puzzle_BelorFather", "Mask_Movable", "Mask_Fixed", "Mask_Fixed_Audio", "BelorFather_Manquin",
     keys::Puzzle_Masks_Fixed_Number, true},
    {"Mask_Puzzle_DarvikFather", "Mask_Movable", "Mask_Fixed", "Mask_Fixed_Audio", "DarvikFather_Manquin",
     keys::Puzzle_Masks_Fixed_Number, true},
    {"Mask_Puzzle_DarvikSis", "Mask_Movable", "Mask_Fixed", "Mask_Fixed_Audio", "DarvikSister_Manquin",
     keys::Puzzle_Masks_Fixed_Number, true},
    {"Mask_Puzzle_Yelva", "Mask_Movable", "Mask_Fixed", "Mask_Fixed_Audio", "Yelva_Manquin",
     keys::Puzzle_Masks_Fixed_Number, true},
};

// A loose piece with its piece script, its placed picture, its own slot and every other slot tag of
// the three puzzles.
std::string pieceScene(const Piece& p) {
    // Each entry begins with its own comma, so the list can follow the Loose object directly and
    // the JSON needs no trimming.
    std::string slots;
    for (const Piece& other : kPieces)
        slots += fmt::format(R"(, {{"name": "Slot_{}", "tag": "{}"}})", other.slotTag, other.slotTag);
    // Doubled braces come out of fmt as single JSON braces. Placed starts inactive and Loose
    // active, so a placing shows as both of them flipping.
    return fmt::format(R"({{"objects": [
        {{"name": "Sound", "components": [{{"type": "AudioSource"}}]}},
        {{"name": "Placed", "active": false}},
        {{"name": "Loose", "components": [{{"type": "{cls}", "{movable}": "/Loose", "{fixed}": "/Placed", "{sound}": "/Sound"}}]}}
        {slots}]}})",
                       fmt::arg("cls", p.cls), fmt::arg("movable", p.movable), fmt::arg("fixed", p.fixed),
                       fmt::arg("sound", p.sound), fmt::arg("slots", slots));
}

// The piece's own copy of its counter, read through its registration.
int pieceCounter(PuzzleGame& g, const Piece& p) {
    // The class is looked up by name because the table holds no C++ type. It must be registered
    // and have an int field named like the save key, since the cast below relies on that.
    const ClassInfo& cls = *g.game.registry().find(p.cls);
    Component& c = *g.obj("/Loose").getComponent(cls);
    return *static_cast<int*>(cls.field(std::string(p.counter.name))->address(c));
}

} // namespace

TEST(DragToSlotPieces, APieceIsPlacedOnlyByItsOwnSlotAndEveryContactCounts) {
    for (const Piece& p : kPieces) {
        SCOPED_TRACE(p.cls);
        PuzzleGame g;
        // With the masks' condition met, a refusal below can come from the slot alone.
        if (p.needsYelva) g.save.set(keys::Yelva_Mask_Found, 1);
        // Starting from 2 shows that a placing adds to the saved count: a piece counting from its
        // own 0 would give 1, not 3.
        g.save.set(p.counter, 2);
        g.load(pieceScene(p));
        // Tags are compared as string_view because comparing two const char* would compare
        // addresses, not text.
        for (const Piece& other : kPieces)
            if (std::string_view(other.slotTag) != p.slotTag)
                g.contact("/Loose", fmt::format("/Slot_{}", other.slotTag));
        EXPECT_TRUE(g.active("/Loose"));
        EXPECT_FALSE(g.active("/Placed"));
        EXPECT_EQ(g.save.get(p.counter), 2);
        // The piece's copy is still 0 while the save holds 2, so it is not filled at the scene
        // start; the placing brings it to 3 together with the save.
        EXPECT_EQ(pieceCounter(g, p), 0);

        g.contact("/Loose", fmt::format("/Slot_{}", p.slotTag));
        EXPECT_FALSE(g.active("/Loose"));
        EXPECT_TRUE(g.active("/Placed"));
        EXPECT_EQ(g.plays("/Sound"), 1u);
        EXPECT_EQ(g.save.get(p.counter), 3);
        EXPECT_EQ(pieceCounter(g, p), 3);
        // Nothing guards the count: shown again, the piece counts again.
        g.obj("/Loose").setActive(true);
        // The first placing hid the piece, so it had to be shown again before this contact, which
        // takes the count from 3 to 4.
        g.contact("/Loose", fmt::format("/Slot_{}", p.slotTag));
        EXPECT_EQ(g.save.get(p.counter), 4);
    }
}

// The placing test passes with the flag at 1, and here a missing flag, 0 and 2 are all refused, so
// the mask wants exactly 1 and not just any nonzero value.
TEST(DragToSlotPieces, AMaskIsPlacedOnlyOnceYelvasMaskHasBeenFound) {
    for (const Piece& p : kPieces) {
        if (!p.needsYelva) continue;
        SCOPED_TRACE(p.cls);
        // The optional keeps a key that was never saved apart from one saved as 0.
        for (std::optional<int> found :
             {std::optional<int>(), std::optional<int>(0), std::optional<int>(2)}) {
            PuzzleGame g;
            if (found) g.save.set(keys::Yelva_Mask_Found, *found);
            g.load(pieceScene(p));
            g.contact("/Loose", fmt::format("/Slot_{}", p.slotTag));
            EXPECT_TRUE(g.active("/Loose"));
            // Asking for the key instead of its value also catches a refusal that would write a 0.
            EXPECT_FALSE(g.save.has(p.counter));
        }
    }
}

TEST(DragToSlotCheckers, SolveOnlyAtTheirExactCountAndThenStopWatching) {
    // Code and timeline are names of scene fields. The code field points at the checker's own
    // object, so hiding it on success also stops the script.
    struct Checker {
        const char* cls;
        const char* code;
        const char* timeline;
        keys::IntKey counter;
        keys::IntKey solved;
        int count;
    };
    const Checker checkers[] = {
        {"All_Books_Fixed", "All_Books_Fixed_Code", "End_Books_Puzzle_Timeline",
         keys::Puzzle_Book_Fixed_Number, keys::Puzzle_Book_Sloved, 4},
        {"All_Cables_Fixed", "All_Cables_Fixed_Code", "End_Cables_Puzzle_Timeline",
         keys::Puzzle_Cables_Fixed_Number, keys::Puzzle_Cables_Sloved, 5},
        {"All_Masks_Fixed", "All_Masks_Fixed_Code", "End_Masks_Puzzle_Timeline",
         keys::Puzzle_Masks_Fixed_Number, keys::Puzzle_Masks_Sloved, 5},
    };
    for (const Checker& c : checkers) {
        // For the books this runs 3, 4 and 5. The 5 must not solve, which shows a test for
        // equality and not for at least 4.
        for (int count : {c.count - 1, c.count, c.count + 1}) {
            SCOPED_TRACE(fmt::format("{} at {}", c.cls, count));
            PuzzleGame g;
            g.save.set(c.counter, count);
            g.load(fmt::format(R"({{"objects": [{{"name": "Timeline", "active": false}},
                {{"name": "Checker", "components": [{{"type": "{}", "{}": "/Checker", "{}": "/Timeline"}}]}}]}})",
                               c.cls, c.code, c.timeline));
            g.frames(1);
            const bool solves = count == c.count;
            EXPECT_EQ(g.active("/Timeline"), solves);
            EXPECT_EQ(g.active("/Checker"), !solves);
            // An unsolved puzzle leaves no solved key at all, not a key holding 0.
            EXPECT_EQ(g.save.has(c.solved), solves);
            if (solves) {
                EXPECT_EQ(g.save.get(c.solved), 1);
                // Hidden, the checker no longer looks: the timeline stays as the scene leaves it.
                g.obj("/Timeline").setActive(false);
                // The counter still holds the solving count, so a checker that went on looking
                // would show the timeline again in these frames.
                g.frames(2);
                EXPECT_FALSE(g.active("/Timeline"));
            }
        }
    }
}

TEST(DragAndDrop_Test, ABookDraggedAcrossItsSlotIsPlacedWhileTheFingerGoesOn) {
    PuzzleGame g;
    g.game.startScene(panel::kBooks);
    // Read before the drag, because dragging raises the alpha to 1. The assertion on the next line
    // keeps the later colour check meaningful: with an alpha of 1 from the start, it would prove
    // nothing.
    const Color loose = g.color("/Canvas/Book_1");
    ASSERT_LT(loose.a, 1);
    g.dragWithoutRelease("/Canvas/Book_1", {{700, 700}, {650, 550}});
    EXPECT_EQ(g.color("/Canvas/Book_1"), (Color{loose.r, loose.g, loose.b, 1}));
    EXPECT_EQ(g.plays("/Sounds/Putting"), 1u);
    EXPECT_EQ(g.obj("/Canvas/Book_1").transform().position(), (Vec3{650, 550, 0}));

    // This presses the book again where it now lies and then crosses the slot, a frame per point.
    // No release follows, so the placing must come from the contact and not from letting go.
    g.dragWithoutRelease("/Canvas/Book_1", {{620, 420}, {600, 300}, {580, 180}});
    EXPECT_TRUE(g.game.ui().pointerHeld());
    EXPECT_FALSE(g.active("/Canvas/Book_1"));
    EXPECT_TRUE(g.active("/Canvas/Book_1_Fixed"));
    EXPECT_EQ(g.save.get(keys::Puzzle_Book_Fixed_Number), 1);
    // The hidden book follows the finger no more, and its drag never ends.
    const Vec3 left = g.obj("/Canvas/Book_1").transform().position();
    g.game.ui().pointerMove({560, 60});
    g.release({560, 60});
    EXPECT_EQ(g.obj("/Canvas/Book_1").transform().position(), left);
    // The next test hears this sound once on release; its absence here shows that the hidden
    // book's drag end did not run.
    EXPECT_EQ(g.plays("/Sounds/Pickup"), 0u);
}

// Book 3 passes close to where book 1 was placed in the test above. It must neither be placed nor
// counted, and on release it stays where the finger left it, unlike a mask.
TEST(DragAndDrop_Test, ALooseBookLetGoAwayFromItsSlotStaysInItsStoredColour) {
    PuzzleGame g;
    g.game.startScene(panel::kBooks);
    const Color loose = g.color("/Canvas/Book_3");
    // Across the place of book 1 and down on the floor.
    g.dragWithoutRelease("/Canvas/Book_3", {{550, 600}, {600, 320}, {450, 480}, {400, 700}});
    g.release({400, 700});
    EXPECT_TRUE(g.active("/Canvas/Book_3"));
    EXPECT_EQ(g.obj("/Canvas/Book_3").transform().position(), (Vec3{400, 700, 0}));
    // The drag changed the alpha, so equality here means the release put back the full colour read
    // before the press.
    EXPECT_EQ(g.color("/Canvas/Book_3"), loose);
    EXPECT_EQ(g.plays("/Sounds/Pickup"), 1u);
    EXPECT_FALSE(g.save.has(keys::Puzzle_Book_Fixed_Number));
}

TEST(Movable_Masks, AnUnplacedMaskGoesHomeOnReleaseInItsStoredColour) {
    PuzzleGame g;
    g.game.startScene(panel::kMasks);
    const Color loose = g.color("/Panel/Canvas/Mask_Yelva");
    // Home is the position of a separate object, so it need not be the place where the mask lay at
    // the scene start.
    const Vec3 home = g.obj("/Panel/Canvas/Mask_Yelva_Home").transform().position();
    g.dragWithoutRelease("/Panel/Canvas/Mask_Yelva", {{1200, 700}, {1560, 320}, {1560, 260}, {1560, 200}});
    // Both checks must come before the release, which resets the colour and the position.
    EXPECT_EQ(g.color("/Panel/Canvas/Mask_Yelva"), (Color{loose.r, loose.g, loose.b, 1}));
    EXPECT_EQ(g.obj("/Panel/Canvas/Mask_Yelva").transform().position(), (Vec3{1560, 200, 0}));
    g.release({1560, 200});
    EXPECT_EQ(g.obj("/Panel/Canvas/Mask_Yelva").transform().position(), home);
    EXPECT_EQ(g.color("/Panel/Canvas/Mask_Yelva"), loose);
    EXPECT_EQ(g.plays("/Panel/Sounds/Putting"), 1u);
    EXPECT_EQ(g.plays("/Panel/Sounds/Pickup"), 1u);
    EXPECT_FALSE(g.save.has(keys::Puzzle_Masks_Fixed_Number));
}

TEST(DragToSlotPieces, ADraggablePictureNeedsAnImage) {
    for (const char* cls : {"DragAndDrop_Test", "Movable_Masks"}) {
        PuzzleGame g;
        try {
            g.load(fmt::format(R"({{"objects": [{{"name": "Piece", "components": [{{"type": "{}"}}]}}]}})",
                               cls));
            // Reached when the load does not throw; without it a class that accepts a missing
            // image would pass silently.
            ADD_FAILURE() << cls << " loaded without an image";
        } catch (const SceneError& e) {
            // Only a part of the message is matched, so text around it may change, but the object
            // path, class and reason must stay.
            EXPECT_NE(std::string(e.what()).find(
                          fmt::format("object \"/Piece\", {}: needs an Image on its object", cls)),
                      std::string::npos)
                << e.what();
        }
    }
}

} // namespace umbra::test
