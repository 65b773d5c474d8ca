// Starts a helper program without a shell and without waiting for it.
#pragma once

#include <string>
#include <vector>

namespace platform {

// Runs argv[0] (looked up on PATH) with the given arguments, stdin and stdout on /dev/null so it
// cannot touch the game's own streams. Returns its process id, or -1 (logged) if it could not be
// started. The finished process is reaped in the background; the caller never waits.
int spawnDetached(const std::vector<std::string>& argv);

}  // namespace platform
