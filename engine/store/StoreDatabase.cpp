#include "engine/store/StoreDatabase.h"

#include "engine/core/Log.h"

#include <chrono>
#include <cmath>
#include <cstring>
#include <fmt/format.h>
#include <thread>
#include <utility>

namespace umbra::store_detail {

std::string errorText(sqlite3* db, int rc) {
    const bool fromDb = db != nullptr && sqlite3_extended_errcode(db) == rc;
    const char* msg = fromDb ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    // For the errors of the disk and the folder, the system's reason ("No space left on device",
    // "Permission denied") is what tells the player what to fix.
    const int sys = fromDb && isEnvironmental(rc) ? sqlite3_system_errno(db) : 0;
    if (sys != 0) return fmt::format("{}: {} (SQLite code {})", msg, std::strerror(sys), rc);
    // SQLite's words for a folder it cannot write its -wal and -shm in do not name the folder.
    if (rc == SQLITE_READONLY_DIRECTORY)
        return fmt::format("{}: the folder of the store is write-protected (SQLite code {})", msg, rc);
    return fmt::format("{} (SQLite code {})", msg, rc);
}

Statement prepare(sqlite3* db, std::string_view sql, int& rc) {
    sqlite3_stmt* s = nullptr;
    rc = sqlite3_prepare_v3(db, sql.data(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, &s, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(s);
        return nullptr;
    }
    return Statement(s);
}

namespace {

// Runs constant SQL during open; throws StoreError on failure.
void execOrThrow(sqlite3* db, const std::string& pathText, std::string_view sql, std::string_view what) {
    char* err = nullptr;
    const int rc = sqlite3_exec(db, std::string(sql).c_str(), nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        std::string reason = err != nullptr ? fmt::format("{} (SQLite code {})", err, rc) : errorText(db, rc);
        sqlite3_free(err);
        throw StoreError(fmt::format("cannot {} the store {}: {}", what, pathText, reason));
    }
}

std::int64_t pragmaInt(sqlite3* db, const std::string& pathText, std::string_view sql) {
    int rc = SQLITE_OK;
    Statement s = prepare(db, sql, rc);
    if (!s) throw StoreError(fmt::format("cannot read the store {}: {}", pathText, errorText(db, rc)));
    rc = sqlite3_step(s.get());
    if (rc == SQLITE_ROW) return sqlite3_column_int64(s.get(), 0);
    throw StoreError(fmt::format("cannot read the store {}: {}", pathText, errorText(db, rc)));
}

} // namespace

Database::Database(const std::filesystem::path& path, Connection db)
    : pathText_(path.string()), db_(std::move(db)) {}

std::unique_ptr<Database> Database::open(const std::filesystem::path& path) {
    const std::string pathText = path.string();
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(pathText.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Connection db(raw);
    if (rc != SQLITE_OK)
        throw StoreError(fmt::format("cannot open the store {}: {}", pathText, errorText(raw, rc)));
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, Store::kBusyTimeoutMs);

    {
        Statement mode = prepare(raw, "PRAGMA journal_mode=WAL", rc);
        if (!mode)
            throw StoreError(fmt::format("cannot open the store {}: {}", pathText, errorText(raw, rc)));
        // Switching a new file to WAL needs a lock that SQLite does not wait for through the busy
        // handler: another launch creating the same store at this moment makes it answer busy at once.
        const auto giveUp =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(Store::kBusyTimeoutMs);
        while ((rc = sqlite3_step(mode.get())) == SQLITE_BUSY && std::chrono::steady_clock::now() < giveUp) {
            sqlite3_reset(mode.get());
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        if (rc != SQLITE_ROW)
            throw StoreError(fmt::format("cannot open the store {}: {}", pathText, errorText(raw, rc)));
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(mode.get(), 0));
        const std::string_view got = text != nullptr ? text : "";
        if (got != "wal")
            log().warn(fmt::format("store {}: WAL mode is not available here (journal mode {}); "
                                   "commits stay atomic but are slower",
                                   pathText, got));
    }
    execOrThrow(raw, pathText, "PRAGMA synchronous=NORMAL", "open");

    // A file without a schema (new or zero-length) gets one. Checked again under the write lock, so that
    // two processes creating the same store do not both create it.
    if (pragmaInt(raw, pathText, "PRAGMA user_version") == 0) {
        execOrThrow(raw, pathText, "BEGIN IMMEDIATE", "create");
        try {
            if (pragmaInt(raw, pathText, "PRAGMA user_version") == 0) {
                execOrThrow(raw, pathText, kCreateTableSql, "create");
                execOrThrow(raw, pathText, fmt::format("PRAGMA application_id={}", Store::kApplicationId),
                            "create");
                execOrThrow(raw, pathText, fmt::format("PRAGMA user_version={}", Store::kSchemaVersion),
                            "create");
            }
            execOrThrow(raw, pathText, "COMMIT", "create");
        } catch (...) {
            if (sqlite3_get_autocommit(raw) == 0) sqlite3_exec(raw, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }

    auto d = std::make_unique<Database>(path, std::move(db));
    auto prep = [&](std::string_view sql) {
        Statement s = prepare(raw, sql, rc);
        if (!s) throw StoreError(fmt::format("cannot open the store {}: {}", pathText, errorText(raw, rc)));
        return s;
    };
    d->begin_ = prep("BEGIN IMMEDIATE");
    d->commit_ = prep("COMMIT");
    d->rollback_ = prep("ROLLBACK");
    d->deleteAll_ = prep("DELETE FROM kv");
    d->put_ = prep("INSERT OR REPLACE INTO kv (key, type, value) VALUES (?1, ?2, ?3)");
    return d;
}

bool Database::step(sqlite3_stmt* s, std::string_view what) {
    const int rc = sqlite3_step(s);
    if (rc == SQLITE_DONE || rc == SQLITE_ROW) {
        sqlite3_reset(s);
        return true;
    }
    error_ = fmt::format("{}: {}", what, errorText(db_.get(), rc));
    sqlite3_reset(s);
    return false;
}

bool Database::exec(std::string_view sql) {
    int rc = SQLITE_OK;
    Statement s = prepare(db_.get(), sql, rc);
    if (!s) {
        error_ = errorText(db_.get(), rc);
        return false;
    }
    return step(s.get(), sql);
}

bool Database::begin() {
    return step(begin_.get(), "BEGIN");
}
bool Database::deleteAll() {
    return step(deleteAll_.get(), "DELETE");
}
bool Database::commit() {
    return step(commit_.get(), "COMMIT");
}

void Database::rollback() noexcept {
    if (sqlite3_get_autocommit(db_.get()) != 0) return; // SQLite already rolled back
    if (sqlite3_step(rollback_.get()) != SQLITE_DONE)
        log().error(fmt::format("store {}: ROLLBACK failed: {}", pathText_,
                                errorText(db_.get(), sqlite3_errcode(db_.get()))));
    sqlite3_reset(rollback_.get());
}

bool Database::put(std::string_view key, const Store::Value& v) {
    sqlite3_stmt* s = put_.get();
    // The key and string values live in the Store's map for the whole step: no copy needed.
    sqlite3_bind_text(s, 1, key.data(), int(key.size()), SQLITE_STATIC);
    switch (v.index()) {
    case 0:
        sqlite3_bind_text(s, 2, kTypeInt.data(), int(kTypeInt.size()), SQLITE_STATIC);
        sqlite3_bind_int(s, 3, std::get<0>(v));
        break;
    case 1: {
        sqlite3_bind_text(s, 2, kTypeFloat.data(), int(kTypeFloat.size()), SQLITE_STATIC);
        const float f = std::get<1>(v);
        if (std::isnan(f))
            sqlite3_bind_null(s, 3);
        else
            sqlite3_bind_double(s, 3, double(f)); // exact: every float is a double
        break;
    }
    default: {
        sqlite3_bind_text(s, 2, kTypeString.data(), int(kTypeString.size()), SQLITE_STATIC);
        const std::string& str = std::get<2>(v);
        sqlite3_bind_text(s, 3, str.data(), int(str.size()), SQLITE_STATIC);
        break;
    }
    }
    const bool ok = step(s, "INSERT");
    sqlite3_clear_bindings(s);
    return ok;
}

bool Database::setSynchronousFull(bool full) {
    return exec(full ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL");
}

bool Database::checkpoint(bool& complete) {
    int logFrames = -1, done = -1;
    const int rc =
        sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &logFrames, &done);
    if (rc != SQLITE_OK) {
        error_ = fmt::format("checkpoint: {}", errorText(db_.get(), rc));
        complete = false;
        return false;
    }
    complete = logFrames == done; // both -1 when not in WAL mode: nothing left to sync
    return true;
}

bool Database::readOnly() const {
    return sqlite3_db_readonly(db_.get(), "main") == 1;
}

} // namespace umbra::store_detail
