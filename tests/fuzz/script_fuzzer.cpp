// The automation script parser on arbitrary text, line by line as the program reads it. Besides crashes,
// it stops on a parsed line that breaks the parser's promises: a line is a command or a reason, and a
// command's numbers are within the limits the runner relies on.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/script.h"

namespace {

using Kind = app::ScriptCommand::Kind;

bool hasToken(std::string_view line) {
  for (char c : line) {
    if (c == '#') return false;
    if (c != ' ' && c != '\t' && c != '\r' && c != '\v' && c != '\f') return true;
  }
  return false;
}

void check(bool ok) {
  if (!ok) std::abort();
}

void checkLine(std::string_view text, int number) {
  const auto line = app::parseScriptLine(text, number);
  // Blank and comment lines alone are skipped; a quote before '#' is a line to report.
  if (!line) {
    check(!hasToken(text));
    return;
  }
  check(line->number == number);
  check(line->command.has_value() == line->error.empty());
  if (!line->command) return;
  const app::ScriptCommand& c = *line->command;
  switch (c.kind) {
    case Kind::Wait:
    case Kind::Step:
      check(std::isfinite(c.seconds) && c.seconds >= 0 && c.seconds <= app::kMaxScriptSeconds);
      break;
    case Kind::Frames:
      check(c.frames >= 0 && c.frames <= app::kMaxScriptFrames);
      break;
    case Kind::Down:
    case Kind::Move:
      check(std::isfinite(c.x) && std::isfinite(c.y) && std::fabs(c.x) <= 1e6f && std::fabs(c.y) <= 1e6f);
      break;
    case Kind::Tap:
    case Kind::Load:
    case Kind::Print:
    case Kind::Count:
    case Kind::Find:
    case Kind::Screenshot:
    case Kind::Setting:
      check(!c.name.empty());
      break;
    case Kind::Call:
      check(!c.name.empty() && !c.op.empty() && !(c.intArg && c.textArg));
      break;
    case Kind::Ads:
      if (c.adsAction == app::ScriptCommand::AdsAction::Latency)
        check(c.network && std::isfinite(c.seconds) && c.seconds >= 0 && c.seconds <= app::kMaxScriptSeconds);
      break;
    case Kind::Up:
    case Kind::State:
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  int number = 0;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    checkLine(text.substr(start, end - start), ++number);
    start = end + 1;
  }
  return 0;
}
