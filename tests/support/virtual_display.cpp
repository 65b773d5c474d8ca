#include "support/virtual_display.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

namespace testsupport {
namespace fs = std::filesystem;
namespace {

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

bool onPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::istringstream dirs(path ? path : "");
  for (std::string d; std::getline(dirs, d, ':');)
    if (!d.empty() && access((fs::path(d) / program).c_str(), X_OK) == 0) return true;
  return false;
}

VirtualDisplay::VirtualDisplay() {
  for (int n = 71; n < 100 && number_ < 0; ++n) {
    const fs::path socket = "/tmp/.X11-unix/X" + std::to_string(n);
    if (fs::exists(socket) || fs::exists("/tmp/.X" + std::to_string(n) + "-lock")) continue;
    const pid_t pid = fork();
    if (pid == 0) {
      // A test run that is killed must not leave its server behind.
      prctl(PR_SET_PDEATHSIG, SIGTERM);
      const int devnull = ::open("/dev/null", O_RDWR);
      dup2(devnull, 0);
      dup2(devnull, 1);
      dup2(devnull, 2);
      const std::string display = ":" + std::to_string(n);
      execlp("Xvfb", "Xvfb", display.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
             static_cast<char*>(nullptr));
      _exit(127);
    }
    if (pid < 0) return;
    // Up to 10 s for its socket. Another test may have started a server on the same number meanwhile: ours
    // then exits, and the lock file names the other one, so only our own pid in it counts.
    const fs::path lock = "/tmp/.X" + std::to_string(n) + "-lock";
    for (int tries = 0; tries < 200; ++tries) {
      if (waitpid(pid, nullptr, WNOHANG) == pid) break;
      if (fs::exists(socket) && std::atoi(readFile(lock).c_str()) == pid) {
        pid_ = pid;
        number_ = n;
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (number_ < 0 && waitpid(pid, nullptr, WNOHANG) == 0) {
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
    }
  }
}

VirtualDisplay::~VirtualDisplay() {
  if (pid_ > 0) {  // only the server we started
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
}

}  // namespace testsupport
