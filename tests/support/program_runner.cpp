/*
 * Runs the program as a child process and gathers what it did. The script, stdout and stderr go
 * through files in a scratch folder, and the child's output is read once it has ended.
 * ProgramOutput then searches the lines, which are expected as a time, a kind and the rest, parted
 * by single spaces.
 */
#include "support/program_runner.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace testsupport {
namespace fs = std::filesystem;

std::vector<std::string> ProgramOutput::of(const std::string& kind) const {
  std::vector<std::string> out;
  for (auto& line : lines) {
    const auto space = line.find(' ');
    if (space == std::string::npos) continue;
    const auto rest = line.substr(space + 1);
    if (rest.rfind(kind + " ", 0) == 0)
      out.push_back(rest.substr(kind.size() + 1));
    else if (rest == kind)
      out.emplace_back();
  }
  return out;
}

double ProgramOutput::timeOf(const std::string& text) const {
  // atof reads the number at the start of the line and stops at the first character that does not
  // belong to it.
  for (auto& line : lines)
    if (line.find(text) != std::string::npos) return std::atof(line.c_str());
  return -1;
}

int ProgramOutput::countContaining(const std::string& text) const {
  int n = 0;
  for (auto& line : lines) n += line.find(text) != std::string::npos ? 1 : 0;
  return n;
}

ScratchDir::ScratchDir() {
  std::string pattern = (fs::temp_directory_path() / "nailsalon_test_XXXXXX").string();
  // mkdtemp fills in the X's in place. On failure the path stays empty, and the destructor then
  // removes nothing.
  if (mkdtemp(pattern.data())) path_ = pattern;
}

ScratchDir::~ScratchDir() {
  std::error_code ec;
  // The error_code form reports a failure without throwing, which a destructor must not do.
  if (!path_.empty()) fs::remove_all(path_, ec);
}

ProgramOutput runNailsalon(const std::vector<std::string>& args, const std::string& script,
                           const std::vector<std::string>& environment) {
  ScratchDir dir;
  const fs::path in = dir.path() / "script", out = dir.path() / "out", err = dir.path() / "err";
  // The temporary stream closes at the end of this statement, so the whole script is on disk
  // before the child opens it.
  std::ofstream(in, std::ios::binary) << script;

  std::vector<std::string> argv{NAILSALON_BINARY};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> cargv;
  // These pointers lead into the strings of `argv`, which must not change until the spawn is done.
  // The same holds for `env` and `cenv` below.
  for (auto& a : argv) cargv.push_back(a.data());
  cargv.push_back(nullptr);
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  // A given entry replaces an inherited one of the same name (the program would see the first).
  const auto put = [&env](const std::string& entry) {
    // The name keeps its "=", so "SDL_AUDIODRIVER=" cannot match a longer name that merely starts
    // alike.
    const std::string name = entry.substr(0, entry.find('=') + 1);
    auto same = std::find_if(env.begin(), env.end(), [&](const std::string& e) { return e.rfind(name, 0) == 0; });
    if (same != env.end())
      *same = entry;
    else
      env.push_back(entry);
  };
  // Put in first, so tests make no sound by default but a caller's entry can still choose another
  // driver.
  put("SDL_AUDIODRIVER=dummy");
  for (const std::string& entry : environment) put(entry);
  std::vector<char*> cenv;
  for (auto& e : env) cenv.push_back(e.data());
  cenv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Files rather than pipes: the child can write any amount without waiting for a reader, while
  // this process just waits for its end.
  posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ProgramOutput result;
  pid_t pid = -1;
  if (posix_spawn(&pid, cargv[0], &actions, nullptr, cargv.data(), cenv.data()) == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal gets 128 plus its number, as in a shell: signal 9 gives 137. If
    // the spawn fails, exitCode stays -1.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  posix_spawn_file_actions_destroy(&actions);
  std::ifstream outFile(out), errFile(err);
  // The output is copied into `result` here, before `dir` goes and takes the files with it.
  for (std::string line; std::getline(outFile, line);) result.lines.push_back(line);
  result.stderrText.assign(std::istreambuf_iterator<char>(errFile), {});
  return result;
}

}  // namespace testsupport
