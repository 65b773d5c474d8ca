// The program's command line.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
  std::string scene = "mainScene";
  bool headless = false;
  std::optional<std::string> script;  // a file, or "-" for standard input
  std::optional<std::string> settingsPath;
  std::optional<int> fps;     // headless: steps per game second; windowed: the frame budget when vsync is missing
  std::optional<int> frames;  // quit after this many presented frames
  std::optional<std::string> screenshot;
  std::optional<std::string> contentDir;
  bool help = false;
};

struct CommandLine {
  std::optional<Options> options;  // empty when the arguments are wrong
  std::string error;               // why
};

CommandLine parseCommandLine(const std::vector<std::string>& args);  // without the program name
std::string usageText();

}  // namespace app
