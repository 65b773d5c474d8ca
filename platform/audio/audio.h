// The sound device: opened unless the world is silent (headless runs and tests never open one).
#pragma once

#include <map>
#include <string>

#include "platform/content/assets.h"

namespace platform {

class Audio {
 public:
  explicit Audio(bool silent);
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  bool silent() const { return silent_; }
  // Play a sound on a free channel; returns the channel or -1. Loops for ever with loop.
  int play(const SoundRef& sound, bool loop, float volume);
  void stop(int channel);
  bool isPlaying(int channel) const;

 private:
  bool silent_;
  bool open_ = false;
  std::map<std::string, void*> chunks_;  // Mix_Chunk* by file
};

}  // namespace platform
