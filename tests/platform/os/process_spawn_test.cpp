/*
 * Launches real child processes to check that arguments arrive verbatim, that the finished child
 * is reaped, and that a launch which cannot happen returns -1 and logs one error.
 */
#include "platform/os/process_spawn.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "support/log_capture.h"

namespace {

namespace fs = std::filesystem;

using testsupport::LogCapture;

bool waitFor(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

// The real launcher's machinery, with a harmless program in place of the browser.
TEST(ProcessSpawnTest, StartsWithoutShellAndReapsTheChild) {
  // A shell would split this name at the space and expand or choke on $(x), the semicolon and the
  // quote. The pid keeps test processes running at the same time apart.
  const fs::path marker = fs::temp_directory_path() / ("nailsalon-spawn-" + std::to_string(getpid()) + " $(x);'");
  fs::remove(marker);
  const int pid = platform::spawnDetached({"touch", marker.string()});
  ASSERT_GT(pid, 0);
  EXPECT_TRUE(waitFor([&] { return fs::exists(marker); })) << "the argument was not passed verbatim";
  // kill(pid, 0) still succeeds on a zombie; ESRCH means it was reaped.
  EXPECT_TRUE(waitFor([&] { return kill(pid, 0) == -1 && errno == ESRCH; })) << "child left as a zombie";
  fs::remove(marker);
}

TEST(ProcessSpawnTest, MissingProgramIsLoggedAndReported) {
  LogCapture log;
  EXPECT_EQ(platform::spawnDetached({"nailsalon-no-such-program"}), -1);
  EXPECT_EQ(platform::spawnDetached({}), -1);
  // One error comes from the missing program, the other from the empty argument list.
  EXPECT_EQ(log.errors.size(), 2u);
}

}  // namespace
