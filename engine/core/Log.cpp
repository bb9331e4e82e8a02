/*
 * Appends each line to a bounded buffer and prints those at or above the echo level to stderr.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace umbra {

namespace {
const char* levelName(LogLevel level) {
    switch (level) {
    case LogLevel::Debug:
        return "debug";
    case LogLevel::Info:
        return "info";
    case LogLevel::Warn:
        return "warn";
    case LogLevel::Error:
        return "error";
    }
    return "?";
}
} // namespace

void Log::write(LogLevel level, std::string_view line) {
    // Dropping before adding keeps the size within kCapacity; written_ counts on, so after 8193
    // writes the oldest kept line is number 1.
    if (lines_.size() == kCapacity) lines_.pop_front();
    lines_.emplace_back(line);
    ++written_;
    // The explicit length is needed because a string_view need not end in a null character.
    if (echo_ && level >= echoFrom_)
        std::fprintf(stderr, "[%s] %.*s\n", levelName(level), int(line.size()), line.data());
}

bool Log::contains(std::string_view text) const {
    for (const auto& l : lines_)
        if (l.find(text) != std::string::npos) return true;
    return false;
}

Log& log() {
    static Log instance;
    return instance;
}

} // namespace umbra
