/*
 * Copies log lines into vectors through a sink that lives as long as the capture. Each line goes
 * into `lines` and into the list of its level, so order across levels and quick checks by level
 * are both at hand. A shared count of live captures decides when stderr is muted and restored.
 */
#include "support/log_capture.h"

namespace testsupport {

namespace {
// Captures can nest (a fixture's and a test's own): stderr comes back only when the last one goes.
int gAlive = 0;
}  // namespace

LogCapture::LogCapture() {
  // Only the step from 0 to 1 mutes stderr; a nested capture just raises the count and adds its
  // own sink.
  if (gAlive++ == 0) platform::setLogToStderr(false);
  id_ = platform::addLogSink([this](platform::LogLevel level, std::string_view message) {
    lines.push_back({level, std::string(message)});
    switch (level) {
      case platform::LogLevel::Info:
        infos.emplace_back(message);
        break;
      case platform::LogLevel::Warning:
        warnings.emplace_back(message);
        break;
      case platform::LogLevel::Error:
        errors.emplace_back(message);
        break;
    }
  });
}

LogCapture::~LogCapture() {
  // The sink holds `this`, so it must be gone before the members are.
  platform::removeLogSink(id_);
  if (--gAlive == 0) platform::setLogToStderr(true);
}

// Goes through `lines` rather than joining the two level lists, which would lose the order between
// warnings and errors.
std::vector<std::string> LogCapture::problems() const {
  std::vector<std::string> out;
  for (auto& l : lines)
    if (l.level != platform::LogLevel::Info) out.push_back(l.text);
  return out;
}

size_t LogCapture::countExactly(std::string_view text) const {
  size_t n = 0;
  for (auto& l : lines) n += l.text == text ? 1 : 0;
  return n;
}

// Counts lines, not occurrences: a line holding the text twice adds 1, and an empty text matches
// every line.
size_t LogCapture::countContaining(std::string_view text) const {
  size_t n = 0;
  for (auto& l : lines) n += l.text.find(text) != std::string::npos ? 1 : 0;
  return n;
}

// The words may stand in any order within the line. An empty list matches every error.
size_t LogCapture::errorsMentioning(std::initializer_list<std::string_view> words) const {
  size_t n = 0;
  for (auto& line : errors) {
    bool all = true;
    for (auto w : words) all = all && line.find(w) != std::string::npos;
    if (all) ++n;
  }
  return n;
}

void LogCapture::clear() {
  lines.clear();
  infos.clear();
  warnings.clear();
  errors.clear();
}

}  // namespace testsupport
