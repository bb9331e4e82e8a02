#pragma once

// Checking a store file before use, and moving an unreadable one aside. Private to the store.

#include "engine/store/Store.h"

#include <ctime>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace umbra::store_detail {

struct Inspection {
    enum class Kind {
        Valid,       // a store of ours; `rows` holds its keys
        Empty,       // an SQLite file with nothing in it (zero-length, say): a valid empty store
        Unreadable,  // not a readable store of ours: move it aside
        Unavailable, // busy or locked by another process, or out of memory: do not touch it
    };
    Kind kind = Kind::Valid;
    std::string reason;
    int sqliteCode = 0; // the SQLite result code behind an Unreadable or Unavailable verdict, if any
    std::vector<std::pair<std::string, Store::Value>> rows;
};

// Reads the existing file at `path` through a read-only connection, so that the file itself is left
// byte for byte as it was, and judges it: integrity_check, application_id, user_version, the schema, and
// every row, all within one read transaction.
// One exception: a file that a read-only connection cannot read because it needs crash recovery (a
// hot rollback journal left by a process killed while writing, such as one creating the store) is
// first recovered by a read-write connection, as SQLite does on any open, and then judged.
Inspection inspect(const std::filesystem::path& path);
// The same judgement without the recovery: it never writes, so a file that needs recovery is reported
// Unavailable (SQLITE_READONLY). For listing a store that the game may have open.
Inspection inspectAsIs(const std::filesystem::path& path);

// Renames `path` and its -wal, -shm and -journal companions (those that exist) to the first free
// "<path>.unreadable-YYYYmmdd-HHMMSS[-N]" (free: neither the name nor any companion of it exists);
// never replaces an existing file. Returns the new name. Throws StoreError when it cannot.
std::filesystem::path moveAside(const std::filesystem::path& path, std::time_t now);

// True when a -wal, -shm or -journal file for `path` exists.
bool hasCompanions(const std::filesystem::path& path);

} // namespace umbra::store_detail
