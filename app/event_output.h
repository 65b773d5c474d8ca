// The run's record on standard output: one line per event, "<game time> <kind> <text>", flushed at once.
// Lines may come from the thread that loads the first scene while the window opens.
#pragma once

#include <cstdio>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>

namespace app {

class EventOutput {
 public:
  // `now` gives the game time for each line.
  EventOutput(std::FILE* out, std::function<double()> now);
  ~EventOutput();
  EventOutput(const EventOutput&) = delete;
  EventOutput& operator=(const EventOutput&) = delete;

  void line(std::string_view kind, std::string_view text);
  // Also record every log line, as log.info / log.warning / log.error.
  void forwardLog();

  // "1.250 find playBtn true" without the newline; line breaks inside the text become blanks, other control
  // characters "?".
  static std::string format(double time, std::string_view kind, std::string_view text);

 private:
  std::FILE* out_;
  std::function<double()> now_;
  std::mutex mutex_;
  int sinkId_ = 0;
};

}  // namespace app
