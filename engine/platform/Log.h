#pragma once
// Console log with levels. Everything goes to stderr unless a sink is installed
// (tests install one to read what was logged).
#include <functional>
#include <string>
#include <string_view>

namespace eng {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

using LogSink = std::function<void(LogLevel, std::string_view)>;

void logMessage(LogLevel level, std::string_view text);
inline void logDebug(std::string_view text) {
    logMessage(LogLevel::Debug, text);
}
inline void logInfo(std::string_view text) {
    logMessage(LogLevel::Info, text);
}
inline void logWarning(std::string_view text) {
    logMessage(LogLevel::Warning, text);
}
inline void logError(std::string_view text) {
    logMessage(LogLevel::Error, text);
}

// Messages below this level are dropped (default: Info).
void setMinLogLevel(LogLevel level);
LogLevel minLogLevel();

// Replaces the output; returns the previous sink (empty means stderr).
LogSink setLogSink(LogSink sink);

const char* logLevelName(LogLevel level);

}  // namespace eng
