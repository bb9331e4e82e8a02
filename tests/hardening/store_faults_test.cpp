// Faults under the store that the game must live through: a full disk while it saves, and the full
// sync that focus loss and quitting owe the player.
#include "engine/core/Game.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/BuildList.h"
#include "engine/store/Store.h"
#include "game/ScriptRegistry.h"
#include "tests/hardening/FailingVfs.h"

#include <filesystem>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <random>
#include <sqlite3.h>
#include <string>
#include <unistd.h>

namespace umbra::test {

namespace {

namespace fs = std::filesystem;

// Reads the first column of the first row through a connection of its own, so it sees what is
// committed and not what the store still holds in memory. Numbers come back as text, and "<no
// row>" stands for a failed open or query as well as an empty result.
std::string query(const fs::path& p, const std::string& sql) {
    sqlite3* db = nullptr;
    std::string out = "<no row>";
    if (sqlite3_open_v2(p.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) == SQLITE_OK &&
            sqlite3_step(s) == SQLITE_ROW)
            out = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return out;
}

// Both texts must be in the same log line, which ties the reason to the store's path.
bool logSays(const std::string& a, const std::string& b) {
    for (const auto& line : log().lines())
        if (line.find(a) != std::string::npos && line.find(b) != std::string::npos) return true;
    return false;
}

class StoreFaults : public ::testing::Test {
protected:
    StoreFaults()
        : dir(fs::temp_directory_path() /
              fmt::format("umbravale-faults-{}-{:08x}", ::getpid(), std::random_device{}())),
          db(dir / "episode2.db") {
        fs::create_directories(dir);
    }
    ~StoreFaults() override {
        // With an error_code remove_all reports a failure there instead of throwing it out of a
        // destructor.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // A game in no scene: focus, quit and frames are all these tests need of it.
    static BuildList noScenes() {
        return BuildList::load(fs::path(UMBRA_TEST_DIR) / "fixtures/engine/build.json");
    }

    fs::path dir;
    // Stays below dir, from which it is initialised.
    fs::path db;
    HeadlessPlatform platform;
};

} // namespace

TEST_F(StoreFaults, AFullDiskKeepsTheLastGoodSaveSaysSoAndSavesOnceThereIsRoom) {
    // Declared before the store: the store has to open through this VFS, and has to close its
    // files while it still exists.
    FailingVfs vfs;
    Store store(db);
    Game g(gameRegistry(), store, platform, noScenes());
    store.setInt("LevelSave", 7);
    store.setString("Slot1", "Key");
    g.frame(1.0 / 60);
    // The save with LevelSave 7 and two keys must be committed before the disk fills up, because
    // the checks below expect to find just that.
    ASSERT_FALSE(store.pending());

    vfs.diskFull = true;
    log().clear();
    // Enough to outgrow the pages and WAL frames already on the disk.
    for (int i = 0; i < 200; ++i)
        store.setString(fmt::format("Found_{:03}", i), std::string(200, 'x'));
    store.setInt("LevelSave", 8);
    // Two attempts to save on the full disk, one from the frame and one from losing focus.
    g.frame(1.0 / 60);
    g.setFocus(false);
    EXPECT_GT(vfs.refusedWrites, 0);
    // The refused changes are still waiting, so they can be written later.
    EXPECT_TRUE(store.pending());
    EXPECT_TRUE(logSays(db.string(), "full")) << "the log says the save failed and why";
    EXPECT_EQ(store.getInt("LevelSave"), 8) << "play goes on with the new values";

    // Reading needs no room, so the earlier save can be examined while the disk is still full: the
    // old LevelSave and the two old keys, with nothing of the failed save.
    EXPECT_EQ(query(db, "PRAGMA integrity_check"), "ok");
    EXPECT_EQ(query(db, "SELECT value FROM kv WHERE key = 'LevelSave'"), "7");
    EXPECT_EQ(query(db, "SELECT count(*) FROM kv"), "2");

    vfs.diskFull = false;
    g.setFocus(true);
    g.frame(1.0 / 60);
    EXPECT_FALSE(store.pending());
    EXPECT_EQ(query(db, "SELECT value FROM kv WHERE key = 'LevelSave'"), "8");
    // The 200 Found_ keys plus LevelSave and Slot1.
    EXPECT_EQ(query(db, "SELECT count(*) FROM kv"), "202");
}

TEST_F(StoreFaults, AFullDiskAtLaunchNeverMovesAGoodSaveAside) {
    {
        // The block closes this store before any fault is set up, leaving a complete save behind.
        Store store(db);
        store.setInt("LevelSave", 12);
    }
    FailingVfs vfs;
    vfs.diskFull = true;
    // Either outcome will do: the store opens with its value, or it throws an error that names the
    // file. What counts is that the save stays in place.
    try {
        Store store(db);
        EXPECT_FALSE(store.movedAside());
        EXPECT_EQ(store.getInt("LevelSave"), 12);
    } catch (const StoreError& e) {
        EXPECT_NE(std::string(e.what()).find(db.string()), std::string::npos) << e.what();
    }
    vfs.diskFull = false;
    // A file name containing "unreadable" would show that the save had been moved aside.
    for (const auto& e : fs::directory_iterator(dir))
        EXPECT_EQ(e.path().filename().string().find("unreadable"), std::string::npos) << e.path();
    EXPECT_EQ(Store(db).getInt("LevelSave"), 12);
}

// Faults of the disk or of the -shm index at launch say nothing about the save: it stays where it is,
// and the error names the store.
struct LaunchFault {
    const char* name;
    // Points to the FailingVfs member that a case sets, so one test body serves both read and -shm
    // faults.
    int FailingVfs::*knob;
    int code;
};

class StoreLaunchFaults : public StoreFaults, public ::testing::WithParamInterface<LaunchFault> {};

TEST_P(StoreLaunchFaults, LeaveAGoodSaveWhereItIsAndSayWhatIsWrong) {
    {
        Store store(db);
        store.setInt("LevelSave", 12);
    }
    {
        // Lives in this block alone, so the last check reopens the save through the default VFS.
        FailingVfs vfs;
        vfs.*GetParam().knob = GetParam().code;
        try {
            Store store(db);
            // Unlike on a full disk, opening must fail here, so getting past the constructor is an
            // error.
            ADD_FAILURE() << "the store opened through a failing disk";
        } catch (const StoreError& e) {
            EXPECT_NE(std::string(e.what()).find(db.string()), std::string::npos) << e.what();
            // The codes of all three cases are variants of SQLITE_IOERR, so one wording fits them.
            EXPECT_NE(std::string(e.what()).find("I/O error"), std::string::npos) << e.what();
        }
    }
    for (const auto& e : fs::directory_iterator(dir))
        EXPECT_EQ(e.path().filename().string().find("unreadable"), std::string::npos) << e.path();
    EXPECT_EQ(Store(db).getInt("LevelSave"), 12);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, StoreLaunchFaults,
    ::testing::Values(LaunchFault{"ShmOnAFullDisk", &FailingVfs::shmError, SQLITE_IOERR_SHMSIZE},
                      LaunchFault{"ShmCannotBeOpened", &FailingVfs::shmError, SQLITE_IOERR_SHMOPEN},
                      LaunchFault{"ReadsFail", &FailingVfs::readError, SQLITE_IOERR_READ}),
    [](const auto& p) { return std::string(p.param.name); });

// A save that fails every frame reports once, not once a frame, and says when saving works again.
TEST_F(StoreFaults, ASaveFailingEveryFrameLogsOnceAndThenItsRecovery) {
    FailingVfs vfs;
    Store store(db);
    Game g(gameRegistry(), store, platform, noScenes());
    store.setInt("LevelSave", 1);
    g.frame(1.0 / 60);
    vfs.diskFull = true;
    log().clear();
    // 300 frames of 1/60 s are the five seconds named below. A new key in each frame gives the
    // store something more to save and makes the data outgrow the space on disk.
    for (int i = 0; i < 300; ++i) {
        store.setString(fmt::format("Found_{:03}", i), std::string(300, 'x'));
        g.frame(1.0 / 60);
    }
    // Makes sure that saving really is failing; otherwise the count below would prove nothing.
    ASSERT_TRUE(store.pending());
    // Counts the lines that name the store, whatever they say, so a differently worded repeat
    // would be caught too.
    int errors = 0;
    for (const auto& line : log().lines())
        errors += line.find(db.string()) != std::string::npos ? 1 : 0;
    EXPECT_EQ(errors, 1) << "five seconds of failing frames log one line";

    vfs.diskFull = false;
    // One frame with room is enough to write all that had piled up.
    g.frame(1.0 / 60);
    EXPECT_FALSE(store.pending());
    EXPECT_TRUE(logSays(db.string(), "saved again after"));
}

TEST_F(StoreFaults, FocusLossAndQuitCommitWithAFullSync) {
    FailingVfs vfs;
    Store store(db);
    Game g(gameRegistry(), store, platform, noScenes());

    store.setInt("LevelSave", 3);
    g.frame(1.0 / 60);
    EXPECT_FALSE(store.pending());
    // Nothing is changed between this count and the loss of focus, so a further sync can only come
    // from setFocus.
    const int afterFrame = vfs.syncs;
    g.setFocus(false);
    EXPECT_GT(vfs.syncs, afterFrame) << "focus loss syncs what the frame commit left unsynced";

    g.setFocus(true);
    // No frame runs after this change, so quit itself has to commit it.
    store.setInt("LevelSave", 4);
    const int beforeQuit = vfs.syncs;
    g.quit();
    EXPECT_FALSE(store.pending());
    EXPECT_GT(vfs.syncs, beforeQuit) << "quit commits and syncs";
    // Read through a second connection while the store is still open, so the value comes from quit
    // and not from closing the store.
    EXPECT_EQ(query(db, "SELECT value FROM kv WHERE key = 'LevelSave'"), "4");
}

} // namespace umbra::test
