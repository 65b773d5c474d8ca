#include "platform/audio/audio.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/audio/mixer_library.h"
#include "platform/log/log.h"

namespace platform {
namespace {

constexpr int kChannels = 16;
// Frames per mixing buffer: about 6 ms at 44.1 kHz, so a tap sounds at once, and closing the device (SDL waits
// out two buffers and the one under way) is over before the rest of the shut-down is.
constexpr int kBufferFrames = 256;

// Threads that go on after their Audio let go of the device: one closing an open device, and openings let go
// of before they were over (each closes what it opened). Joined by finishClosing(), or at exit at the latest.
struct LetGo {
  std::mutex mutex;
  std::thread closing;
  std::vector<std::thread> openings;
  LetGo() = default;
  LetGo(const LetGo&) = delete;
  LetGo& operator=(const LetGo&) = delete;
  ~LetGo() {
    for (std::thread& t : openings) t.join();
    if (closing.joinable()) closing.join();
  }
};

LetGo& letGo() {
  static LetGo threads;
  return threads;
}

std::atomic<int> openingThreads{0};  // not done yet, let go of or not

int mixVolume(float volume) {
  if (!(volume >= 0)) volume = 0;  // NaN too
  if (volume > 1) volume = 1;
  return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

}  // namespace

struct DeviceOpening {
  std::mutex mutex;
  std::condition_variable changed;
  bool sdlMayStart = false;
  bool abandoned = false;  // the Audio let go before the opening was over
  bool over = false;       // the results below are set
  // 0 open, 1 the audio system did not start, 2 the device did not open, 3 no mixer library.
  int failure = 0;
  std::string error;
  const MixerLibrary* mix = nullptr;
};

namespace {

void openDevice(DeviceOpening& o) {
  std::string error;
  const MixerLibrary* mix = loadMixerLibrary(error);
  int failure = 0;
  bool abandoned = false;
  if (!mix) {
    failure = 3;
  } else {
    std::unique_lock lock(o.mutex);
    o.changed.wait(lock, [&] { return o.sdlMayStart || o.abandoned; });
    abandoned = o.abandoned;
  }
  bool opened = false;
  if (mix && !abandoned) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      failure = 1;
      error = SDL_GetError();
    } else if (mix->OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, kBufferFrames) != 0) {
      failure = 2;
      error = SDL_GetError();
      // Where a missing device takes long: SDL's ALSA driver waits for its device-watching thread.
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
    } else {
      opened = true;
    }
  }
  {
    std::lock_guard lock(o.mutex);
    o.failure = failure;
    o.error = error;
    o.mix = mix;
    o.over = true;
    abandoned = o.abandoned;
  }
  // Nobody is left to play on it.
  if (abandoned && opened) {
    mix->CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  --openingThreads;
}

}  // namespace

bool Audio::streamsWhenLooped(const std::string& file) {
  std::string ext = std::filesystem::path(file).extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  if (ext == ".wav") return false;  // nothing to decode: loading it whole costs no more than streaming
  std::error_code ec;
  const uintmax_t bytes = std::filesystem::file_size(file, ec);
  return !ec && bytes >= kStreamBytes;
}

void Audio::finishClosing() {
  LetGo& threads = letGo();
  std::lock_guard lock(threads.mutex);
  for (std::thread& t : threads.openings) t.join();
  threads.openings.clear();
  if (!threads.closing.joinable()) return;
  threads.closing.join();
  // On this thread: SDL counts its parts' users without locks.
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Audio::stillOpening() { return openingThreads > 0; }

Audio::Audio(bool silent, SdlStart start) : silent_(silent) {
  if (silent_) return;
  finishClosing();  // a device still closing cannot be opened again
  opening_ = std::make_shared<DeviceOpening>();
  sdlMayStart_ = opening_->sdlMayStart = start == SdlStart::atOnce;
  ++openingThreads;
  opener_ = std::thread([opening = opening_] { openDevice(*opening); });
}

Audio::~Audio() { close(); }

void Audio::allowSdlStart() {
  if (!opening_ || sdlMayStart_) return;
  sdlMayStart_ = true;
  {
    std::lock_guard lock(opening_->mutex);
    opening_->sdlMayStart = true;
  }
  opening_->changed.notify_all();
}

bool Audio::adoptDevice(bool wait) {
  if (!opener_.joinable()) return true;
  if (!wait || !sdlMayStart_) {
    std::lock_guard lock(opening_->mutex);
    if (!opening_->over) return false;
  }
  opener_.join();
  const int failure = opening_->failure;
  const std::string& error = opening_->error;
  if (failure == 1) logWarning("no sound: the audio system did not start (" + error + ")");
  if (failure == 2) logWarning("no sound: the audio device did not open (" + error + ")");
  if (failure == 3) logWarning("no sound: the sound mixer library did not load (" + error + ")");
  if (failure != 0) {
    silent_ = true;
    waiting_.clear();
    return true;
  }
  mix_ = opening_->mix;
  open_ = true;
  const int channels = mix_->AllocateChannels(kChannels);
  // One entry per channel and one for the music stream.
  channelSerial_.assign(static_cast<size_t>(std::max(0, channels)) + 1, 0);
  channelIsMusic_.assign(channelSerial_.size(), false);
  if (!channelIsMusic_.empty()) channelIsMusic_.back() = true;
  std::vector<Waiting> waiting = std::move(waiting_);
  waiting_.clear();
  for (const Waiting& w : waiting)
    if (Voice v = start(w.sound, w.loop, w.volume, w.isMusic); v.valid()) startedLate_[w.serial] = v;
  return true;
}

Voice Audio::resolve(const Voice& voice) const {
  if (voice.channel != kWaitingChannel) return voice;
  auto it = startedLate_.find(voice.serial);
  return it != startedLate_.end() ? it->second : voice;
}

void Audio::close() {
  waiting_.clear();
  if (opener_.joinable()) {
    std::unique_lock lock(opening_->mutex);
    if (!opening_->over) {
      // The opening thread finishes on its own and closes what it opened.
      opening_->abandoned = true;
      lock.unlock();
      opening_->changed.notify_all();
      LetGo& threads = letGo();
      std::lock_guard threadsLock(threads.mutex);
      threads.openings.push_back(std::move(opener_));
      silent_ = true;
      return;
    }
  }
  adoptDevice(true);
  waiting_.clear();
  if (!open_) return;
  open_ = false;
  // Channels and the stream must let go of the sounds before they are freed.
  mix_->HaltChannel(-1);
  mix_->HaltMusic();
  for (auto& [file, c] : chunks_)
    if (c) mix_->FreeChunk(c);
  chunks_.clear();
  for (auto& [file, m] : musics_)
    if (m) mix_->FreeMusic(m);
  musics_.clear();
  finishClosing();
  LetGo& threads = letGo();
  std::lock_guard lock(threads.mutex);
  threads.closing = std::thread([mix = mix_] { mix->CloseAudio(); });
}

Mix_Chunk* Audio::chunk(const std::string& file) {
  auto it = chunks_.find(file);
  if (it != chunks_.end()) return it->second;
  // The file is closed here rather than by the mixer, which leaks it when the format is not recognised.
  Mix_Chunk* loaded = nullptr;
  if (SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb")) {
    loaded = mix_->LoadWAV_RW(rw, 0);
    if (!loaded) logError("cannot load sound \"" + file + "\": " + SDL_GetError());
    SDL_RWclose(rw);
  } else {
    logError("cannot open sound \"" + file + "\": " + SDL_GetError());
  }
  chunks_[file] = loaded;  // a failed file is not tried (or reported) again
  return loaded;
}

Mix_Music* Audio::music(const std::string& file) {
  auto it = musics_.find(file);
  if (it != musics_.end()) return it->second;
  // A file that does not open as a stream is played the ordinary way, which reports what is wrong with it.
  Mix_Music* opened = mix_->LoadMUS(file.c_str());
  musics_[file] = opened;
  return opened;
}

Voice Audio::playMusic(Mix_Music* stream, float volume) {
  if (mix_->PlayMusic(stream, -1) != 0) return {};
  mix_->VolumeMusic(mixVolume(volume));
  if (paused_) mix_->PauseMusic();
  const Voice voice{musicSlot(), nextSerial_++};
  channelSerial_[static_cast<size_t>(voice.channel)] = voice.serial;
  return voice;
}

Voice Audio::play(const SoundRef& sound, bool loop, float volume, bool isMusic) {
  if (silent_ || !sound || (paused_ && !loop)) return {};
  if (isMusic ? !musicOn_ : !soundsOn_) {
    // Loaded all the same, so what is logged does not depend on the switches (once the device is open).
    if (adoptDevice(false) && open_) chunk(sound->file);
    return {};
  }
  if (!adoptDevice(false)) {
    const Voice voice{kWaitingChannel, nextSerial_++};
    waiting_.push_back({sound, loop, volume, isMusic, voice.serial});
    return voice;
  }
  return start(sound, loop, volume, isMusic);
}

Voice Audio::start(const SoundRef& sound, bool loop, float volume, bool isMusic) {
  if (silent_ || !open_ || !sound) return {};
  // The one stream, unless a loop started earlier still has it.
  if (loop && mix_->PlayingMusic() == 0 && streamsWhenLooped(sound->file))
    if (Mix_Music* stream = music(sound->file))
      if (Voice voice = playMusic(stream, volume); voice.valid()) return voice;
  Mix_Chunk* c = chunk(sound->file);
  if (!c) return {};
  const int channel = mix_->PlayChannel(-1, c, loop ? -1 : 0);
  if (channel < 0 || channel >= musicSlot()) {
    if (channel >= 0) mix_->HaltChannel(channel);
    if (!warnedBusy_) logWarning("every sound channel is busy; \"" + sound->name + "\" is not played");
    warnedBusy_ = true;
    return {};
  }
  mix_->Volume(channel, mixVolume(volume));
  if (paused_) mix_->Pause(channel);
  const Voice voice{channel, nextSerial_++};
  channelSerial_[static_cast<size_t>(channel)] = voice.serial;
  channelIsMusic_[static_cast<size_t>(channel)] = isMusic;
  return voice;
}

void Audio::setMusicOn(bool on) {
  musicOn_ = on;
  if (!on) std::erase_if(waiting_, [](const Waiting& w) { return w.isMusic; });
  if (on || !open_) return;
  for (size_t i = 0; i + 1 < channelIsMusic_.size(); ++i)
    if (channelIsMusic_[i]) mix_->HaltChannel(int(i));
  mix_->HaltMusic();
}

void Audio::setSoundsOn(bool on) {
  soundsOn_ = on;
  if (!on) std::erase_if(waiting_, [](const Waiting& w) { return !w.isMusic; });
  if (on || !open_) return;
  for (size_t i = 0; i + 1 < channelIsMusic_.size(); ++i)
    if (!channelIsMusic_[i]) mix_->HaltChannel(int(i));
}

void Audio::setPaused(bool on) {
  // Called every frame: where sounds asked for while the device opened get started.
  adoptDevice(false);
  if (on == paused_) return;
  paused_ = on;
  if (!open_) return;
  if (on) {
    mix_->Pause(-1);
    mix_->PauseMusic();
  } else {
    mix_->Resume(-1);
    mix_->ResumeMusic();
  }
}

void Audio::stop(const Voice& asked) {
  if (asked.channel == kWaitingChannel)
    std::erase_if(waiting_, [&](const Waiting& w) { return w.serial == asked.serial; });
  const Voice voice = resolve(asked);
  if (!isPlaying(voice)) return;
  if (voice.channel == musicSlot())
    mix_->HaltMusic();
  else
    mix_->HaltChannel(voice.channel);
}

bool Audio::isPlaying(const Voice& asked) const {
  if (asked.channel == kWaitingChannel &&
      std::any_of(waiting_.begin(), waiting_.end(), [&](const Waiting& w) { return w.serial == asked.serial; }))
    return true;
  const Voice voice = resolve(asked);
  if (!open_ || voice.channel < 0 || static_cast<size_t>(voice.channel) >= channelSerial_.size()) return false;
  if (channelSerial_[static_cast<size_t>(voice.channel)] != voice.serial) return false;
  return voice.channel == musicSlot() ? mix_->PlayingMusic() != 0 : mix_->Playing(voice.channel) != 0;
}

}  // namespace platform
