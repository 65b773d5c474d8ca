// The automation script: one command a line, each checked as it is read (script_source.h reads them).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads/test_ad_networks.h"

namespace app {

struct ScriptCommand {
  enum class Kind {
    Wait,
    Frames,
    Step,
    Down,
    Move,
    Up,
    Tap,
    Call,
    Load,
    Setting,
    Print,
    State,
    Count,
    Find,
    Screenshot,
    Ads
  };
  // ads: which switch of the test ad networks.
  enum class AdsAction { Fill, Latency, ShowFail, Online, AutoClose, Close };
  Kind kind = Kind::State;
  double seconds = 0;  // wait, step, ads latency
  int frames = 0;      // frames
  float x = 0, y = 0;  // down, move: a world point
  std::string name;    // tap, call (target), load, setting (key), print, count (tag), find, screenshot (file)
  std::string op;      // call
  // call: the argument, if any (integer or text); setting: the value to set, if any.
  std::optional<int> intArg;
  std::optional<std::string> textArg;
  AdsAction adsAction = AdsAction::Close;
  std::optional<platform::AdNetworkId> network;  // ads fill, latency, showfail
  bool on = false;                               // ads: on or off
};

// One line that holds a command or a mistake; blank and comment-only lines are left out.
struct ScriptLine {
  int number = 0;  // 1-based
  std::optional<ScriptCommand> command;
  std::string error;  // why the line is not a command (when command is empty)
};

// Longest wait, step or frame count a script may ask for, so a typo cannot hang a run for days.
inline constexpr double kMaxScriptSeconds = 3600;
inline constexpr int kMaxScriptFrames = 1000000;

// One line: nothing for a blank or comment line, else a command or an error.
std::optional<ScriptLine> parseScriptLine(std::string_view text, int number);
// Every line of a script held in memory.
std::vector<ScriptLine> parseScript(std::string_view text);

}  // namespace app
