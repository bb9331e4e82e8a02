#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

namespace umbra {

enum class LogLevel { Debug, Info, Warn, Error };

// The one diagnostic log. Every line is kept in a bounded capture buffer, so that
// tests and scenarios can look for it, and echoed to stderr from a chosen level on.
class Log {
public:
    void write(LogLevel level, std::string_view line);
    void debug(std::string_view line) { write(LogLevel::Debug, line); }
    void info(std::string_view line) { write(LogLevel::Info, line); }
    void warn(std::string_view line) { write(LogLevel::Warn, line); }
    void error(std::string_view line) { write(LogLevel::Error, line); }

    void setEchoLevel(LogLevel level) { echoFrom_ = level; }
    void setEcho(bool on) { echo_ = on; }
    bool echoing() const { return echo_; }

    // Captured lines, oldest first; at most `kCapacity` are kept.
    const std::deque<std::string>& lines() const { return lines_; }
    // Lines written since the start of the process (or the last clear); the oldest kept line is
    // number written() - lines().size().
    std::uint64_t written() const { return written_; }
    bool contains(std::string_view text) const;
    void clear() {
        lines_.clear();
        written_ = 0;
    }

    static constexpr std::size_t kCapacity = 8192;

private:
    std::deque<std::string> lines_;
    std::uint64_t written_ = 0;
    LogLevel echoFrom_ = LogLevel::Warn;
    bool echo_ = true;
};

Log& log();

} // namespace umbra
