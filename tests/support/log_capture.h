// Collects log lines while alive and keeps them off stderr, so tests can check what was reported.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/log/log.h"

namespace testsupport {

class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> errors;
  std::vector<std::string> warnings;

  // Error lines that contain every one of the given words.
  size_t errorsMentioning(std::initializer_list<std::string_view> words) const;

 private:
  int id_ = 0;
};

}  // namespace testsupport
