// Tests of the persistent store (engine/store/Store.h): types and defaults, commits and reopening,
// unreadable files moved aside, failed commits, and SIGKILL at any moment.

#include "engine/core/Log.h"
#include "engine/store/Store.h"
#include "game/GameFiles.h"

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <limits>
#include <random>
#include <sqlite3.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace umbra {
namespace {

namespace fs = std::filesystem;

// A fresh folder under the system temp folder, removed with everything in it at the end.
class TempDir {
public:
    // The name joins the process id with 32 random bits, so test processes running side by side,
    // and several folders within one process, get different paths. That matters because the
    // destructor deletes the whole tree: two holders of one path would remove each other's files.
    TempDir() {
        std::random_device rd;
        path_ = fs::temp_directory_path() / fmt::format("umbravale-store-test-{}-{:08x}", ::getpid(), rd());
        fs::create_directories(path_);
    }
    // The overload taking an error_code reports a failed removal through `ec` instead of throwing.
    // An exception leaving a destructor would end the whole test program.
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    // A copy would hold the same path, and whichever object died first would delete the folder
    // under the other.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const fs::path& path() const { return path_; }
    fs::path operator/(const std::string& name) const { return path_ / name; }

private:
    fs::path path_;
};

// A file that cannot be opened gives an empty string, not an error, so a comparison with non-empty
// expected bytes still fails when the file is missing.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Replaces the whole content of the file. The length is passed on its own, so zero bytes inside
// `bytes` are written too and do not end the data early.
void writeFile(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

// The sequence of mt19937 is fixed by the C++ standard, so the same `n` and `seed` give the same
// bytes on each run and a failure can be repeated. Callers use different seeds to get files that
// differ from one another.
std::string randomBytes(std::size_t n, unsigned seed) {
    std::mt19937 gen(seed);
    std::string s(n, '\0');
    for (auto& c : s)
        c = char(gen() & 0xff);
    return s;
}

// Runs SQL on a plain SQLite connection (not the Store's), failing the test on error.
void rawExec(const fs::path& p, const std::string& sql) {
    sqlite3* db = nullptr;
    // ASSERT in a helper leaves just this helper, not the test that called it. Tests that depend
    // on the outcome therefore look at HasFailure() afterwards.
    ASSERT_EQ(sqlite3_open(p.c_str(), &db), SQLITE_OK);
    char* err = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err);
    // EXPECT and not ASSERT, so that a failing statement still reaches the lines below, which free
    // the message and close the connection. An open connection would keep its locks on the file.
    EXPECT_EQ(rc, SQLITE_OK) << (err != nullptr ? err : "") << " in " << sql;
    sqlite3_free(err);
    sqlite3_close(db);
}

// The first column of the first row of `sql`, read through a read-only plain SQLite connection.
std::string rawQuery(const fs::path& p, const std::string& sql) {
    sqlite3* db = nullptr;
    // Stays in place when the open, the prepare or the first step gives no row, so a missing table
    // or an empty result shows up in the failed comparison. An SQL NULL is told apart from that as
    // "<null>".
    std::string out = "<error>";
    if (sqlite3_open_v2(p.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) == SQLITE_OK &&
            sqlite3_step(s) == SQLITE_ROW) {
            // SQLite converts the column to text, so the integer 12 comes back as "12" and tests
            // compare strings. The pointer belongs to the statement and dies with
            // sqlite3_finalize, which is why the text is copied into `out` first.
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
            out = t != nullptr ? t : "<null>";
        }
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return out;
}

// True when one captured log line names every one of `parts`.
bool logLineWith(const std::vector<std::string>& parts) {
    // The parts have to meet in one line: a path in one line and its message in another do not
    // count. Tests clear the log right before the step they check, so that an earlier line cannot
    // satisfy the search.
    for (const auto& line : log().lines()) {
        bool all = true;
        for (const auto& p : parts)
            all = all && line.find(p) != std::string::npos;
        if (all) return true;
    }
    return false;
}

// Differs from == in the two cases the store has to get right: a NaN equals itself here when its
// bits agree, and 0.0f and -0.0f are different.
bool sameBits(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// GoogleTest builds a new fixture object for each test, so tests share no folder. Stores declared
// in a test body are destroyed, and so closed, before the fixture's `dir` removes the files under
// them.
class StoreTest : public ::testing::Test {
protected:
    void SetUp() override { log().clear(); }
    TempDir dir;
    // Initialised from `dir`, so it has to stay declared after it: members are initialised in the
    // order of their declaration.
    fs::path db = dir / "save.db";
};

// ---------------------------------------------------------------------------------------------
// Types and defaults

struct ValueCase {
    // Becomes part of the test's name through caseName, so it must be unique in the list and made
    // of letters, digits and underscores, as GoogleTest requires.
    const char* name;
    Store::Value value;
};

std::string caseName(const ::testing::TestParamInfo<ValueCase>& info) {
    return info.param.name;
}

class StoreValueTest : public StoreTest, public ::testing::WithParamInterface<ValueCase> {};

// The value reads back exactly as written, with its type, from memory and after a reopen; the reads
// of the two other types answer their defaults.
void expectHolds(const Store& s, std::string_view key, const Store::Value& v) {
    ASSERT_TRUE(s.hasKey(key));
    auto got = s.get(key);
    ASSERT_TRUE(got.has_value());
    // Checked before the switch because std::get with the wrong index throws. The index also
    // carries the type: 0 is int, 1 is float, 2 is string, and the three cases below rely on that
    // order.
    ASSERT_EQ(got->index(), v.index());
    switch (v.index()) {
    case 0:
        EXPECT_EQ(s.getInt(key, 99), std::get<0>(v));
        EXPECT_EQ(s.getFloat(key, 2.5f), 2.5f);
        EXPECT_EQ(s.getString(key, "dflt"), "dflt");
        break;
    case 1:
        // Compared by bits because EXPECT_EQ would reject a NaN that came back correctly and
        // accept -0.0f that came back as 0.0f.
        EXPECT_TRUE(sameBits(s.getFloat(key, 2.5f), std::get<1>(v)))
            << s.getFloat(key, 2.5f) << " vs " << std::get<1>(v);
        EXPECT_EQ(s.getInt(key, 99), 99);
        EXPECT_EQ(s.getString(key, "dflt"), "dflt");
        break;
    default:
        EXPECT_EQ(s.getString(key, "dflt"), std::get<2>(v));
        EXPECT_EQ(s.getInt(key, 99), 99);
        EXPECT_EQ(s.getFloat(key, 2.5f), 2.5f);
        break;
    }
}

TEST_P(StoreValueTest, RoundTripsExactlyInMemoryAndOnDisk) {
    const auto& v = GetParam().value;
    // A space and characters outside ASCII in the key, so that keys get the same exact round trip
    // as values.
    const std::string key = "Key ✓ کلید";
    {
        // The inner block ends this store before the second one opens. Without it the second read
        // would not show that the value survives closing the file.
        Store s(db);
        s.set(key, v);
        expectHolds(s, key, v);
        ASSERT_TRUE(s.commit());
    }
    Store again(db);
    EXPECT_FALSE(again.movedAside());
    expectHolds(again, key, v);
}

// The list aims at values that a conversion on the way to SQLite could change. SQLite keeps a
// bound NaN as NULL, so NaN needs its own case. "StringEmbeddedNul" passes the length 3, since a
// plain literal would stop after "a". "StringNull" is the four-letter text, not a missing value.
// "StringSqlText" would end a quoted literal if it were pasted into a statement instead of being
// stored as data.
INSTANTIATE_TEST_SUITE_P(
    Values, StoreValueTest,
    ::testing::Values(ValueCase{"IntZero", std::int32_t(0)}, ValueCase{"IntOne", std::int32_t(1)},
                      ValueCase{"IntMinusOne", std::int32_t(-1)}, ValueCase{"IntSixty", std::int32_t(60)},
                      ValueCase{"IntMax", std::numeric_limits<std::int32_t>::max()},
                      ValueCase{"IntMin", std::numeric_limits<std::int32_t>::min()},
                      ValueCase{"FloatZero", 0.0f}, ValueCase{"FloatNegativeZero", -0.0f},
                      ValueCase{"FloatOne", 1.0f}, ValueCase{"FloatTenth", 0.1f},
                      ValueCase{"FloatThird", 1.0f / 3.0f}, ValueCase{"FloatNegative", -123.456f},
                      ValueCase{"FloatMax", std::numeric_limits<float>::max()},
                      ValueCase{"FloatLowest", std::numeric_limits<float>::lowest()},
                      ValueCase{"FloatMinNormal", std::numeric_limits<float>::min()},
                      ValueCase{"FloatDenormal", std::numeric_limits<float>::denorm_min()},
                      ValueCase{"FloatInfinity", std::numeric_limits<float>::infinity()},
                      ValueCase{"FloatMinusInfinity", -std::numeric_limits<float>::infinity()},
                      ValueCase{"FloatNaN", std::numeric_limits<float>::quiet_NaN()},
                      ValueCase{"StringEmpty", std::string()}, ValueCase{"StringNull", std::string("null")},
                      ValueCase{"StringFarsi", std::string("سلام دنیا")},
                      ValueCase{"StringQuotesAndNewline", std::string("say \"hi\"\n\tback\\slash")},
                      ValueCase{"StringEmbeddedNul", std::string("a\0b", 3)},
                      ValueCase{"StringLong", std::string(100000, 'x')},
                      ValueCase{"StringSqlText", std::string("'); DROP TABLE kv; --")}),
    caseName);

// Without a second argument the reads fall back to 0, 0.0f and the empty string. `get` tells an
// absent key apart from a stored zero, which getInt without a default cannot.
TEST_F(StoreTest, AbsentKeysAnswerTheReadsDefault) {
    Store s(db);
    EXPECT_FALSE(s.hasKey("LevelSave"));
    EXPECT_EQ(s.getInt("LevelSave"), 0);
    EXPECT_EQ(s.getInt("LevelSave", 1), 1);
    EXPECT_EQ(s.getFloat("Volume"), 0.0f);
    EXPECT_EQ(s.getFloat("Volume", 0.75f), 0.75f);
    EXPECT_EQ(s.getString("Slot1"), "");
    EXPECT_EQ(s.getString("Slot1", "null"), "null");
    EXPECT_FALSE(s.get("Slot1").has_value());
}

TEST_F(StoreTest, KeysAreCaseSensitiveAndExact) {
    Store s(db);
    s.setInt("LevelSave", 7);
    EXPECT_FALSE(s.hasKey("levelsave"));
    EXPECT_FALSE(s.hasKey("LevelSave "));
    EXPECT_EQ(s.getInt("levelsave", -1), -1);
    // The explicit length makes this a key of three characters. If the key were handled as a C
    // string it would shrink to "a", which the next check rules out.
    s.setInt(std::string_view("a\0b", 3), 1);
    EXPECT_FALSE(s.hasKey("a"));
    EXPECT_TRUE(s.hasKey(std::string_view("a\0b", 3)));
}

// Nothing is converted between types: 0.5f is not read as the int 0 but as the caller's default 3.
// A caller therefore cannot tell a key of another type from an absent one by getInt alone; hasKey
// or get is needed.
TEST_F(StoreTest, AReadOfAnotherTypeAnswersTheDefault) {
    Store s(db);
    s.setFloat("Volume", 0.5f);
    EXPECT_EQ(s.getInt("Volume", 3), 3);
    EXPECT_EQ(s.getInt("Volume"), 0);
    EXPECT_EQ(s.getString("Volume", "d"), "d");
    s.setString("Slot", "Key");
    EXPECT_EQ(s.getInt("Slot", 4), 4);
    EXPECT_EQ(s.getFloat("Slot", 4.5f), 4.5f);
}

TEST_F(StoreTest, AWriteOfAnotherTypeReplacesValueAndType) {
    {
        Store s(db);
        s.setInt("k", 1);
        s.setString("k", "one");
        // The key now holds a string, so the int read answers 9, its default, and not the earlier
        // 1.
        EXPECT_EQ(s.getInt("k", 9), 9);
        EXPECT_EQ(s.getString("k"), "one");
        ASSERT_TRUE(s.commit());
        // The first change of type happened in memory before a commit; this one meets a row
        // already on disk. The size of 1 after the reopen shows that the row was replaced and not
        // joined by a second.
        s.setFloat("k", 1.5f);
        ASSERT_TRUE(s.commit());
    }
    Store again(db);
    EXPECT_EQ(again.getFloat("k"), 1.5f);
    EXPECT_EQ(again.getString("k", "x"), "x");
    EXPECT_EQ(again.size(), 1u);
}

// ---------------------------------------------------------------------------------------------
// Commits and reopening

TEST_F(StoreTest, ReopenAfterCommitKeepsValues) {
    {
        Store s(db);
        s.setInt("LevelSave", 12);
        s.setFloat("Music", 0.25f);
        s.setString("Slot1", "Handel");
        EXPECT_TRUE(s.pending());
        ASSERT_TRUE(s.commit());
        EXPECT_FALSE(s.pending());
    }
    Store s(db);
    EXPECT_EQ(s.getInt("LevelSave"), 12);
    EXPECT_EQ(s.getFloat("Music"), 0.25f);
    EXPECT_EQ(s.getString("Slot1"), "Handel");
    EXPECT_EQ(s.size(), 3u);
    // Reads the file itself, beside the open store, to pin down the format: version 1, the
    // application id and the text form of a row. Saves written with another layout would be moved
    // aside at the next launch, so a change that breaks these lines concerns existing saves.
    EXPECT_EQ(rawQuery(db, "PRAGMA user_version"), "1");
    EXPECT_EQ(rawQuery(db, "PRAGMA application_id"), std::to_string(Store::kApplicationId));
    EXPECT_EQ(rawQuery(db, "SELECT type || ' ' || value FROM kv WHERE key = 'LevelSave'"), "int 12");
}

TEST_F(StoreTest, CreatesMissingFolders) {
    const fs::path deep = dir / "a/b/c/episode2.db";
    {
        Store s(deep);
        // There is no commit here; the destructor at the end of the block writes the value. The
        // check below therefore covers both the created folders and a real save inside them.
        s.setInt("x", 1);
    }
    EXPECT_TRUE(fs::exists(deep));
    EXPECT_EQ(Store(deep).getInt("x"), 1);
}

TEST_F(StoreTest, UncommittedWritesAreNotOnDisk) {
    Store writer(db);
    writer.setInt("a", 1);
    ASSERT_TRUE(writer.commit());
    writer.setInt("a", 5);
    writer.setInt("b", 2);
    {
        Store reader(db); // a second store on the same file while the first is open
        EXPECT_FALSE(reader.movedAside());
        EXPECT_EQ(reader.getInt("a"), 1);
        EXPECT_FALSE(reader.hasKey("b"));
    }
    // One row, because "b" still lives in the writer's memory alone. The same holds for the new
    // value 5 of "a", which the reader above saw as 1.
    EXPECT_EQ(rawQuery(db, "SELECT count(*) FROM kv"), "1");
    ASSERT_TRUE(writer.commit());
    Store reader(db);
    EXPECT_EQ(reader.getInt("a"), 5);
    EXPECT_EQ(reader.getInt("b"), 2);
}

TEST_F(StoreTest, DestructorCommitsWhatIsPending) {
    {
        Store s(db);
        s.setInt("quit", 1);
    }
    // The default of getInt is 0, so a lost write would show as 0 and not pass for the expected 1.
    EXPECT_EQ(Store(db).getInt("quit"), 1);
}

TEST_F(StoreTest, OnlyChangedKeysArePending) {
    Store s(db);
    s.setInt("a", 1);
    // Negative zero is chosen as the held value because 0.0f == -0.0f is true: a change test
    // written with == would later miss the step from one to the other.
    s.setFloat("f", -0.0f);
    s.setString("s", "x");
    ASSERT_TRUE(s.commit());
    s.setInt("a", 1);
    s.setFloat("f", -0.0f);
    s.setString("s", "x");
    EXPECT_FALSE(s.pending()) << "rewriting the held value changes nothing";
    s.setFloat("f", 0.0f); // equal as numbers, but another value to store
    EXPECT_TRUE(s.pending());
    ASSERT_TRUE(s.commit());
    // The default 1.0f differs from both zeros, so a missing key fails here as well as a kept
    // -0.0f.
    EXPECT_TRUE(sameBits(Store(db).getFloat("f", 1.0f), 0.0f));
}

// An empty commit is a success and not an error, at both durability levels, so callers may commit
// at fixed points without asking pending() first.
TEST_F(StoreTest, CommitWithNothingPendingSucceeds) {
    Store s(db);
    EXPECT_TRUE(s.commit());
    EXPECT_TRUE(s.commit(Durability::Full));
    s.setInt("a", 1);
    EXPECT_TRUE(s.commit());
    EXPECT_TRUE(s.commit(Durability::Full)); // syncs the Normal commit before it
    s.setInt("a", 2);
    EXPECT_TRUE(s.commit(Durability::Full));
    EXPECT_EQ(Store(db).getInt("a"), 2);
}

TEST_F(StoreTest, ClearRemovesEveryKey) {
    Store s(db);
    s.setInt("a", 1);
    s.setString("b", "two");
    ASSERT_TRUE(s.commit());
    s.clear();
    EXPECT_FALSE(s.hasKey("a"));
    EXPECT_EQ(s.getString("b", "gone"), "gone");
    EXPECT_EQ(s.size(), 0u);
    EXPECT_TRUE(s.pending());
    // A second store reads the file and still finds both rows, while the first already answers as
    // empty. clear() changes memory at once and the disk at the commit, as the setters do.
    EXPECT_EQ(Store(db).size(), 2u) << "on disk only at the next commit";
    ASSERT_TRUE(s.commit());
    EXPECT_EQ(Store(db).size(), 0u);

    s.setInt("a", 1);
    ASSERT_TRUE(s.commit());
    s.clear();
    // Order matters inside that one commit: the old rows have to go before the new ones are
    // written. The other way round "c" would be deleted with them and the size below would be 0
    // instead of 1.
    s.setInt("c", 3); // a clear, then new writes: one commit does both
    ASSERT_TRUE(s.commit());
    Store again(db);
    EXPECT_FALSE(again.hasKey("a"));
    EXPECT_EQ(again.getInt("c"), 3);
    EXPECT_EQ(again.size(), 1u);
}

// Keys are ordered by their bytes, not alphabetically without regard to case: "C" (0x43) comes
// before "a" (0x61). The keys are inserted as b, a, C so that insertion order cannot pass for
// sorted order.
TEST_F(StoreTest, EntriesAreSortedByKey) {
    Store s(db);
    s.setInt("b", 2);
    s.setString("a", "null");
    s.setFloat("C", 1.0f);
    const auto e = s.entries();
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].first, "C");
    EXPECT_EQ(e[1].first, "a");
    EXPECT_EQ(e[2].first, "b");
    EXPECT_EQ(describe(e[0].second), "float 1.0");
    EXPECT_EQ(describe(e[1].second), "string \"null\"");
    EXPECT_EQ(describe(e[2].second), "int 2");
}

TEST(StoreDescribe, NamesTypeAndValue) {
    EXPECT_EQ(describe(std::int32_t(60)), "int 60");
    EXPECT_EQ(describe(std::int32_t(-7)), "int -7");
    // A whole float keeps its ".0", which sets it apart from an int in the value itself, and 0.1f
    // prints as 0.1, not with the extra digits of its binary value.
    EXPECT_EQ(describe(1.0f), "float 1.0");
    EXPECT_EQ(describe(-2.0f), "float -2.0");
    EXPECT_EQ(describe(0.1f), "float 0.1");
    EXPECT_EQ(describe(0.75f), "float 0.75");
    EXPECT_EQ(describe(std::string("null")), "string \"null\"");
    EXPECT_EQ(describe(std::string("")), "string \"\"");
    // The input holds a quote, a backslash, a newline and the control byte 1. They come out as \",
    // \\, \n and \x01, so the description stays on one line, while the UTF-8 text in the next
    // check passes through unescaped.
    EXPECT_EQ(describe(std::string("a\"b\\c\nd\x01")), "string \"a\\\"b\\\\c\\nd\\x01\"");
    EXPECT_EQ(describe(std::string("سلام")), "string \"سلام\"");
}

TEST_F(StoreTest, MoveKeepsTheStoreAndAssignmentCommitsTheReplacedOne) {
    const fs::path other = dir / "other.db";
    Store a(db);
    a.setInt("a", 1);
    // "a" was not committed yet, so the pending change has to travel with the move. The last line
    // of the test finds it on disk after two moves and a single commit made through `c`.
    Store b(std::move(a));
    EXPECT_EQ(b.getInt("a"), 1);
    EXPECT_EQ(b.path(), db);
    Store c(other);
    c.setInt("c", 3);
    // The target still has "c" = 3 pending for its own file. An assignment that just dropped the
    // old state would lose it, which the read of `other` below would show as 0.
    c = std::move(b); // commits and closes other.db
    EXPECT_EQ(c.getInt("a"), 1);
    EXPECT_EQ(Store(other).getInt("c"), 3);
    ASSERT_TRUE(c.commit());
    EXPECT_EQ(Store(db).getInt("a"), 1);
}

// ---------------------------------------------------------------------------------------------
// ":memory:"

TEST_F(StoreTest, MemoryStoreWritesNothing) {
    const fs::path before = fs::current_path();
    // The working directory belongs to the whole process, so it is put back below before the
    // checks on the folder and before TempDir deletes it. The block in between uses EXPECT and not
    // ASSERT, which would return early and skip that.
    fs::current_path(dir.path()); // a file named ":memory:" would land here
    {
        Store s{fs::path(":memory:")};
        EXPECT_TRUE(s.inMemory());
        s.setInt("LevelSave", 3);
        s.setString("Slot", "Key");
        EXPECT_EQ(s.getInt("LevelSave"), 3);
        EXPECT_TRUE(s.commit());
        EXPECT_FALSE(s.pending());
        s.clear();
        EXPECT_TRUE(s.commit(Durability::Full));
        EXPECT_FALSE(s.movedAside());
    }
    fs::current_path(before);
    EXPECT_TRUE(fs::is_empty(dir.path()));
    // A second ":memory:" store starts empty, so the name is not a shared place: two of them see
    // nothing of each other.
    Store fresh{fs::path(":memory:")};
    EXPECT_EQ(fresh.size(), 0u);
}

// ---------------------------------------------------------------------------------------------
// Files that are not a readable store

// Makes a real store with enough rows to span several pages, closed (its WAL checkpointed away).
void makeRealStore(const fs::path& p) {
    // 300 values of 100 characters make 30,000 bytes, more than seven pages of 4096. The keys have
    // a fixed width, so they sort in the order of `i`, and the letters repeat every 26 rows:
    // key000 and key026 both hold "a". AHotJournalIsRolledBackNotMovedAside relies on both the
    // count and key000.
    Store s(p);
    for (int i = 0; i < 300; ++i)
        s.setString(fmt::format("key{:03}", i), std::string(100, char('a' + i % 26)));
    ASSERT_TRUE(s.commit());
}

// `make` is a plain function pointer, so the lambdas in the table cannot capture anything and get
// the path as their argument. It has to leave a closed file at that path, whose bytes are compared
// later.
struct BadFile {
    const char* name;
    void (*make)(const fs::path&);
};

// The entries go from bytes that are no database, through damaged stores, to sound SQLite files
// that are not this store. The last group matters most: SQLite opens them without complaint, so
// the store has to look at ids, version, columns and rows itself.
const BadFile kBadFiles[] = {
    {"RandomBytes", [](const fs::path& p) { writeFile(p, randomBytes(8192, 1)); }},
    {"ShortRandomBytes", [](const fs::path& p) { writeFile(p, randomBytes(37, 2)); }},
    {"TextFile", [](const fs::path& p) { writeFile(p, "LevelSave=12\nChapter_Number_Passed=3\n"); }},
    {"TruncatedStore",
     [](const fs::path& p) {
         makeRealStore(p);
         // The start of the file, with its header, survives, but the header still counts pages
         // that lie behind the cut.
         fs::resize_file(p, fs::file_size(p) / 2);
     }},
    {"TruncatedInsidePageOne",
     [](const fs::path& p) {
         makeRealStore(p);
         // Shorter than one page of 4096 bytes, so even the first page is incomplete although the
         // file begins with a correct SQLite header.
         fs::resize_file(p, 1000);
     }},
    {"DamagedPage",
     [](const fs::path& p) {
         makeRealStore(p);
         std::string bytes = readFile(p);
         // Leaves the first page and the first 8 bytes of the second alone and overwrites the 192
         // bytes after them. The file keeps its size and its header, so the damage is found by
         // checking the page and not by opening the file.
         for (std::size_t i = 4096 + 8; i < 4096 + 200 && i < bytes.size(); ++i)
             bytes[i] = char(0xA5);
         writeFile(p, bytes);
     }},
    {"WrongSchemaTable",
     [](const fs::path& p) {
         rawExec(p, "CREATE TABLE saves (id INTEGER, data BLOB); INSERT INTO saves VALUES (1, x'00');");
     }},
    {"OurIdWrongColumns",
     [](const fs::path& p) {
         // Both ids match a real store, so the columns k and v, in place of key, type and value,
         // are what gives it away.
         rawExec(p, fmt::format(
                        "CREATE TABLE kv (k TEXT, v TEXT); PRAGMA application_id={}; PRAGMA user_version=1;",
                        Store::kApplicationId));
     }},
    {"ForeignApplicationId",
     [](const fs::path& p) {
         makeRealStore(p);
         rawExec(p, "PRAGMA application_id=305419896;");
     }},
    {"NewerUserVersion",
     [](const fs::path& p) {
         makeRealStore(p);
         // One above the version 1 that the store writes. Such a file is sound but may mean
         // something else to a newer program, so it is kept unread and not overwritten.
         rawExec(p, "PRAGMA user_version=2;");
     }},
    {"ZeroUserVersionWithTable",
     [](const fs::path& p) {
         makeRealStore(p);
         // Version 0 is also what SQLite reports for a new, empty database. With a table present
         // it no longer means "new", in contrast to ZeroLengthFileIsAValidEmptyStore.
         rawExec(p, "PRAGMA user_version=0;");
     }},
    {"RowTypeDoesNotFitValue",
     [](const fs::path& p) {
         // The table is made here without a check on the value, so SQLite accepts text in a row
         // marked 'int'. Ids and columns are right, and the fault shows when the row itself is
         // read.
         rawExec(
             p,
             fmt::format(
                 "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT ROWID;"
                 "INSERT INTO kv VALUES ('LevelSave', 'int', 'twelve');"
                 "PRAGMA application_id={}; PRAGMA user_version=1;",
                 Store::kApplicationId));
     }},
    {"OurColumnsOtherCheck",
     [](const fs::path& p) {
         // Same columns, but the check lets in blobs alone. Reading the empty table would succeed,
         // and the first commit of an integer or text value would fail, so the file has to be
         // turned away at opening.
         rawExec(p, fmt::format("CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value,"
                                " CHECK (typeof(value) = 'blob')) WITHOUT ROWID;"
                                "PRAGMA application_id={}; PRAGMA user_version=1;",
                                Store::kApplicationId));
     }},
    {"KeysOutOfOrder",
     [](const fs::path& p) {
         // quick_check passes this one; the next commit would find the b-tree malformed.
         makeRealStore(p);
         std::string bytes = readFile(p);
         // The new key has the same six characters in length, so sizes and offsets inside the page
         // stay right. It breaks just the order: key998 sorts after key299, the highest key of the
         // store, yet sits where key001 was.
         const auto at = bytes.find("key001");
         ASSERT_NE(at, std::string::npos);
         bytes.replace(at, 6, "key998");
         writeFile(p, bytes);
     }},
    {"RowIntOutOfRange",
     [](const fs::path& p) {
         // 4294967296 is 2 to the power 32, above the int32 maximum of 2147483647. SQLite integers
         // have 64 bits, so the file can hold it; cutting it to 32 bits would quietly turn the
         // saved number into 0.
         rawExec(
             p,
             fmt::format(
                 "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT ROWID;"
                 "INSERT INTO kv VALUES ('LevelSave', 'int', 4294967296);"
                 "PRAGMA application_id={}; PRAGMA user_version=1;",
                 Store::kApplicationId));
     }},
};

class StoreBadFileTest : public StoreTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(StoreBadFileTest, IsMovedAsideByteForByteAndTheRunStartsFresh) {
    GetParam().make(db);
    // Asserts inside `make` end just that function, so a half-made file is caught here before it
    // could pass as a bad file for the wrong reason.
    ASSERT_FALSE(HasFailure());
    // Taken before the Store touches the path. The log is cleared after that, since making the
    // file may itself open a store and log.
    const std::string original = readFile(db);
    log().clear();

    Store s(db);
    ASSERT_TRUE(s.movedAside().has_value());
    const fs::path aside = *s.movedAside();
    EXPECT_EQ(aside.parent_path(), db.parent_path());
    // rfind with start position 0 can match at the very beginning alone, which makes this a test
    // for the prefix.
    EXPECT_EQ(aside.filename().string().rfind("save.db.unreadable-", 0), 0u) << aside;
    // A comparison inside EXPECT_TRUE, because EXPECT_EQ would print both binary contents on
    // failure.
    EXPECT_TRUE(readFile(aside) == original) << "moved aside byte for byte";
    EXPECT_TRUE(logLineWith({db.string(), aside.string()})) << "a warning names both paths";

    EXPECT_EQ(s.size(), 0u);
    s.setInt("LevelSave", 4);
    ASSERT_TRUE(s.commit());
    Store again(db);
    EXPECT_FALSE(again.movedAside());
    EXPECT_EQ(again.getInt("LevelSave"), 4);
    EXPECT_TRUE(readFile(aside) == original) << "the fresh store never touches the old file";
}

INSTANTIATE_TEST_SUITE_P(Files, StoreBadFileTest, ::testing::ValuesIn(kBadFiles),
                         [](const auto& p) { return std::string(p.param.name); });

// SQLite takes a file of zero bytes for an empty database, and so does the store: a save file that
// was created but not yet written holds nothing worth keeping aside.
TEST_F(StoreTest, ZeroLengthFileIsAValidEmptyStore) {
    writeFile(db, "");
    {
        Store s(db);
        EXPECT_FALSE(s.movedAside());
        EXPECT_EQ(s.size(), 0u);
        s.setInt("a", 1);
    }
    Store s(db);
    EXPECT_FALSE(s.movedAside());
    EXPECT_EQ(s.getInt("a"), 1);
    for (const auto& e : fs::directory_iterator(dir.path()))
        EXPECT_EQ(e.path().filename().string().find("unreadable"), std::string::npos) << e.path();
}

TEST_F(StoreTest, CompanionsMoveAlongWithTheFile) {
    writeFile(db, randomBytes(4096, 3));
    const std::string wal = randomBytes(1000, 4), shm = randomBytes(500, 5);
    // SQLite finds these two by name, as the path of the database plus "-wal" and "-shm". They
    // have to follow the file under its new name, with the same endings, to stay of use to it, and
    // must not be left for the fresh store to pick up.
    writeFile(db.string() + "-wal", wal);
    writeFile(db.string() + "-shm", shm);
    Store s(db);
    ASSERT_TRUE(s.movedAside());
    EXPECT_TRUE(readFile(s.movedAside()->string() + "-wal") == wal);
    EXPECT_TRUE(readFile(s.movedAside()->string() + "-shm") == shm);
    s.setInt("a", 1);
    ASSERT_TRUE(s.commit());
    EXPECT_EQ(Store(db).getInt("a"), 1);
}

// A store of a newer version whose last commits are still in its -wal: the -wal moves along unchanged,
// and the aside file opens with every commit.
TEST_F(StoreTest, TheWalOfARealStoreMovesAlongByteForByte) {
    {
        Store s(db);
        s.setInt("LevelSave", 9);
    }
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &raw), SQLITE_OK);
    // The last connection to close normally copies the -wal into the file and deletes it. This
    // switch, together with wal_autocheckpoint=0 below, leaves the new commits in the -wal alone,
    // so that the test has something to lose.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    ASSERT_EQ(sqlite3_exec(raw,
                           "PRAGMA wal_autocheckpoint=0; PRAGMA user_version=2;"
                           "INSERT INTO kv VALUES ('Newer', 'int', 1);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(raw);
    const fs::path walPath = db.string() + "-wal";
    ASSERT_TRUE(fs::exists(walPath));
    ASSERT_GT(fs::file_size(walPath), 0u);
    const std::string mainBytes = readFile(db), walBytes = readFile(walPath);

    Store s(db);
    ASSERT_TRUE(s.movedAside());
    const fs::path aside = *s.movedAside();
    EXPECT_TRUE(readFile(aside) == mainBytes);
    EXPECT_TRUE(readFile(aside.string() + "-wal") == walBytes);
    EXPECT_EQ(s.size(), 0u);
    // Version 2 and the row "Newer" exist in the moved -wal, and "LevelSave" was written by the
    // store that closed earlier. Reading all three shows that the moved pair still works as one
    // database.
    EXPECT_EQ(rawQuery(aside, "PRAGMA user_version"), "2");
    EXPECT_EQ(rawQuery(aside, "SELECT value FROM kv WHERE key = 'Newer'"), "1");
    EXPECT_EQ(rawQuery(aside, "SELECT value FROM kv WHERE key = 'LevelSave'"), "9");
}

// A -wal without its file (the file deleted by hand, or a move aside cut short) is moved aside too, so
// that SQLite does not read it into the fresh store.
TEST_F(StoreTest, AStrayWalWithoutItsFileIsMovedAside) {
    {
        Store s(db);
        for (int i = 0; i < 50; ++i)
            s.setString(fmt::format("k{}", i), std::string(200, 'x'));
    }
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &raw), SQLITE_OK);
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // With automatic checkpoints off, the changed pages stay in the -wal. Deleting the main file
    // afterwards leaves a -wal with real content and no database beside it.
    ASSERT_EQ(sqlite3_exec(raw, "PRAGMA wal_autocheckpoint=0; UPDATE kv SET value = 'y';", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    sqlite3_close(raw);
    const fs::path walPath = db.string() + "-wal";
    ASSERT_GT(fs::file_size(walPath), 0u);
    const std::string walBytes = readFile(walPath);
    fs::remove(db);
    log().clear();

    {
        Store s(db);
        // movedAside() speaks of the save file itself, so it stays empty here. The move of the
        // companion is visible in the log and in the folder, which the checks after the block use.
        EXPECT_FALSE(s.movedAside()) << "there was no save file to move";
        EXPECT_EQ(s.size(), 0u);
        s.setInt("a", 1);
    }
    EXPECT_TRUE(logLineWith({db.string(), "-wal"}));
    bool found = false;
    for (const auto& e : fs::directory_iterator(dir.path())) {
        const std::string name = e.path().filename().string();
        // The length test comes first because size() - 4 on a shorter name would wrap round to a
        // huge unsigned number and make substr throw.
        if (name.find(".unreadable-") != std::string::npos && name.size() > 4 &&
            name.substr(name.size() - 4) == "-wal") {
            found = true;
            EXPECT_TRUE(readFile(e.path()) == walBytes);
        }
    }
    EXPECT_TRUE(found);
    // Old frames replayed into the new file would show up here, or as more than one key in the
    // reopened store.
    EXPECT_EQ(rawQuery(db, "PRAGMA integrity_check"), "ok");
    Store again(db);
    EXPECT_FALSE(again.movedAside());
    EXPECT_EQ(again.getInt("a"), 1);
    EXPECT_EQ(again.size(), 1u);
}

// A file with a hot rollback journal (a process killed in the middle of a write in rollback mode, as
// while SQLite creates a new store) is recovered, not judged unreadable.
TEST_F(StoreTest, AHotJournalIsRolledBackNotMovedAside) {
    makeRealStore(db);
    ASSERT_FALSE(HasFailure());
    // SQLite remembers in the file whether it uses a -wal. Switching to DELETE mode here makes the
    // raw connection below write a rollback journal instead.
    rawExec(db, "PRAGMA journal_mode=DELETE;");
    const fs::path copy = dir / "copy.db";
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &raw), SQLITE_OK);
    // A tiny page cache makes the transaction spill changed pages into the file before it commits.
    ASSERT_EQ(sqlite3_exec(raw, "PRAGMA cache_size=1; BEGIN; UPDATE kv SET value = 'changed';", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    ASSERT_TRUE(fs::exists(db.string() + "-journal"));
    // Both copies are taken while the transaction is open, which freezes the state a kill would
    // leave: changed pages in the file and the old ones in the journal. The journal copy must
    // carry the name of the copied database, or SQLite would not find it.
    fs::copy_file(db, copy);
    fs::copy_file(db.string() + "-journal", copy.string() + "-journal");
    sqlite3_exec(raw, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(raw);

    Store s(copy);
    EXPECT_FALSE(s.movedAside());
    EXPECT_EQ(s.size(), 300u);
    EXPECT_EQ(s.getString("key000"), std::string(100, 'a')) << "the interrupted write is rolled back";
    // SQLite deletes the journal once it has played it back, so its absence shows that recovery
    // ran.
    EXPECT_FALSE(fs::exists(copy.string() + "-journal"));
}

// Has to give the same stamp as the store puts into its aside names, in local time and to the
// second. With another format the names taken in the test below would not collide with the one the
// store picks.
std::string stampAt(std::time_t t) {
    std::tm local{};
    localtime_r(&t, &local);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
    return buf;
}

TEST_F(StoreTest, AnExistingNameAtTheAsidePathIsNeverOverwritten) {
    // Every name the move could pick in the next seconds is taken: the plain name by a file, "-1" by
    // a companion of that name. The move must go to "-2".
    const std::time_t now = std::time(nullptr);
    std::vector<std::pair<fs::path, std::string>> taken;
    // The span from one second back to ten seconds ahead covers the time until the store makes its
    // own stamp: 12 stamps with two names each, 24 files in all.
    for (std::time_t t = now - 1; t <= now + 10; ++t) {
        const std::string base = db.string() + ".unreadable-" + stampAt(t);
        taken.emplace_back(base, "old aside " + base);
        // Takes "-1-wal" but leaves "-1" itself free. A search that looked at the main name alone
        // would settle on "-1" and later clash with this companion, so the free name has to hold
        // for the companions too.
        taken.emplace_back(base + "-1-wal", "old companion " + base);
    }
    for (const auto& [p, bytes] : taken)
        writeFile(p, bytes);
    writeFile(db, "not a store");

    Store s(db);
    ASSERT_TRUE(s.movedAside());
    const std::string name = s.movedAside()->string();
    EXPECT_EQ(name.substr(name.size() - 2), "-2") << name;
    EXPECT_EQ(readFile(*s.movedAside()), "not a store");
    for (const auto& [p, bytes] : taken)
        EXPECT_EQ(readFile(p), bytes) << p;
}

TEST_F(StoreTest, TwoUnreadableFilesInOneSecondGetTwoNames) {
    writeFile(db, "first");
    fs::path first, second;
    {
        Store s(db);
        first = s.movedAside().value();
    }
    // Clears away the fresh store that the first block created, so that the second unreadable file
    // stands at the same path. The stamps count in seconds, so the two moves normally ask for the
    // same name; if the clock ticks between them, the checks still hold.
    fs::remove(db);
    fs::remove(db.string() + "-wal");
    fs::remove(db.string() + "-shm");
    writeFile(db, "second");
    {
        Store s(db);
        second = s.movedAside().value();
    }
    EXPECT_NE(first, second);
    EXPECT_EQ(readFile(first), "first");
    EXPECT_EQ(readFile(second), "second");
}

TEST_F(StoreTest, AFolderThatCannotBeCreatedThrowsNamingThePath) {
    // A regular file in the place of a folder stops the creation even for root, which a folder
    // without write permission would not do.
    writeFile(dir / "plainfile", "x");
    const fs::path impossible = dir / "plainfile" / "sub" / "episode2.db";
    try {
        Store s(impossible);
        FAIL() << "expected StoreError";
    } catch (const StoreError& e) {
        EXPECT_NE(std::string(e.what()).find(impossible.string()), std::string::npos) << e.what();
    }
}

TEST_F(StoreTest, AFolderAtThePathThrows) {
    fs::create_directories(db);
    EXPECT_THROW(Store{db}, StoreError);
    // Refusing is not enough: the folder must not be moved aside or replaced either.
    EXPECT_TRUE(fs::is_directory(db));
}

// Anything but a regular file at the path, or as a companion, is refused and left as it is: a FIFO
// would block the launch, and a device is no save to move aside.
struct NotAFile {
    const char* name;
    // Empty means that the save path itself is the odd one; "-wal" puts the odd object beside a
    // save that does not exist.
    const char* suffix; // the file, or the companion, that is not a regular file
    void (*make)(const fs::path&);
};

// /dev/zero delivers bytes without end, so reading it as a file would not finish. It is reached
// through a link, which shows that the store looks at what the link leads to.
const NotAFile kNotFiles[] = {
    {"Fifo", "", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
    {"LinkToADevice", "", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
    {"FifoAsTheWal", "-wal", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
};

class StoreNotAFileTest : public StoreTest, public ::testing::WithParamInterface<NotAFile> {};

TEST_P(StoreNotAFileTest, IsRefusedAndNeverTouched) {
    const fs::path odd = db.string() + GetParam().suffix;
    GetParam().make(odd);
    ASSERT_FALSE(HasFailure());
    // symlink_status does not follow links. For the link to a device the type compared afterwards
    // is therefore that of the link, which must still be there.
    const auto before = fs::symlink_status(odd).type();
    try {
        Store s(db);
        ADD_FAILURE() << "expected StoreError";
    } catch (const StoreError& e) {
        // The message has to name the object at fault, which for the third case is the path with
        // "-wal" and not the save.
        EXPECT_NE(std::string(e.what()).find(odd.string()), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("not a save file"), std::string::npos) << e.what();
    }
    EXPECT_EQ(fs::symlink_status(odd).type(), before);
    for (const auto& e : fs::directory_iterator(dir.path()))
        EXPECT_EQ(e.path().filename().string().find("unreadable"), std::string::npos) << e.path();
}

INSTANTIATE_TEST_SUITE_P(Paths, StoreNotAFileTest, ::testing::ValuesIn(kNotFiles),
                         [](const auto& p) { return std::string(p.param.name); });

// Two launches at once on a save that does not exist yet: both open the one store the first created,
// neither fails, neither moves the other's store aside. Each pair starts on a signal to meet in the
// same instant; the fault this guards against showed in a few pairs in a hundred.
TEST_F(StoreTest, TwoLaunchesAtOnceOnAMissingSaveShareOneStore) {
    for (int pair = 0; pair < 40; ++pair) {
        const fs::path p = dir / fmt::format("race{}/episode2.db", pair);
        // Used as a starting gun: nothing is written to it, and a read returns when the last write
        // end is closed. That is why each child closes its own copy of go[1] first; otherwise it
        // would wait for itself.
        int go[2];
        ASSERT_EQ(::pipe(go), 0);
        std::vector<pid_t> launches;
        for (int who = 0; who < 2; ++who) {
            const pid_t pid = ::fork();
            ASSERT_GE(pid, 0);
            if (pid == 0) {
                ::close(go[1]);
                char c;
                (void)!::read(go[0], &c, 1);
                try {
                    Store s(p);
                    s.setInt(fmt::format("Launch{}", who), 1);
                    // _exit ends the child without running destructors, so the child cannot delete
                    // the fixture's folder, which it inherited as a copy. The commit has to be
                    // explicit for the same reason. Code 3 stands for a failed commit or a moved
                    // store, 2 for an exception.
                    _exit(s.commit() && !s.movedAside() ? 0 : 3);
                } catch (const std::exception& e) {
                    std::fprintf(stderr, "launch %d: %s\n", who, e.what());
                    _exit(2);
                }
            }
            launches.push_back(pid);
        }
        ::close(go[0]);
        ::close(go[1]); // both read end-of-file at once
        for (pid_t pid : launches) {
            int status = 0;
            ::waitpid(pid, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "pair " << pair;
        }
        Store after(p);
        // Finding both keys shows that the two processes wrote to the same file. Had one replaced
        // or moved the other's store, its key would be missing here even with both exit codes 0.
        EXPECT_EQ(after.getInt("Launch0"), 1) << "pair " << pair;
        EXPECT_EQ(after.getInt("Launch1"), 1) << "pair " << pair;
        EXPECT_FALSE(after.movedAside());
        for (const auto& e : fs::directory_iterator(p.parent_path()))
            EXPECT_EQ(e.path().filename().string().find("unreadable"), std::string::npos) << e.path();
        if (HasFailure()) break;
    }
}

// A good save in a folder the player cannot write: kept where it is, and the error says why. Run as an
// unprivileged user (nobody, when the tests run as root, who may write anywhere).
TEST_F(StoreTest, AGoodSaveInAWriteProtectedFolderStaysAndTheFolderIsNamedAsTheCause) {
    const fs::path folder = dir / "protected";
    const fs::path save = folder / "episode2.db";
    const uid_t nobody = 65534;
    const bool root = ::geteuid() == 0;
    fs::create_directories(folder);
    // The child gives up root before it makes its first save, so the folder has to belong to that
    // user for the save to succeed.
    if (root) {
        ASSERT_EQ(::chown(folder.c_str(), nobody, nobody), 0);
    }
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // The group goes first: after setuid the process no longer has the right to change its
        // group.
        if (root && (::setgid(nobody) != 0 || ::setuid(nobody) != 0)) _exit(10);
        try {
            // The first store is made while the folder is still writable, and its destructor
            // commits 12. The parent looks for this value at the end.
            Store s(save);
            s.setInt("LevelSave", 12);
        } catch (...) {
            _exit(11);
        }
        ::chmod(folder.c_str(), 0555);
        try {
            // The save file keeps its own permissions; it is the folder that now refuses new
            // files, such as a -wal beside the save. The failure therefore says nothing about the
            // content of the save, and moving it would be wrong.
            Store s(save);
            _exit(12);
        } catch (const StoreError& e) {
            const std::string what = e.what();
            _exit(what.find(save.string()) != std::string::npos &&
                          what.find("write-protected") != std::string::npos
                      ? 0
                      : 13);
        }
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ::chmod(folder.c_str(), 0755);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0)
        << "10: no unprivileged user, 11: no first store, 12: opened, 13: message";
    for (const auto& e : fs::directory_iterator(folder))
        EXPECT_EQ(e.path().filename().string().find("unreadable"), std::string::npos) << e.path();
    // The parent has given the folder its write permission back by now. Opening the store again
    // shows that the refused launch left the saved value untouched.
    EXPECT_EQ(Store(save).getInt("LevelSave"), 12);
}

// A store locked by another process is in use, not unreadable: never moved aside.
TEST_F(StoreTest, AStoreLockedByAnotherConnectionIsNotMovedAside) {
    {
        Store s(db);
        s.setInt("a", 1);
    }
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &holder), SQLITE_OK);
    // Exclusive locking mode keeps even readers out, so the store cannot so much as read the file
    // to judge it. "Cannot look" must not be taken for "unreadable".
    ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE kv SET value = 2;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    try {
        Store s(db);
        ADD_FAILURE() << "expected StoreError";
    } catch (const StoreError& e) {
        EXPECT_NE(std::string(e.what()).find(db.string()), std::string::npos) << e.what();
    }
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    for (const auto& e : fs::directory_iterator(dir.path()))
        EXPECT_EQ(e.path().filename().string().find("unreadable"), std::string::npos) << e.path();
    // The holder's change to 2 was rolled back, so 1 is the value saved before the lock.
    EXPECT_EQ(Store(db).getInt("a"), 1);
}

// ---------------------------------------------------------------------------------------------
// Readers beside the game, failed commits

TEST_F(StoreTest, AReaderHoldingASnapshotDoesNotBlockCommits) {
    Store game(db);
    game.setInt("frame", 1);
    ASSERT_TRUE(game.commit());
    sqlite3* reader = nullptr;
    ASSERT_EQ(sqlite3_open_v2(db.c_str(), &reader, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    // BEGIN alone takes no lock; the SELECT is what starts the snapshot. From there on this reader
    // pins an old state of the database while the loop adds 48 commits, for n from 2 to 49.
    ASSERT_EQ(sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM kv;", nullptr, nullptr, nullptr), SQLITE_OK);
    for (int n = 2; n < 50; ++n) {
        game.setInt("frame", n);
        ASSERT_TRUE(game.commit());
    }
    EXPECT_TRUE(game.commit(Durability::Full));
    {
        Store keysCommand(db); // `umbravale keys` while the game runs
        EXPECT_FALSE(keysCommand.movedAside());
        EXPECT_EQ(keysCommand.getInt("frame"), 49);
    }
    sqlite3_exec(reader, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(reader);
}

TEST_F(StoreTest, ACommitBlockedByAnotherWriterFailsAndKeepsTheChanges) {
    Store s(db);
    s.setInt("a", 1);
    ASSERT_TRUE(s.commit());
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &other), SQLITE_OK);
    // Takes the write lock at once without changing anything, so the store's commit fails on the
    // lock and the data on disk stays as it was.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    s.setInt("a", 2);
    log().clear();
    EXPECT_FALSE(s.commit());
    EXPECT_TRUE(logLineWith({db.string(), "database is locked"}));
    EXPECT_TRUE(s.pending());
    EXPECT_EQ(s.getInt("a"), 2);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(rawQuery(db, "SELECT value FROM kv WHERE key = 'a'"), "1");
    // No setter is called in between: the change kept from the failed commit is what goes through,
    // and the disk moves from 1 to 2.
    EXPECT_TRUE(s.commit());
    EXPECT_EQ(rawQuery(db, "SELECT value FROM kv WHERE key = 'a'"), "2");
}

// A VFS that wraps the default one and fails writes on demand, installed as the default while a
// test runs, to check what a commit does on an I/O error.
class FaultyVfs {
public:
    // Copies the default VFS and replaces just xOpen, so deleting, path lookup and the rest still
    // run the system's own code. szOsFile grows to hold our File followed by the real file object,
    // since SQLite allocates that many bytes for each file it opens. pNext is reset because the
    // copied link belongs to SQLite's list of registered VFSs.
    FaultyVfs() {
        base_ = sqlite3_vfs_find(nullptr);
        vfs_ = *base_;
        vfs_.zName = "umbravale-faulty";
        vfs_.szOsFile = int(sizeof(File)) + base_->szOsFile;
        vfs_.pNext = nullptr;
        vfs_.xOpen = &open;
        // The file callbacks get no pointer to this object, so they reach it through a static.
        // That limits the class to one live instance at a time.
        instance_ = this;
        sqlite3_vfs_register(&vfs_, 1);
    }
    // Makes the default VFS the default again. Connections opened through this one must be closed
    // by then, as their calls still go through `instance_`; tests therefore declare the FaultyVfs
    // before the Store, which is then destroyed first.
    ~FaultyVfs() {
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(base_, 1);
        instance_ = nullptr;
    }
    // SQLite keeps the address of `vfs_` while it is registered, so the object has to stay where
    // it was built.
    FaultyVfs(const FaultyVfs&) = delete;
    FaultyVfs& operator=(const FaultyVfs&) = delete;
    bool failWrites = false;
    // Lets a test prove that a commit failed through this class and not for some other reason.
    int failedWrites = 0;

private:
    struct File {
        // Has to be the first member: SQLite hands the callbacks a sqlite3_file pointer, and
        // real() casts it back to File.
        sqlite3_file base;
        sqlite3_file* real;
    };
    static sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

    static int open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        auto* f = reinterpret_cast<File*>(file);
        // The real file object lives directly behind ours, in the extra bytes that the constructor
        // asked for through szOsFile.
        f->real = reinterpret_cast<sqlite3_file*>(f + 1);
        const int rc = instance_->base_->xOpen(instance_->base_, name, f->real, flags, outFlags);
        // SQLite calls xClose on a file whose pMethods is set, even after a failed open. Leaving
        // it null there keeps close() from forwarding to a real file that was not opened.
        f->base.pMethods = (rc == SQLITE_OK && f->real->pMethods != nullptr) ? &methods_ : nullptr;
        return rc;
    }
    static int close(sqlite3_file* f) { return real(f)->pMethods->xClose(real(f)); }
    static int read(sqlite3_file* f, void* p, int n, sqlite3_int64 off) {
        return real(f)->pMethods->xRead(real(f), p, n, off);
    }
    static int write(sqlite3_file* f, const void* p, int n, sqlite3_int64 off) {
        // Returns before anything reaches the disk, so no part of the write is done. Reads,
        // truncation, syncs and locks keep working, which lets SQLite roll back as it would after
        // a real write error.
        if (instance_->failWrites) {
            ++instance_->failedWrites;
            return SQLITE_IOERR_WRITE;
        }
        return real(f)->pMethods->xWrite(real(f), p, n, off);
    }
    static int truncate(sqlite3_file* f, sqlite3_int64 size) {
        return real(f)->pMethods->xTruncate(real(f), size);
    }
    static int sync(sqlite3_file* f, int flags) { return real(f)->pMethods->xSync(real(f), flags); }
    static int fileSize(sqlite3_file* f, sqlite3_int64* size) {
        return real(f)->pMethods->xFileSize(real(f), size);
    }
    static int lock(sqlite3_file* f, int l) { return real(f)->pMethods->xLock(real(f), l); }
    static int unlock(sqlite3_file* f, int l) { return real(f)->pMethods->xUnlock(real(f), l); }
    static int checkReserved(sqlite3_file* f, int* out) {
        return real(f)->pMethods->xCheckReservedLock(real(f), out);
    }
    static int fileControl(sqlite3_file* f, int op, void* arg) {
        return real(f)->pMethods->xFileControl(real(f), op, arg);
    }
    static int sectorSize(sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); }
    static int deviceCharacteristics(sqlite3_file* f) {
        return real(f)->pMethods->xDeviceCharacteristics(real(f));
    }
    // The four shm functions are what SQLite needs for a -wal; a table without them would keep the
    // store out of that mode and the test would exercise another path.
    static int shmMap(sqlite3_file* f, int pg, int sz, int extend, void volatile** pp) {
        return real(f)->pMethods->xShmMap(real(f), pg, sz, extend, pp);
    }
    static int shmLock(sqlite3_file* f, int offset, int n, int flags) {
        return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
    }
    static void shmBarrier(sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); }
    static int shmUnmap(sqlite3_file* f, int del) { return real(f)->pMethods->xShmUnmap(real(f), del); }
    static int fetch(sqlite3_file* f, sqlite3_int64 off, int n, void** pp) {
        return real(f)->pMethods->xFetch(real(f), off, n, pp);
    }
    static int unfetch(sqlite3_file* f, sqlite3_int64 off, void* p) {
        return real(f)->pMethods->xUnfetch(real(f), off, p);
    }

    static inline FaultyVfs* instance_ = nullptr;
    // clang-format off
    static inline const sqlite3_io_methods methods_ = {
        3, &close, &read, &write, &truncate, &sync, &fileSize, &lock, &unlock, &checkReserved, &fileControl,
        &sectorSize, &deviceCharacteristics, &shmMap, &shmLock, &shmBarrier, &shmUnmap, &fetch, &unfetch};
    // clang-format on
    sqlite3_vfs* base_ = nullptr;
    sqlite3_vfs vfs_{};
};

TEST_F(StoreTest, AnIoErrorRollsBackKeepsThePreviousSaveAndTheChanges) {
    // Declared before the store, so that the store opens its file through it and is closed before
    // it goes.
    FaultyVfs vfs;
    Store s(db);
    s.setInt("LevelSave", 5);
    s.setString("Slot1", "null");
    ASSERT_TRUE(s.commit());

    s.setInt("LevelSave", 6);
    s.setString("Slot1", "Key");
    s.setInt("New", 1);
    vfs.failWrites = true;
    log().clear();
    EXPECT_FALSE(s.commit());
    // Without this the test could pass on a commit that failed before it wrote at all.
    EXPECT_GT(vfs.failedWrites, 0);
    EXPECT_TRUE(logLineWith({db.string(), "I/O error"}));
    EXPECT_TRUE(s.pending());
    EXPECT_EQ(s.getInt("LevelSave"), 6) << "memory keeps the new values";
    // The second attempt asks for full durability and must fail as well. It also shows that a
    // failed commit leaves the connection fit for another try.
    EXPECT_FALSE(s.commit(Durability::Full)) << "still failing";

    // The save on disk is the previous one, whole.
    EXPECT_EQ(rawQuery(db, "SELECT value FROM kv WHERE key = 'LevelSave'"), "5");
    EXPECT_EQ(rawQuery(db, "SELECT value FROM kv WHERE key = 'Slot1'"), "null");
    // Two rows: "New" did not reach the disk, and neither did the new values of the other two.
    // These raw connections run through the failing VFS too, but they just read.
    EXPECT_EQ(rawQuery(db, "SELECT count(*) FROM kv"), "2");
    EXPECT_EQ(rawQuery(db, "PRAGMA integrity_check"), "ok");

    vfs.failWrites = false;
    EXPECT_TRUE(s.commit()) << "the kept changes go through on the next commit";
    EXPECT_FALSE(s.pending());
    EXPECT_EQ(rawQuery(db, "SELECT value FROM kv WHERE key = 'LevelSave'"), "6");
    EXPECT_EQ(rawQuery(db, "SELECT value FROM kv WHERE key = 'Slot1'"), "Key");
    EXPECT_EQ(rawQuery(db, "SELECT value FROM kv WHERE key = 'New'"), "1");
}

TEST_F(StoreTest, AFailedClearIsRetriedToo) {
    FaultyVfs vfs;
    Store s(db);
    s.setInt("a", 1);
    ASSERT_TRUE(s.commit());
    // A pending clear is more than a list of changed keys, so it could be forgotten on its own
    // when the commit fails. The second commit below, with no new clear(), has to bring the count
    // from 1 to 0.
    s.clear();
    vfs.failWrites = true;
    EXPECT_FALSE(s.commit());
    vfs.failWrites = false;
    EXPECT_EQ(rawQuery(db, "SELECT count(*) FROM kv"), "1");
    EXPECT_TRUE(s.commit());
    EXPECT_EQ(rawQuery(db, "SELECT count(*) FROM kv"), "0");
}

TEST_F(StoreTest, ADestructorWhoseCommitFailsLogsAndDoesNotThrow) {
    FaultyVfs vfs;
    {
        Store s(db);
        s.setInt("a", 1);
        ASSERT_TRUE(s.commit());
        s.setInt("a", 2);
        // Switched on just before the block ends, so the write that fails is the one made by the
        // destructor. An exception there would end the test program.
        vfs.failWrites = true;
        log().clear();
    }
    vfs.failWrites = false;
    EXPECT_TRUE(logLineWith({db.string(), "could not save"}));
    EXPECT_EQ(Store(db).getInt("a"), 1);
}

// ---------------------------------------------------------------------------------------------
// SIGKILL at any moment

// A child process saves frames in a loop: each commit writes "frame" = n and 22 other keys of the
// three types derived from n. Killed at a random moment, the store must open, pass integrity_check,
// and hold one whole frame.
TEST_F(StoreTest, SigkillAtAnyMomentLeavesWholeFrames) {
    // The store holds these 20 keys plus "frame", "half" and "name", 23 in all, which is the size
    // expected after a kill.
    constexpr int kKeys = 20;
    // A fresh seed each run, printed so that a failure can be replayed with UMBRA_KILL_SEED.
    const char* replay = std::getenv("UMBRA_KILL_SEED");
    const unsigned seed = replay ? unsigned(std::stoul(replay)) : std::random_device{}();
    std::cout << "kill moments from seed " << seed << " (UMBRA_KILL_SEED replays it)\n";
    SCOPED_TRACE(fmt::format("seed {}", seed));
    std::mt19937 gen(seed);
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(fmt::format("round {}", round));
        TempDir killDir;
        const fs::path p = killDir / "kill.db";
        // The child sends one byte after its first commit. The parent can then tell a kill before
        // any save from one in the middle of saving.
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        // The child leaves through _exit or the kill, so its copies of `killDir` and of the
        // fixture's folder are not destroyed and the files stay for the parent to check.
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(ready[0]);
            log().setEcho(false);
            try {
                Store s(p);
                for (int n = 1;; ++n) {
                    s.setInt("frame", n);
                    for (int i = 0; i < kKeys; ++i)
                        s.setInt(fmt::format("key{}", i), n);
                    s.setFloat("half", float(n) * 0.5f);
                    s.setString("name", fmt::format("frame {}", n));
                    // The exit codes tell how a child ended by itself: 2 for an exception, 3 for a
                    // failed commit, 4 for a failed signal to the parent. The loop has no other
                    // way out than the kill.
                    if (!s.commit()) ::_exit(3);
                    if (n == 1 && ::write(ready[1], "x", 1) != 1) ::_exit(4);
                }
            } catch (...) {
                ::_exit(2);
            }
        }
        ::close(ready[1]);
        // Rounds 0 and 3 kill within 3 milliseconds of the fork, with or without a file yet.
        // Rounds 1, 2, 4 and 5 wait for the first commit and then up to 60 milliseconds more.
        if (round % 3 == 0) {
            // Early: while the store is being created or the first frames written.
            std::this_thread::sleep_for(
                std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(gen)));
        } else {
            char c = 0;
            // The parent has closed its write end, so a child that dies early makes the read
            // return 0 and fail the assert instead of hanging the test.
            ASSERT_EQ(::read(ready[0], &c, 1), 1);
            std::this_thread::sleep_for(
                std::chrono::microseconds(std::uniform_int_distribution<int>(100, 60000)(gen)));
        }
        ASSERT_EQ(::kill(pid, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ::close(ready[0]);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the child ended on its own: " << status;

        // The game's own open first: it is what must cope (SQLite recovers a hot journal or the WAL index
        // here). Then a plain SQLite connection checks the whole file beside it.
        Store s(p);
        EXPECT_FALSE(s.movedAside());
        EXPECT_EQ(rawQuery(p, "PRAGMA integrity_check"), "ok");
        // 0 means that the kill came before the first commit. The defaults below are chosen to fit
        // it: the keys read 0, "half" 0.0 and "name" "frame 0", so an empty store passes as whole.
        // For n = 3 they must be 3, 1.5 and "frame 3"; a mix of two frames fails.
        const int n = s.getInt("frame", 0);
        if (round % 3 != 0) {
            EXPECT_GE(n, 1) << "the first frame was committed before the kill";
        }
        for (int i = 0; i < kKeys; ++i)
            EXPECT_EQ(s.getInt(fmt::format("key{}", i), 0), n) << "key" << i;
        EXPECT_EQ(s.getFloat("half", 0.0f), float(n) * 0.5f);
        EXPECT_EQ(s.getString("name", "frame 0"), fmt::format("frame {}", n));
        EXPECT_EQ(s.size(), n == 0 ? 0u : std::size_t(kKeys + 3));
    }
}

// The `keys` command opens the store while the game commits frames in another process: every open
// succeeds, moves nothing aside, and sees one whole frame.
TEST_F(StoreTest, ASecondProcessOpensTheStoreWhileTheGameCommits) {
    {
        // Closed before the fork, since a SQLite connection must not be carried into a child
        // process. The child opens its own.
        Store s(db);
        s.setInt("frame", 0);
    }
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::close(ready[0]);
        log().setEcho(false);
        try {
            Store s(db);
            for (int n = 1;; ++n) {
                s.setInt("frame", n);
                for (int i = 0; i < 10; ++i)
                    s.setInt(fmt::format("key{}", i), n);
                if (!s.commit()) ::_exit(3);
                if (n == 1 && ::write(ready[1], "x", 1) != 1) ::_exit(4);
            }
        } catch (...) {
            ::_exit(2);
        }
    }
    ::close(ready[1]);
    char c = 0;
    // Waits for the first complete frame. Before it the file holds "frame" = 0 without the ten
    // keys, which would read as -1 and fail the comparison in the loop.
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ::close(ready[0]);
    int lastFrame = 0;
    for (int open = 0; open < 30; ++open) {
        try {
            Store keysCommand(db);
            EXPECT_FALSE(keysCommand.movedAside());
            const int n = keysCommand.getInt("frame", -1);
            // Each open must see the same frame as the one before or a later one; an older frame
            // would mean that a commit had disappeared.
            EXPECT_GE(n, lastFrame);
            lastFrame = n;
            for (int i = 0; i < 10; ++i)
                EXPECT_EQ(keysCommand.getInt(fmt::format("key{}", i), -1), n);
        } catch (const StoreError& e) {
            ADD_FAILURE() << e.what();
        }
    }
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // False when the child left through one of its own exits, which would mean that a commit
    // failed while another process was reading.
    EXPECT_TRUE(WIFSIGNALED(status)) << "the writer failed on its own: " << status;
    EXPECT_GT(lastFrame, 0);
}

// ---------------------------------------------------------------------------------------------
// Default location

class EnvGuard {
public:
    explicit EnvGuard(const char* name) : name_(name) {
        // Copies the value at once, because a later setenv may invalidate the pointer from getenv.
        // An empty optional records that the variable was not set, which is different from set to
        // an empty text.
        if (const char* v = std::getenv(name)) old_ = v;
    }
    // Runs when a check fails as well, so later tests see the environment they started with. A
    // variable that was not set is removed again and not set to empty.
    ~EnvGuard() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    EnvGuard(const EnvGuard&) = delete;
    EnvGuard& operator=(const EnvGuard&) = delete;

private:
    // Keeps the pointer and not a copy, so the name has to outlive the guard; the string literals
    // used here do.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(StoreDefaultPath, FollowsXdgDataHomeElseHome) {
    // Both guards are made before the first setenv, or they would remember the test's values
    // instead of the user's.
    EnvGuard xdg("XDG_DATA_HOME"), home("HOME");
    ::setenv("XDG_DATA_HOME", "/data/xdg", 1);
    ::setenv("HOME", "/home/player", 1);
    EXPECT_EQ(defaultStorePath(2), fs::path("/data/xdg/umbravale/episode2.db"));
    EXPECT_EQ(defaultStorePath(1), fs::path("/data/xdg/umbravale/episode1.db"));
    ::setenv("XDG_DATA_HOME", "", 1);
    // An empty variable counts as not set. Taken literally, it would give a path that no longer
    // starts in the player's home folder.
    EXPECT_EQ(defaultStorePath(2), fs::path("/home/player/.local/share/umbravale/episode2.db"));
    ::setenv("XDG_DATA_HOME", "relative/dir", 1); // XDG base directories ignore relative paths
    EXPECT_EQ(defaultStorePath(1), fs::path("/home/player/.local/share/umbravale/episode1.db"));
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(defaultStorePath(1), fs::path("/home/player/.local/share/umbravale/episode1.db"));
}

} // namespace
} // namespace umbra
