// The chapter entry save committed (ARCHITECTURE.md, Budgets): 150 writes in one commit through the
// Store, beside raw SQLite doing the same rows in one transaction and in one transaction per row.
// Also: reads in a frame step (a hash lookup, no I/O).

#include "engine/core/Log.h"
#include "engine/store/Store.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fmt/format.h>
#include <random>
#include <sqlite3.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kInts = 100, kFloats = 20, kStrings = 30; // 150 keys, like a chapter entry save

struct Keys {
    std::vector<std::string> ints, floats, strings;
    Keys() {
        for (int i = 0; i < kInts; ++i)
            ints.push_back(fmt::format("Chapter2_Flag_{:03}", i));
        for (int i = 0; i < kFloats; ++i)
            floats.push_back(fmt::format("Chapter2_Position_{:02}", i));
        for (int i = 0; i < kStrings; ++i)
            strings.push_back(fmt::format("FoundObject_Slot_{:02}", i));
    }
};
const Keys& keys() {
    static const Keys k;
    return k;
}

// A fresh folder under the temp folder for one benchmark, removed at its end.
class TempDir {
public:
    TempDir() {
        path_ = fs::temp_directory_path() /
                fmt::format("umbravale-store-bench-{}-{:08x}", ::getpid(), std::random_device{}());
        fs::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    fs::path file() const { return path_ / "bench.db"; }

private:
    fs::path path_;
};

// The string values of iteration n: "null" or an object name, as the found-object slots hold.
std::string slotValue(std::int64_t n, int i) {
    return (n + i) % 3 == 0 ? "null" : fmt::format("Object{}", (n + i) % 17);
}

void writeChapterSave(umbra::Store& s, std::int64_t n, const std::vector<std::string>& strValues) {
    const auto& k = keys();
    for (int i = 0; i < kInts; ++i)
        s.setInt(k.ints[i], std::int32_t(n + i));
    for (int i = 0; i < kFloats; ++i)
        s.setFloat(k.floats[i], float(n) * 0.25f + float(i));
    for (int i = 0; i < kStrings; ++i)
        s.setString(k.strings[i], strValues[std::size_t(i)]);
}

std::vector<std::string> stringValues(std::int64_t n) {
    std::vector<std::string> v;
    for (int i = 0; i < kStrings; ++i)
        v.push_back(slotValue(n, i));
    return v;
}

void storeCommit(benchmark::State& state, umbra::Durability d) {
    umbra::log().setEcho(false);
    TempDir dir;
    umbra::Store s(dir.file());
    // Two value sets, alternated, so every write changes its key; string building stays out of the loop.
    const std::vector<std::string> values[2] = {stringValues(1), stringValues(2)};
    std::int64_t n = 0;
    for (auto _ : state) {
        ++n;
        writeChapterSave(s, n, values[n % 2]);
        if (!s.commit(d)) state.SkipWithError("commit failed");
    }
    state.SetItemsProcessed(state.iterations() * (kInts + kFloats + kStrings));
}

void BM_StoreCommit150(benchmark::State& state) {
    storeCommit(state, umbra::Durability::Normal);
}
void BM_StoreCommit150Full(benchmark::State& state) {
    storeCommit(state, umbra::Durability::Full);
}

// Raw SQLite on the same schema and pragmas as the Store (the file is made by a Store first).
struct RawDb {
    sqlite3* db = nullptr;
    sqlite3_stmt* put = nullptr;
    explicit RawDb(const fs::path& p) {
        { umbra::Store make(p); }
        sqlite3_open(p.c_str(), &db);
        sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO kv (key, type, value) VALUES (?1, ?2, ?3)", -1, &put,
                           nullptr);
    }
    ~RawDb() {
        sqlite3_finalize(put);
        sqlite3_close(db);
    }
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;
    bool row(const std::string& key, const char* type, auto bindValue) {
        sqlite3_bind_text(put, 1, key.data(), int(key.size()), SQLITE_STATIC);
        sqlite3_bind_text(put, 2, type, -1, SQLITE_STATIC);
        bindValue(put);
        const bool ok = sqlite3_step(put) == SQLITE_DONE;
        sqlite3_reset(put);
        return ok;
    }
    // Outside BEGIN ... COMMIT each row is its own transaction (autocommit).
    bool rows(std::int64_t n, const std::vector<std::string>& strValues) {
        const auto& k = keys();
        bool ok = true;
        for (int i = 0; i < kInts; ++i)
            ok &= row(k.ints[i], "int", [&](sqlite3_stmt* s) { sqlite3_bind_int(s, 3, int(n + i)); });
        for (int i = 0; i < kFloats; ++i)
            ok &= row(k.floats[i], "float", [&](sqlite3_stmt* s) {
                sqlite3_bind_double(s, 3, double(float(n) * 0.25f + float(i)));
            });
        for (int i = 0; i < kStrings; ++i)
            ok &= row(k.strings[i], "string", [&](sqlite3_stmt* s) {
                const auto& v = strValues[std::size_t(i)];
                sqlite3_bind_text(s, 3, v.data(), int(v.size()), SQLITE_STATIC);
            });
        return ok;
    }
};

void BM_SqliteOneTransaction150(benchmark::State& state) {
    umbra::log().setEcho(false);
    TempDir dir;
    RawDb raw(dir.file());
    const std::vector<std::string> values[2] = {stringValues(1), stringValues(2)};
    std::int64_t n = 0;
    for (auto _ : state) {
        ++n;
        bool ok = sqlite3_exec(raw.db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
        ok = ok && raw.rows(n, values[n % 2]);
        ok = ok && sqlite3_exec(raw.db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
        if (!ok) state.SkipWithError("raw transaction failed");
    }
    state.SetItemsProcessed(state.iterations() * (kInts + kFloats + kStrings));
}

void BM_SqliteCommitPerWrite150(benchmark::State& state) {
    umbra::log().setEcho(false);
    TempDir dir;
    RawDb raw(dir.file());
    const std::vector<std::string> values[2] = {stringValues(1), stringValues(2)};
    std::int64_t n = 0;
    for (auto _ : state) {
        ++n;
        if (!raw.rows(n, values[n % 2])) state.SkipWithError("raw insert failed");
    }
    state.SetItemsProcessed(state.iterations() * (kInts + kFloats + kStrings));
}

// A frame step's reads: hits of each type and a miss answered with the default.
void BM_StoreReadsHit(benchmark::State& state) {
    umbra::log().setEcho(false);
    umbra::Store s{fs::path(":memory:")};
    writeChapterSave(s, 1, stringValues(1));
    const auto& k = keys();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(s.getInt(k.ints[i % kInts]));
        benchmark::DoNotOptimize(s.getFloat(k.floats[i % kFloats]));
        benchmark::DoNotOptimize(s.hasKey(k.strings[i % kStrings]));
        benchmark::DoNotOptimize(s.getInt("Absent_Key", 1));
        ++i;
    }
    state.SetItemsProcessed(state.iterations() * 4);
}

BENCHMARK(BM_StoreCommit150)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SqliteOneTransaction150)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SqliteCommitPerWrite150)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StoreCommit150Full)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StoreReadsHit);

} // namespace
