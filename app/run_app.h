// The program from parsed options to its exit code: start-up, the frames, the script, shut-down.
#pragma once

#include "app/command_line.h"

namespace app {

// 0 when the run ended normally; 1 when the window could not open; 2 when the script cannot be read or the
// first scene cannot be loaded.
int runApp(const Options& options);

}  // namespace app
