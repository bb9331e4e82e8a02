#pragma once

// Small RAII helpers around the SQLite C API, private to the store.

#include <memory>
#include <sqlite3.h>
#include <string>
#include <string_view>

namespace umbra::store_detail {

struct CloseConnection {
    void operator()(sqlite3* db) const noexcept { sqlite3_close_v2(db); }
};
struct FinalizeStatement {
    void operator()(sqlite3_stmt* s) const noexcept { sqlite3_finalize(s); }
};
using Connection = std::unique_ptr<sqlite3, CloseConnection>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// "disk I/O error (SQLITE_IOERR_WRITE, 778)"-style text for the last error on `db`, or for `rc` alone.
std::string errorText(sqlite3* db, int rc);

// Prepares one constant statement (never built from data). Returns null and sets rc on failure.
Statement prepare(sqlite3* db, std::string_view sql, int& rc);

// Errors that come from around the file (the disk, the folder, the locks, the machine), not from its
// contents: a good save can meet any of them, so none of them is a reason to move a file aside.
inline bool isEnvironmental(int rc) {
    switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_FULL:
    case SQLITE_INTERRUPT:
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_READONLY:
    case SQLITE_AUTH:
    case SQLITE_NOLFS:
    case SQLITE_PROTOCOL:
        return true;
    default:
        return false;
    }
}

} // namespace umbra::store_detail
