#pragma once

// The store's read-write SQLite connection and its cached statements, private to the store.

#include "engine/store/Sqlite.h"
#include "engine/store/Store.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace umbra::store_detail {

// The schema of a store, version Store::kSchemaVersion. `type` names the value's type; the CHECK
// keeps value and type in step. A float NaN is stored as NULL (SQLite has no REAL NaN).
inline constexpr std::string_view kCreateTableSql =
    "CREATE TABLE kv ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type TEXT NOT NULL,"
    " value,"
    " CHECK ((type = 'int' AND typeof(value) = 'integer' AND value BETWEEN -2147483648 AND 2147483647)"
    "     OR (type = 'float' AND typeof(value) IN ('real', 'null'))"
    "     OR (type = 'string' AND typeof(value) = 'text'))"
    ") WITHOUT ROWID";

inline constexpr std::string_view kTypeInt = "int";
inline constexpr std::string_view kTypeFloat = "float";
inline constexpr std::string_view kTypeString = "string";

class Database {
public:
    // Opens `path` read-write (creating it), in WAL mode with synchronous=NORMAL and a busy timeout,
    // and creates the schema if the file has none yet. Throws StoreError naming the path and reason.
    static std::unique_ptr<Database> open(const std::filesystem::path& path);

    // Each step returns false on failure and keeps the reason for error().
    bool begin();
    bool deleteAll();
    bool put(std::string_view key, const Store::Value& v);
    bool commit();
    // Rolls back the open transaction, if SQLite has not already done so. Keeps error().
    void rollback() noexcept;
    bool setSynchronousFull(bool full);
    // A passive WAL checkpoint (syncs the WAL, copies it to the database file, syncs that).
    // `complete` tells whether every frame reached the database file.
    bool checkpoint(bool& complete);

    bool readOnly() const;
    const std::string& error() const { return error_; }

    // Takes an open connection; `open` is the way to get one with its schema and statements ready.
    Database(const std::filesystem::path& path, Connection db);

private:
    bool step(sqlite3_stmt* s, std::string_view what);
    bool exec(std::string_view sql);

    std::string pathText_;
    Connection db_;
    Statement begin_, commit_, rollback_, deleteAll_, put_;
    std::string error_;
};

} // namespace umbra::store_detail
