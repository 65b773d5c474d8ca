// A content folder of empty scenes, for tests that load scenes only to see what a load does: "emptyScene",
// "otherScene" and one of each name the game loads (a scene that cannot be read is not loaded at all).
#pragma once

#include "platform/engine/engine.h"

namespace testsupport {

inline constexpr const char* kEmptyScenesFolder = NAILSALON_TEST_FIXTURES "/empty_scenes";

inline platform::EngineOptions emptyScenesOptions() {
  platform::EngineOptions options;
  options.contentDir = kEmptyScenesFolder;
  return options;
}

}  // namespace testsupport
