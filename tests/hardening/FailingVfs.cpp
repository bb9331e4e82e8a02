/*
 * Puts a layer between SQLite and its default VFS that passes calls on to the real file and
 * injects faults on the way. The constructor registers a changed copy of the default VFS; SQLite
 * then opens files through open, which sets a File in front of the real one and gives it the
 * method table below. Reads, writes, syncs and -shm mappings consult the live object through the
 * global instance. So one object may live at a time, and databases opened through it must be
 * closed before it is destroyed.
 */
#include "tests/hardening/FailingVfs.h"

namespace umbra::test {

namespace {

// SQLite's callbacks get no pointer to the FailingVfs, so they reach its switches and counters
// through this.
FailingVfs* instance = nullptr;
sqlite3_vfs* base = nullptr;

// Our file: the methods below, with the real file right behind it in the same allocation.
struct File {
    // Must stay the first member: SQLite hands back a sqlite3_file pointer, which real() casts to
    // File.
    sqlite3_file head;
    sqlite3_file* real;
};
sqlite3_file* real(sqlite3_file* f) {
    return reinterpret_cast<File*>(f)->real;
}
const sqlite3_io_methods* m(sqlite3_file* f) {
    return real(f)->pMethods;
}

int write(sqlite3_file* f, const void* p, int n, sqlite3_int64 off) {
    sqlite3_int64 size = 0;
    // Overwriting existing bytes still works on a full disk. In a file of 4096 bytes, 4096 bytes
    // at offset 0 pass, while the same at offset 4096 would end at 8192 and are refused.
    if (instance->diskFull && m(f)->xFileSize(real(f), &size) == SQLITE_OK && off + n > size) {
        ++instance->refusedWrites;
        return SQLITE_FULL;
    }
    return m(f)->xWrite(real(f), p, n, off);
}
int sync(sqlite3_file* f, int flags) {
    // Counted before the call, so a sync that fails counts as well.
    ++instance->syncs;
    return m(f)->xSync(real(f), flags);
}
int close(sqlite3_file* f) {
    return m(f)->xClose(real(f));
}
int read(sqlite3_file* f, void* p, int n, sqlite3_int64 off) {
    if (instance->readError != 0) return instance->readError;
    return m(f)->xRead(real(f), p, n, off);
}
int truncate(sqlite3_file* f, sqlite3_int64 size) {
    return m(f)->xTruncate(real(f), size);
}
int fileSize(sqlite3_file* f, sqlite3_int64* size) {
    return m(f)->xFileSize(real(f), size);
}
int lock(sqlite3_file* f, int l) {
    return m(f)->xLock(real(f), l);
}
int unlock(sqlite3_file* f, int l) {
    return m(f)->xUnlock(real(f), l);
}
int checkReserved(sqlite3_file* f, int* out) {
    return m(f)->xCheckReservedLock(real(f), out);
}
int fileControl(sqlite3_file* f, int op, void* arg) {
    return m(f)->xFileControl(real(f), op, arg);
}
int sectorSize(sqlite3_file* f) {
    return m(f)->xSectorSize(real(f));
}
int deviceCharacteristics(sqlite3_file* f) {
    return m(f)->xDeviceCharacteristics(real(f));
}
int shmMap(sqlite3_file* f, int pg, int sz, int extend, void volatile** pp) {
    if (instance->shmError != 0) return instance->shmError;
    return m(f)->xShmMap(real(f), pg, sz, extend, pp);
}
int shmLock(sqlite3_file* f, int offset, int n, int flags) {
    return m(f)->xShmLock(real(f), offset, n, flags);
}
void shmBarrier(sqlite3_file* f) {
    m(f)->xShmBarrier(real(f));
}
int shmUnmap(sqlite3_file* f, int del) {
    return m(f)->xShmUnmap(real(f), del);
}
int fetch(sqlite3_file* f, sqlite3_int64 off, int n, void** pp) {
    return m(f)->xFetch(real(f), off, n, pp);
}
int unfetch(sqlite3_file* f, sqlite3_int64 off, void* p) {
    return m(f)->xUnfetch(real(f), off, p);
}

// Version 3 tells SQLite that the shm methods and the fetch pair are present. The entries follow
// the order of the struct's fields, and the forwarders rely on the real file having the same
// methods.
const sqlite3_io_methods methods = {3,
                                    &close,
                                    &read,
                                    &write,
                                    &truncate,
                                    &sync,
                                    &fileSize,
                                    &lock,
                                    &unlock,
                                    &checkReserved,
                                    &fileControl,
                                    &sectorSize,
                                    &deviceCharacteristics,
                                    &shmMap,
                                    &shmLock,
                                    &shmBarrier,
                                    &shmUnmap,
                                    &fetch,
                                    &unfetch};

int open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto* f = reinterpret_cast<File*>(file);
    // The real file starts right after File, in the extra bytes that the constructor asks for
    // through szOsFile.
    f->real = reinterpret_cast<sqlite3_file*>(f + 1);
    const int rc = base->xOpen(base, name, f->real, flags, outFlags);
    // SQLite calls xClose on a file whose method table is set, so a failed open leaves it null.
    f->head.pMethods = (rc == SQLITE_OK && f->real->pMethods != nullptr) ? &methods : nullptr;
    return rc;
}

} // namespace

FailingVfs::FailingVfs() {
    base_ = base = sqlite3_vfs_find(nullptr);
    // The copy keeps the default's other functions, such as delete and access, and the app data
    // they use. Just opening is replaced.
    vfs_ = *base_;
    vfs_.zName = "umbravale-failing";
    // SQLite allocates this many bytes for a file: our File and the real one behind it.
    vfs_.szOsFile = int(sizeof(File)) + base_->szOsFile;
    vfs_.pNext = nullptr;
    vfs_.xOpen = &open;
    instance = this;
    // The 1 makes it the default, so connections that name no VFS go through it.
    sqlite3_vfs_register(&vfs_, 1);
}

FailingVfs::~FailingVfs() {
    sqlite3_vfs_unregister(&vfs_);
    // Registering a known VFS again with 1 makes it the default once more.
    sqlite3_vfs_register(base_, 1);
    instance = nullptr;
}

} // namespace umbra::test
