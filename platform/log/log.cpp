/*
 * Sends each log line to stderr, if that is on, and then to the registered sinks in the order they
 * were added. The sink list and the stderr flag are function-local statics, built on first use, so
 * logging also works during static initialisation.
 */
#include "platform/log/log.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace platform {
namespace {

struct SinkEntry {
  int id;
  LogSink sink;
};

std::vector<SinkEntry>& sinks() {
  static std::vector<SinkEntry> all;
  return all;
}

bool& toStderr() {
  static bool on = true;
  return on;
}

}  // namespace

std::string_view logLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "info";
}

int addLogSink(LogSink sink) {
  // Ids count up from 1 and are not reused, so removing an old id cannot hit a newer sink.
  static int nextId = 1;
  sinks().push_back({nextId, std::move(sink)});
  return nextId++;
}

void removeLogSink(int id) {
  auto& all = sinks();
  for (auto it = all.begin(); it != all.end(); ++it) {
    if (it->id == id) {
      all.erase(it);
      return;
    }
  }
}

void setLogToStderr(bool on) { toStderr() = on; }

void logLine(LogLevel level, std::string_view message) {
  if (toStderr()) {
    // A string_view need not end in a null character, so lengths are passed explicitly.
    std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(logLevelName(level).size()), logLevelName(level).data(),
                 static_cast<int>(message.size()), message.data());
  }
  // Copy so a sink may add or remove sinks while it runs.
  auto current = sinks();
  // A sink removed during this loop still gets the current line; one added gets the next.
  for (auto& entry : current) entry.sink(level, message);
}

}  // namespace platform
