// The script read as it comes: a pipe held open gets its answers line by line, and a line too long to be a
// command is refused before it ends.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "support/program_runner.h"

extern char** environ;

namespace {

const std::string kContent = std::string(NAILSALON_TEST_FIXTURES) + "/app/content";

// nailsalon --headless with pipes on standard input and output, for a conversation with its script.
class LiveProgram {
 public:
  explicit LiveProgram(const std::string& settings) {
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) return;
    std::vector<std::string> args{NAILSALON_BINARY, "--headless", "--content", kContent,   "--scene",
                                  "testScene",      "--settings", settings,    "--script", "-"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    for (int fd : {in[0], in[1], out[0], out[1]}) posix_spawn_file_actions_addclose(&actions, fd);
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    close(out[1]);
    toChild_ = in[1];
    fromChild_ = out[0];
    signal(SIGPIPE, SIG_IGN);
  }
  ~LiveProgram() {
    closeInput();
    if (fromChild_ >= 0) close(fromChild_);
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  LiveProgram(const LiveProgram&) = delete;
  LiveProgram& operator=(const LiveProgram&) = delete;

  bool started() const { return pid_ > 0; }
  bool write(const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
      const ssize_t n = ::write(toChild_, text.data() + done, text.size() - done);
      if (n <= 0) return false;
      done += size_t(n);
    }
    return true;
  }
  void closeInput() {
    if (toChild_ >= 0) close(toChild_);
    toChild_ = -1;
  }
  // The next output line, or "<none>" when none comes within the time (the program holds it back).
  std::string nextLine(std::chrono::seconds patience = std::chrono::seconds(30)) {
    const auto until = std::chrono::steady_clock::now() + patience;
    for (;;) {
      if (const size_t nl = buffered_.find('\n'); nl != std::string::npos) {
        std::string line = buffered_.substr(0, nl);
        buffered_.erase(0, nl + 1);
        return line;
      }
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
      pollfd p{fromChild_, POLLIN, 0};
      if (left.count() <= 0 || poll(&p, 1, int(left.count())) <= 0) return "<none>";
      char chunk[4096];
      const ssize_t n = read(fromChild_, chunk, sizeof chunk);
      if (n <= 0) return "<none>";
      buffered_.append(chunk, size_t(n));
    }
  }
  // The exit code once its input is closed.
  int finish() {
    closeInput();
    int status = 0;
    if (pid_ <= 0 || waitpid(pid_, &status, 0) != pid_) return -1;
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

 private:
  pid_t pid_ = -1;
  int toChild_ = -1, fromChild_ = -1;
  std::string buffered_;
};

TEST(ScriptStreaming, EachLineIsAnsweredBeforeTheNextArrives) {
  testsupport::ScratchDir dir;
  LiveProgram program((dir.path() / "s.sqlite").string());
  ASSERT_TRUE(program.started());
  ASSERT_EQ(program.nextLine(), "0.000 scene testScene");
  // A byte-order mark before the first command is not part of it.
  ASSERT_TRUE(
      program.write("\xEF\xBB\xBF"
                    "find playBtn\n"));
  EXPECT_EQ(program.nextLine(), "0.000 find playBtn true");
  ASSERT_TRUE(program.write("wait 0.5\nfind nobody\n"));
  EXPECT_EQ(program.nextLine(), "0.500 find nobody false");
  EXPECT_EQ(program.finish(), 0);
}

TEST(ScriptStreaming, ALineLongerThan64KiBIsRefusedBeforeItEnds) {
  testsupport::ScratchDir dir;
  LiveProgram program((dir.path() / "s.sqlite").string());
  ASSERT_TRUE(program.started());
  ASSERT_EQ(program.nextLine(), "0.000 scene testScene");
  ASSERT_TRUE(program.write("find playBtn\n" + std::string(65536, 'x') + "\n"));  // the longest line allowed
  EXPECT_EQ(program.nextLine(), "0.000 find playBtn true");
  EXPECT_EQ(program.nextLine().rfind("0.000 error line 2: unknown command", 0), 0u);
  // Far more than a line may hold, and no end to it yet: refused at once, as /dev/zero would be.
  ASSERT_TRUE(program.write(std::string(300000, '\0')));
  EXPECT_EQ(program.nextLine(), "0.000 error line 3: longer than 65536 bytes; skipped");
  ASSERT_TRUE(program.write(std::string(300000, 'y') + "\nfind nobody\n"));
  EXPECT_EQ(program.nextLine(), "0.000 find nobody false");
  EXPECT_EQ(program.finish(), 0);
}

}  // namespace
