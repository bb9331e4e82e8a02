#pragma once

// A VFS layered over the default one, installed as the default while it lives: it can make the disk
// full (every write that grows a file fails with SQLITE_FULL), fail every read or every mapping of
// the -shm index with a given error code, and counts the syncs that reach the disk.

#include <sqlite3.h>

namespace umbra::test {

class FailingVfs {
public:
    FailingVfs();
    ~FailingVfs();
    FailingVfs(const FailingVfs&) = delete;
    FailingVfs& operator=(const FailingVfs&) = delete;

    bool diskFull = false;
    int readError = 0; // an SQLite error code that every read answers, when not 0
    int shmError = 0;  // an SQLite error code that every -shm mapping answers, when not 0
    int refusedWrites = 0;
    int syncs = 0;

private:
    sqlite3_vfs* base_ = nullptr;
    sqlite3_vfs vfs_{};
};

} // namespace umbra::test
