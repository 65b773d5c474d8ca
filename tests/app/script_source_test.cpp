// Script lines as they arrive through a pipe: numbering, line ends, the byte-order mark, refused long lines,
// and never blocking when asked not to wait.
#include "app/script_source.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <thread>
#include <vector>

namespace {

using app::ScriptSource;
using Status = ScriptSource::Status;

// "3:text" for a line, "3:too long", "end", "not ready".
std::string show(const ScriptSource::Next& n) {
  switch (n.status) {
    case Status::Line:
      return std::to_string(n.number) + ":" + n.text;
    case Status::TooLong:
      return std::to_string(n.number) + ":too long";
    case Status::NotReady:
      return "not ready";
    case Status::End:
      return "end";
    case Status::Failed:
      return "failed: " + n.text;
  }
  return "?";
}

class Pipe {
 public:
  Pipe() {
    int fds[2];
    if (pipe(fds) == 0) {
      source = std::make_unique<ScriptSource>(fds[0], true);
      writeEnd_ = fds[1];
    }
  }
  ~Pipe() { closeWriteEnd(); }
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;
  void write(const std::string& bytes) {
    for (size_t done = 0; done < bytes.size();) {
      const ssize_t n = ::write(writeEnd_, bytes.data() + done, bytes.size() - done);
      ASSERT_GT(n, 0);
      done += size_t(n);
    }
  }
  void closeWriteEnd() {
    if (writeEnd_ >= 0) close(writeEnd_);
    writeEnd_ = -1;
  }
  std::unique_ptr<ScriptSource> source;

 private:
  int writeEnd_ = -1;
};

// Everything a whole input gives, written from another thread (a pipe holds less than some inputs).
std::vector<std::string> readAll(const std::string& input) {
  Pipe pipe;
  std::thread writer([&] {
    pipe.write(input);
    pipe.closeWriteEnd();
  });
  std::vector<std::string> out;
  for (;;) {
    out.push_back(show(pipe.source->next()));
    if (out.back() == "end" || out.size() > 20) break;
  }
  writer.join();
  return out;
}

TEST(ScriptSource, LinesAsTheyAreWritten) {
  const std::string longest(ScriptSource::kMaxLineBytes, 'a');
  struct Case {
    std::string input;
    std::vector<std::string> want;
  };
  const std::vector<Case> cases = {
      {"state\n\nfind x", {"1:state", "2:", "3:find x", "end"}},  // the last line needs no line end
      {"wait 1\r\n", {"1:wait 1\r", "end"}},                      // the parser treats '\r' as a blank
      {"\xEF\xBB\xBFstate\n\xEF\xBB\xBFstate\n",
       {"1:state", "2:\xEF\xBB\xBFstate", "end"}},  // a mark at the start only
      {"", {"end"}},
      {longest + "\nup", {"1:" + longest, "2:up", "end"}},
      {longest + "b\nup\n", {"1:too long", "2:up", "end"}},
      {std::string(1000000, '\0') + "\nup\n" + std::string(200000, 'c'), {"1:too long", "2:up", "3:too long", "end"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input.size() > 40 ? std::to_string(c.input.size()) + " bytes" : c.input);
    std::vector<std::string> got = readAll(c.input);
    for (auto& g : got)
      if (g.size() > 40) g = g.substr(0, 2) + "<" + std::to_string(g.size() - 2) + " bytes>";
    std::vector<std::string> want = c.want;
    for (auto& w : want)
      if (w.size() > 40) w = w.substr(0, 2) + "<" + std::to_string(w.size() - 2) + " bytes>";
    EXPECT_EQ(got, want);
  }
}

TEST(ScriptSource, WithoutWaitingAHalfLineIsNotReady) {
  Pipe pipe;
  EXPECT_EQ(show(pipe.source->next(false)), "not ready");
  pipe.write("state\nfin");
  EXPECT_EQ(show(pipe.source->next(false)), "1:state");
  EXPECT_EQ(show(pipe.source->next(false)), "not ready");
  pipe.write("d x\n");
  EXPECT_EQ(show(pipe.source->next(false)), "2:find x");
  pipe.closeWriteEnd();
  EXPECT_EQ(show(pipe.source->next(false)), "end");
}

}  // namespace
