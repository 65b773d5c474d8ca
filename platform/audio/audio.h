// The sound device: opened unless the world is silent (headless runs and tests never open one). It opens on
// a thread of its own (a missing device takes a tenth of a second to give up), so nothing waits for it:
// sounds asked for meanwhile start once it is open, and letting go of the device does not wait for it
// either.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/content/assets.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace platform {

struct MixerLibrary;
struct DeviceOpening;  // what the opening thread shares with its Audio; either may be gone first

// One playing of a sound: the mixer channel (or the music stream) and which playing on it this was (channels
// are reused).
struct Voice {
  int channel = -1;
  uint64_t serial = 0;
  bool valid() const { return channel >= 0; }
};

class Audio {
 public:
  // When the opening thread may start SDL's audio: at once, or once allowSdlStart() is called. SDL starts
  // its parts one thread at a time, so the program starts its video first; the mixer library loads meanwhile.
  enum class SdlStart { atOnce, whenAllowed };

  // Starts opening the device unless `silent`; a device that cannot open gives one warning and silence.
  explicit Audio(bool silent, SdlStart start = SdlStart::atOnce);
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  // Let the opening thread start SDL's audio. Call on the thread that starts SDL's other parts, after them.
  void allowSdlStart();

  // Silent from the start, or because the device failed to open (waits for the device to be tried, unless
  // SDL's audio may not start yet).
  bool silent() {
    adoptDevice(true);
    return silent_;
  }
  // Play a sound on a free channel at volume 0..1, for ever with loop. An invalid voice when silent,
  // when the sound is missing or cannot load (one error line per file), or when every channel is busy.
  // A long compressed clip played in a loop (background music) is streamed on the mixer's one music stream
  // while that is free, rather than decoded whole before it starts.
  // `music`: the background music, which the music switch governs; everything else is a sound.
  Voice play(const SoundRef& sound, bool loop, float volume, bool isMusic = false);
  // Stop the voice if it is still the one on its channel.
  void stop(const Voice& voice);
  bool isPlaying(const Voice& voice) const;

  // Pause every sound and the music (a full-screen ad is open), or resume them. While paused, a looping
  // sound starts paused and a one-shot sound is not played: a tap's click heard after the ad would be wrong.
  void setPaused(bool on);
  bool paused() const { return paused_; }
  // The grown-ups' switches. Off stops what plays on that side at once, and from then on it plays nothing
  // (sounds still load, so a missing file is reported as ever).
  void setMusicOn(bool on);
  void setSoundsOn(bool on);
  bool musicOn() const { return musicOn_; }
  bool soundsOn() const { return soundsOn_; }

  // Stop every sound and let go of the device. SDL lets the device's buffers drain before it closes (a few
  // buffer lengths), so the closing goes on on another thread while the program shuts the rest down; a
  // device still being opened is not waited for: its thread closes it once it is open. Afterwards this
  // Audio plays nothing. The destructor does this too.
  void close();
  // Wait until every device let go of by close() has closed. Call before SDL_Quit; opening a device waits too.
  static void finishClosing();
  // Whether a device is still being opened (let go of or not): SDL's driver may take long to give up, and
  // nothing may stop SDL or one of its parts beside it.
  static bool stillOpening();

  // Whether a looping clip in this file is streamed rather than decoded whole: a compressed format (anything
  // but WAV) of at least kStreamBytes.
  static bool streamsWhenLooped(const std::string& file);
  static constexpr uintmax_t kStreamBytes = 32 * 1024;

 private:
  // Take over the device once the opening thread is done (with `wait`, wait for it), start what was asked for
  // meanwhile; true when the device is no longer being opened.
  bool adoptDevice(bool wait);
  Voice start(const SoundRef& sound, bool loop, float volume, bool isMusic);
  // A voice asked for while the device was opening, as it was started since (or as it was given out).
  Voice resolve(const Voice& voice) const;
  Mix_Chunk* chunk(const std::string& file);
  Mix_Music* music(const std::string& file);
  Voice playMusic(Mix_Music* stream, float volume);
  int musicSlot() const { return static_cast<int>(channelSerial_.size()) - 1; }

  struct Waiting {
    SoundRef sound;
    bool loop;
    float volume;
    bool isMusic;
    uint64_t serial;
  };
  static constexpr int kWaitingChannel = 1 << 20;  // the channel of voices given out while the device opens

  bool silent_;
  bool sdlMayStart_ = false;
  std::shared_ptr<DeviceOpening> opening_;
  std::thread opener_;
  const MixerLibrary* mix_ = nullptr;  // set once the device is open; every mixer call goes through it
  std::vector<Waiting> waiting_;
  std::map<uint64_t, Voice> startedLate_;  // serial given out while opening -> the voice started
  bool open_ = false;
  bool warnedBusy_ = false;
  bool paused_ = false;
  bool musicOn_ = true;
  bool soundsOn_ = true;
  std::vector<bool> channelIsMusic_;          // what each channel last started was music
  std::map<std::string, Mix_Chunk*> chunks_;  // by file; nullptr for a file that did not load
  std::map<std::string, Mix_Music*> musics_;  // by file; nullptr for a file that did not open as a stream
  std::vector<uint64_t> channelSerial_;       // what each channel last started; the last entry: the music
  uint64_t nextSerial_ = 1;
};

}  // namespace platform
