// What the mixer itself says is playing, for tests of the sound device (the mixer library is loaded by the
// time a test's device reports it is not silent; -1 when it did not load).
#pragma once

#include <string>

#include "platform/audio/mixer_library.h"

namespace testsupport {

inline int mixerPlaying(int channel) {
  std::string error;
  const platform::MixerLibrary* mixer = platform::loadMixerLibrary(error);
  return mixer ? mixer->Playing(channel) : -1;
}

inline int mixerPlayingMusic() {
  std::string error;
  const platform::MixerLibrary* mixer = platform::loadMixerLibrary(error);
  return mixer ? mixer->PlayingMusic() : -1;
}

}  // namespace testsupport
