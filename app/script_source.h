// The automation script's lines as they arrive, from a file or standard input: a pipe held open is answered
// line by line, and no line is held in memory beyond the longest a command may be.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace app {

class ScriptSource {
 public:
  // Longer lines are refused (and skipped without being kept).
  static constexpr size_t kMaxLineBytes = 64 * 1024;

  // `path`, or standard input for "-". Null with `why` when it cannot be read (missing, a folder...).
  static std::unique_ptr<ScriptSource> open(const std::string& path, std::string& why);
  // Reads `fd` (closed at the end when `owned`).
  ScriptSource(int fd, bool owned);
  ~ScriptSource();
  ScriptSource(const ScriptSource&) = delete;
  ScriptSource& operator=(const ScriptSource&) = delete;

  enum class Status {
    Line,      // `text` holds the line, without its line end
    TooLong,   // line `number` is longer than kMaxLineBytes; the rest of it is skipped
    NotReady,  // (only when not waiting) no whole line has arrived yet
    End,       // nothing more
    Failed,    // reading failed (`text` says why); nothing more follows
  };
  struct Next {
    Status status = Status::End;
    int number = 0;  // 1-based line number, blank lines counted
    std::string text;
  };
  // The next line. With `wait` false it never blocks: NotReady until a whole line (or the end) is there.
  Next next(bool wait = true);

 private:
  // More bytes into buffer_; false when none can come now (see eof_, failure_) or, not waiting, none are ready.
  bool fill(bool wait);

  int fd_;
  bool owned_;
  std::string buffer_;  // bytes read and not yet used, from pos_
  size_t pos_ = 0;
  std::string partial_;    // the start of a line whose end has not arrived
  bool skipping_ = false;  // inside a line already refused as too long
  bool eof_ = false;
  std::string failure_;
  int number_ = 0;
};

}  // namespace app
