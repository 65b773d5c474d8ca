/*
 * Starts a helper with posix_spawn and sees to it that its exit status is collected, so no zombie
 * stays behind. Each child normally gets a detached thread that blocks in waitpid. If that thread
 * cannot be created, the pid goes on a mutex-guarded list, which the next spawnDetached call polls
 * before doing anything else.
 */
#include "platform/os/process_spawn.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/log/log.h"

extern char** environ;

namespace platform {
namespace {

// Children whose reaper thread could not be started; collected on the next spawn.
std::mutex& unreapedMutex() {
  static std::mutex m;
  return m;
}
std::vector<pid_t>& unreaped() {
  static std::vector<pid_t> pids;
  return pids;
}

// ECHILD (someone else reaped it, or SIGCHLD is ignored) also means it is gone.
void reapFinished() {
  std::lock_guard<std::mutex> lock(unreapedMutex());
  auto& pids = unreaped();
  for (auto it = pids.begin(); it != pids.end();) {
    const pid_t r = waitpid(*it, nullptr, WNOHANG);
    // A result of 0 means the child still runs, so its pid stays for the next round. A collected
    // child must leave the list, because the system may give its pid to another process.
    it = (r == 0 || (r == -1 && errno == EINTR)) ? it + 1 : pids.erase(it);
  }
}

void reapInBackground(pid_t pid) {
  try {
    std::thread([pid] {
      while (waitpid(pid, nullptr, 0) == -1 && errno == EINTR) {
      }
    }).detach();
  } catch (const std::system_error&) {
    std::lock_guard<std::mutex> lock(unreapedMutex());
    unreaped().push_back(pid);
  }
}

struct SpawnSetup {
  posix_spawn_file_actions_t actions{};
  posix_spawnattr_t attr{};
  bool ok = false;

  SpawnSetup() {
    // Each early return leaves ok false and nothing initialised, so the destructor destroys the
    // two objects only when both exist.
    if (posix_spawn_file_actions_init(&actions) != 0) return;
    if (posix_spawnattr_init(&attr) != 0) {
      posix_spawn_file_actions_destroy(&actions);
      return;
    }
    ok = true;
  }
  ~SpawnSetup() {
    if (!ok) return;
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
  }
  SpawnSetup(const SpawnSetup&) = delete;
  SpawnSetup& operator=(const SpawnSetup&) = delete;
};

}  // namespace

int spawnDetached(const std::vector<std::string>& argv) {
  reapFinished();
  if (argv.empty() || argv[0].empty()) {
    logError("spawn: no program given");
    return -1;
  }
  SpawnSetup setup;
  if (!setup.ok) {
    logError("spawn: cannot prepare to start '" + argv[0] + "'");
    return -1;
  }
  // The helper starts with a clean signal state: the calling thread may block signals, and the
  // game ignores some (SIGPIPE) that the helper should not inherit as ignored.
  sigset_t empty;
  sigemptyset(&empty);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  // An ignored SIGCHLD survives exec and would make the helper's own waits for its children fail
  // with ECHILD.
  sigaddset(&defaults, SIGCHLD);
  int rc = posix_spawnattr_setsigmask(&setup.attr, &empty);
  if (rc == 0) rc = posix_spawnattr_setsigdefault(&setup.attr, &defaults);
  // The mask and the default set take effect only with these flags.
  if (rc == 0) rc = posix_spawnattr_setflags(&setup.attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  if (rc == 0) rc = posix_spawn_file_actions_addopen(&setup.actions, 0, "/dev/null", O_RDONLY, 0);
  if (rc == 0) rc = posix_spawn_file_actions_addopen(&setup.actions, 1, "/dev/null", O_WRONLY, 0);
  if (rc != 0) {
    logError("spawn: cannot prepare to start '" + argv[0] + "': " + std::strerror(rc));
    return -1;
  }

  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  // The pointers borrow from argv, which outlives the spawn call; the list must end in a null
  // pointer.
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);

  pid_t pid = -1;
  rc = posix_spawnp(&pid, args[0], &setup.actions, &setup.attr, args.data(), environ);
  if (rc != 0) {
    // The posix_spawn functions return the error number, so rc is used here and not errno.
    logError("spawn: cannot start '" + argv[0] + "': " + std::strerror(rc));
    return -1;
  }
  reapInBackground(pid);
  return static_cast<int>(pid);
}

}  // namespace platform
