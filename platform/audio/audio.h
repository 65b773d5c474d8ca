// The sound device: opened unless the world is silent (headless runs and tests never open one).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/content/assets.h"

struct Mix_Chunk;

namespace platform {

// One playing of a sound: the mixer channel and which playing on it this was (channels are reused).
struct Voice {
  int channel = -1;
  uint64_t serial = 0;
  bool valid() const { return channel >= 0; }
};

class Audio {
 public:
  // Opens the device unless `silent`; a device that cannot open gives one warning and silence.
  explicit Audio(bool silent);
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  bool silent() const { return silent_; }
  // Play a sound on a free channel at volume 0..1, for ever with loop. An invalid voice when silent,
  // when the sound is missing or cannot load (one error line per file), or when every channel is busy.
  Voice play(const SoundRef& sound, bool loop, float volume);
  // Stop the voice if it is still the one on its channel.
  void stop(const Voice& voice);
  bool isPlaying(const Voice& voice) const;

 private:
  Mix_Chunk* chunk(const std::string& file);

  bool silent_;
  bool open_ = false;
  bool warnedBusy_ = false;
  std::map<std::string, Mix_Chunk*> chunks_;  // by file; nullptr for a file that did not load
  std::vector<uint64_t> channelSerial_;       // what each channel last started
  uint64_t nextSerial_ = 1;
};

}  // namespace platform
