// nailsalon: the game, in a window or headless, optionally driven by an automation script.
#include <cstdio>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/run_app.h"

int main(int argc, char* argv[]) {
  std::vector<std::string> args(argv + 1, argv + argc);
  const app::CommandLine cl = app::parseCommandLine(args);
  if (!cl.options) {
    std::fprintf(stderr, "nailsalon: %s\n%s", cl.error.c_str(), app::usageText().c_str());
    return 2;
  }
  if (cl.options->help) {
    std::fputs(app::usageText().c_str(), stdout);
    return 0;
  }
  return app::runApp(*cl.options);
}
