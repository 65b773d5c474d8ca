// Runs the real nailsalon program for end-to-end tests: a script on stdin, the output lines back.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

struct ProgramOutput {
  int exitCode = -1;
  std::vector<std::string> lines;  // stdout, one event a line
  std::string stderrText;
  // Lines whose kind (the word after the time) is `kind`, with the time and kind stripped.
  std::vector<std::string> of(const std::string& kind) const;
  // The game time of the first line containing `text`, or -1.
  double timeOf(const std::string& text) const;
  int countContaining(const std::string& text) const;
};

// A fresh temporary folder, removed with everything in it.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Run nailsalon with `args` (each one argument, no shell), `script` on stdin and extra environment entries
// (which replace inherited ones of the same name).
ProgramOutput runNailsalon(const std::vector<std::string>& args, const std::string& script,
                           const std::vector<std::string>& environment = {});

}  // namespace testsupport
