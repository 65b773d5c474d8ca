/*
 * Writes timed event lines to a stream and, once forwardLog is called, log messages too, all
 * through line().
 */
#include "app/event_output.h"

#include <cmath>

#include "platform/log/log.h"

namespace app {

EventOutput::EventOutput(std::FILE* out, std::function<double()> now) : out_(out), now_(std::move(now)) {}

EventOutput::~EventOutput() {
  // The sink captures this object, so it must not outlive it.
  if (sinkId_ != 0) platform::removeLogSink(sinkId_);
}

std::string EventOutput::format(double time, std::string_view kind, std::string_view text) {
  if (!std::isfinite(time) || time < 0) time = 0;
  char stamp[32];
  // An enormous time is cut to fit the buffer, not written past it.
  std::snprintf(stamp, sizeof stamp, "%.3f", time);
  std::string s = stamp;
  s += ' ';
  s += kind;
  if (!text.empty()) {
    s += ' ';
    for (char c : text) {
      // Unsigned, so UTF-8 bytes from 0x80 up are kept; as negative chars they would pass for
      // control codes.
      const auto u = static_cast<unsigned char>(c);
      if (c == '\n' || c == '\r')
        s += ' ';
      else if ((u < 0x20 && c != '\t') || u == 0x7f)
        s += '?';  // no terminal control codes in the record
      else
        s += c;
    }
  }
  return s;
}

void EventOutput::line(std::string_view kind, std::string_view text) {
  // The clock is read under the lock too, so now_ must not call line() itself.
  const std::lock_guard<std::mutex> lock(mutex_);
  const std::string s = format(now_ ? now_() : 0.0, kind, text) + "\n";
  std::fwrite(s.data(), 1, s.size(), out_);
  std::fflush(out_);
}

void EventOutput::forwardLog() {
  if (sinkId_ != 0) return;
  sinkId_ = platform::addLogSink([this](platform::LogLevel level, std::string_view message) {
    line(std::string("log.") + std::string(platform::logLevelName(level)), message);
  });
}

}  // namespace app
