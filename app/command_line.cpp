/*
 * Turns the argument list into an Options value or an error message. parseCommandLine walks the
 * list once from left to right: switches stand alone, other options consume the next argument, and
 * the first mistake ends parsing. Nothing is opened or checked on disk here.
 */
#include "app/command_line.h"

#include <charconv>

#include "platform/content/content_path.h"

namespace app {
namespace {

std::optional<int> positiveInt(const std::string& s, int max) {
  int v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole text must be a number in range: "60" gives 60, "60x" stops before the end, "-5"
  // parses but is below 1, and an empty or overflowing text sets ec.
  if (ec != std::errc() || p != s.data() + s.size() || v < 1 || v > max) return std::nullopt;
  return v;
}

}  // namespace

std::string usageText() {
  return "usage: nailsalon [--scene NAME] [--headless] [--script FILE|-] [--settings PATH] [--fps N] [--frames N]\n"
         "                 [--screenshot FILE] [--content DIR]\n"
         "  --scene NAME       scene to open first (default mainScene)\n"
         "  --headless         no window or sound; fixed steps of 1/fps game seconds, as fast as possible\n"
         "  --script FILE|-    automation commands, one a line (- reads standard input)\n"
         "  --settings PATH    settings file (default: the user's preference folder)\n"
         "  --fps N            frames per game second (default 60)\n"
         "  --frames N         quit after N frames\n"
         "  --screenshot FILE  save a PNG of the last frame\n"
         "  --content DIR      content folder (scenes/, prefabs/, sprites/, sounds/)\n";
}

CommandLine parseCommandLine(const std::vector<std::string>& args) {
  Options o;
  auto bad = [](std::string why) { return CommandLine{std::nullopt, std::move(why)}; };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--headless") {
      o.headless = true;
      continue;
    }
    if (a == "--help" || a == "-h") {
      o.help = true;
      continue;
    }
    const bool takesValue = a == "--scene" || a == "--script" || a == "--settings" || a == "--fps" || a == "--frames" ||
                            a == "--screenshot" || a == "--content";
    // Tested before looking for a value, so a mistyped last argument is reported as unknown rather
    // than as lacking a value.
    if (!takesValue) return bad("unknown argument \"" + a + "\"");
    if (i + 1 >= args.size()) return bad(a + " needs a value");
    // Advancing i consumes the value, whatever it looks like: "--script --headless" names a script
    // called "--headless".
    const std::string& v = args[++i];
    if (v.empty()) return bad(a + " needs a non-empty value");
    if (a == "--scene") {
      if (!platform::isSceneName(v))
        return bad("--scene needs a scene name (letters, digits, _ and -), not \"" + v + "\"");
      o.scene = v;
    } else if (a == "--script") {
      o.script = v;
    } else if (a == "--settings") {
      o.settingsPath = v;
    } else if (a == "--fps") {
      o.fps = positiveInt(v, 1000);
      if (!o.fps) return bad("--fps needs a whole number from 1 to 1000, not \"" + v + "\"");
    } else if (a == "--frames") {
      o.frames = positiveInt(v, 100000000);
      if (!o.frames) return bad("--frames needs a whole number of at least 1, not \"" + v + "\"");
    } else if (a == "--screenshot") {
      o.screenshot = v;
    } else {
      // Only --content is left here. An option added to takesValue without its own branch would
      // end up as the content folder.
      o.contentDir = v;
    }
  }
  // A repeated option keeps its last value, and --help does not stop the checks on later
  // arguments.
  return {o, {}};
}

}  // namespace app
