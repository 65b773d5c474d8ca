// Collects log lines while alive and keeps them off stderr, so tests can check what was reported.
#pragma once

#include <initializer_list>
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

  struct Line {
    platform::LogLevel level;
    std::string text;
  };
  // Every line, in the order it was logged.
  std::vector<Line> lines;
  // The same lines by level.
  std::vector<std::string> infos;
  std::vector<std::string> warnings;
  std::vector<std::string> errors;

  // Warning and error lines, in the order they were logged.
  std::vector<std::string> problems() const;
  // Lines of any level that are exactly `text`.
  size_t countExactly(std::string_view text) const;
  // Lines of any level that contain `text`.
  size_t countContaining(std::string_view text) const;
  // Error lines that contain every one of the given words.
  size_t errorsMentioning(std::initializer_list<std::string_view> words) const;
  // Forget what was seen so far (to look only at what a step logs).
  void clear();

 private:
  int id_ = 0;
};

}  // namespace testsupport
