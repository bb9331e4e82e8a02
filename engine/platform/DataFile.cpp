/*
 * Reads a whole regular file into a string, or throws DataFileError with the file's name and the
 * reason. The size from fstat only sets the first buffer; the loop reads until the end of the file
 * and enforces the limit on the bytes received.
 */
#include "engine/platform/DataFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

namespace umbra {

namespace {

const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

// Closes the descriptor on every way out.
struct Fd {
    int fd;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

std::string tooLarge(const std::filesystem::path& file, std::uintmax_t limit) {
    // The shift gives whole MiB, rounded down.
    return fmt::format("{}: larger than {} MiB, more than any data file of the game", file.string(),
                       limit >> 20);
}

} // namespace

std::string readDataFile(const std::filesystem::path& file, std::uintmax_t limit) {
    // O_NONBLOCK: opening a FIFO must not wait for a writer before it can be refused.
    const Fd in{::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    if (in.fd < 0)
        throw DataFileError(fmt::format("{}: cannot open it: {}", file.string(), std::strerror(errno)));
    struct stat st {};
    if (::fstat(in.fd, &st) != 0)
        throw DataFileError(fmt::format("{}: cannot read it: {}", file.string(), std::strerror(errno)));
    // Tested on the open descriptor, not the path, so the file checked is the one read.
    if (!S_ISREG(st.st_mode))
        throw DataFileError(fmt::format("{}: {}, not a data file", file.string(), kindOf(st.st_mode)));
    if (std::uintmax_t(st.st_size) > limit) throw DataFileError(tooLarge(file, limit));

    std::string text;
    text.resize(std::size_t(st.st_size));
    std::size_t got = 0;
    for (;;) {
        if (got == text.size()) {
            // The file may have grown since fstat: read on, up to one byte past the limit.
            if (got > limit) throw DataFileError(tooLarge(file, limit));
            // One spare byte tells a full file from an oversized one: with exactly limit bytes the
            // next read returns 0, with one more got passes limit and the check above throws. The
            // 4096 floor gives an empty file a buffer, since doubling 0 would leave none.
            text.resize(
                std::size_t(std::min<std::uintmax_t>(std::max<std::size_t>(got * 2, 4096), limit + 1)));
        }
        const ssize_t n = ::read(in.fd, text.data() + got, text.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0)
            throw DataFileError(fmt::format("{}: cannot read it: {}", file.string(), std::strerror(errno)));
        // Only a read of 0 is the end; a short read just goes round again.
        if (n == 0) break;
        got += std::size_t(n);
    }
    // Cuts off the unused part of the grown buffer.
    text.resize(got);
    return text;
}

} // namespace umbra
