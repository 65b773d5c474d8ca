// An Xvfb server of the test's own, for tests of the real window.
#pragma once

#include <sys/types.h>

#include <string>

namespace testsupport {

// Whether a program is on PATH.
bool onPath(const std::string& program);

// An Xvfb server on a free display number, stopped when this goes.
class VirtualDisplay {
 public:
  VirtualDisplay();
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  // ":N", or empty when no server could be started.
  std::string name() const { return number_ < 0 ? std::string() : ":" + std::to_string(number_); }

 private:
  pid_t pid_ = -1;
  int number_ = -1;
};

}  // namespace testsupport
