#pragma once

// An exclusive lock on the folder of a store, private to the store: held while a launch judges the
// file, moves it aside and creates a fresh one, so that two launches at once never judge a store the
// other is still creating, nor move it aside.

#include <filesystem>

namespace umbra::store_detail {

class FolderLock {
public:
    // Waits up to `timeoutMs` for the lock on `folder`. Throws StoreError naming `storePath` when the
    // folder cannot be opened or another process keeps the lock longer. On a file system without
    // locks on folders (some network file systems) it holds nothing: SQLite's own locks still keep
    // each commit whole.
    FolderLock(const std::filesystem::path& folder, const std::filesystem::path& storePath, int timeoutMs);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int fd_ = -1;
};

} // namespace umbra::store_detail
