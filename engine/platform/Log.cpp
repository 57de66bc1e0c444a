/*
 * Drops messages below a process-wide minimum level, then passes the rest to the installed sink
 * or, without one, to stderr.
 */
#include "engine/platform/Log.h"

#include <cstdio>

namespace eng {
namespace {
LogLevel gMinLevel = LogLevel::Info;
// Built on first use, so logging during another file's static initialisation still finds a
// constructed sink.
LogSink& sink() {
    static LogSink s;
    return s;
}
}  // namespace

const char* logLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

void logMessage(LogLevel level, std::string_view text) {
    if (level < gMinLevel) return;
    if (sink()) {
        sink()(level, text);
        return;
    }
    // A string_view need not end in a null, so its length is passed.
    std::fprintf(stderr, "[%s] %.*s\n", logLevelName(level), static_cast<int>(text.size()),
                 text.data());
}

void setMinLogLevel(LogLevel level) {
    gMinLevel = level;
}
LogLevel minLogLevel() {
    return gMinLevel;
}

LogSink setLogSink(LogSink s) {
    LogSink old = std::move(sink());
    sink() = std::move(s);
    return old;
}

}  // namespace eng
