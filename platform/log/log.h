// The game's debug log: info, warning and error lines, sent to every sink.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class LogLevel { Info, Warning, Error };

// Text of a level as the automation output prints it: "info", "warning", "error".
std::string_view logLevelName(LogLevel level);

// A receiver of log lines. Returns an id for removeLogSink.
using LogSink = std::function<void(LogLevel, std::string_view)>;
int addLogSink(LogSink sink);
void removeLogSink(int id);

// Whether lines also go to stderr (on by default; the headless driver and tests turn it off).
void setLogToStderr(bool on);

// Write one line at the given level.
void logLine(LogLevel level, std::string_view message);
inline void logInfo(std::string_view message) { logLine(LogLevel::Info, message); }
inline void logWarning(std::string_view message) { logLine(LogLevel::Warning, message); }
inline void logError(std::string_view message) { logLine(LogLevel::Error, message); }

}  // namespace platform
