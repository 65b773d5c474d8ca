#include "support/log_capture.h"

namespace testsupport {

LogCapture::LogCapture() {
  platform::setLogToStderr(false);
  id_ = platform::addLogSink([this](platform::LogLevel level, std::string_view message) {
    if (level == platform::LogLevel::Error) errors.emplace_back(message);
    if (level == platform::LogLevel::Warning) warnings.emplace_back(message);
  });
}

LogCapture::~LogCapture() {
  platform::removeLogSink(id_);
  platform::setLogToStderr(true);
}

size_t LogCapture::errorsMentioning(std::initializer_list<std::string_view> words) const {
  size_t n = 0;
  for (auto& line : errors) {
    bool all = true;
    for (auto w : words) all = all && line.find(w) != std::string::npos;
    if (all) ++n;
  }
  return n;
}

}  // namespace testsupport
