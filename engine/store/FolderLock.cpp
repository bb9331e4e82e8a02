/*
 * Takes an exclusive flock on a store's folder in the constructor and drops it in the destructor.
 * flock has no timeout of its own, so the constructor tries without blocking and sleeps between
 * tries.
 */
#include "engine/store/FolderLock.h"

#include "engine/store/Store.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace umbra::store_detail {

FolderLock::FolderLock(const std::filesystem::path& folder, const std::filesystem::path& storePath,
                       int timeoutMs) {
    // The parent path of a bare file name such as "save.db" is empty and means the current folder.
    const std::filesystem::path dir = folder.empty() ? std::filesystem::path(".") : folder;
    fd_ = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0)
        throw StoreError(fmt::format("cannot open the folder {} of the store {}: {}", dir.string(),
                                     storePath.string(), std::strerror(errno)));
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        // A signal interrupted the call, which says nothing about the lock.
        if (err == EINTR) continue;
        if (err != EWOULDBLOCK) { // no folder locks here
            ::close(fd_);
            fd_ = -1;
            return;
        }
        if (std::chrono::steady_clock::now() >= giveUp) {
            ::close(fd_);
            // The destructor does not run when a constructor throws, so the descriptor is closed
            // by hand before the throw.
            fd_ = -1;
            throw StoreError(fmt::format("cannot open the store {}: another launch of the game has been "
                                         "opening it for more than {} ms",
                                         storePath.string(), timeoutMs));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_); // closing releases the lock
}

} // namespace umbra::store_detail
