#include "platform/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "platform/log/log.h"

namespace platform {
namespace {

constexpr int kChannels = 16;

}  // namespace

Audio::Audio(bool silent) : silent_(silent) {
  if (silent_) return;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    logWarning(std::string("no sound: the audio system did not start (") + SDL_GetError() + ")");
    silent_ = true;
    return;
  }
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    logWarning(std::string("no sound: the audio device did not open (") + Mix_GetError() + ")");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    silent_ = true;
    return;
  }
  open_ = true;
  const int channels = Mix_AllocateChannels(kChannels);
  channelSerial_.assign(static_cast<size_t>(std::max(0, channels)), 0);
}

Audio::~Audio() {
  if (!open_) return;
  // Channels must let go of the chunks before they are freed.
  Mix_HaltChannel(-1);
  for (auto& [file, c] : chunks_)
    if (c) Mix_FreeChunk(c);
  chunks_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* Audio::chunk(const std::string& file) {
  auto it = chunks_.find(file);
  if (it != chunks_.end()) return it->second;
  // The file is closed here rather than by the mixer, which leaks it when the format is not recognised.
  Mix_Chunk* loaded = nullptr;
  if (SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb")) {
    loaded = Mix_LoadWAV_RW(rw, 0);
    if (!loaded) logError("cannot load sound \"" + file + "\": " + Mix_GetError());
    SDL_RWclose(rw);
  } else {
    logError("cannot open sound \"" + file + "\": " + SDL_GetError());
  }
  chunks_[file] = loaded;  // a failed file is not tried (or reported) again
  return loaded;
}

Voice Audio::play(const SoundRef& sound, bool loop, float volume) {
  if (silent_ || !open_ || !sound) return {};
  Mix_Chunk* c = chunk(sound->file);
  if (!c) return {};
  const int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
  if (channel < 0 || static_cast<size_t>(channel) >= channelSerial_.size()) {
    if (channel >= 0) Mix_HaltChannel(channel);
    if (!warnedBusy_) logWarning("every sound channel is busy; \"" + sound->name + "\" is not played");
    warnedBusy_ = true;
    return {};
  }
  if (!(volume >= 0)) volume = 0;  // NaN too
  if (volume > 1) volume = 1;
  Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
  const Voice voice{channel, nextSerial_++};
  channelSerial_[static_cast<size_t>(channel)] = voice.serial;
  return voice;
}

void Audio::stop(const Voice& voice) {
  if (isPlaying(voice)) Mix_HaltChannel(voice.channel);
}

bool Audio::isPlaying(const Voice& voice) const {
  if (!open_ || voice.channel < 0 || static_cast<size_t>(voice.channel) >= channelSerial_.size()) return false;
  return channelSerial_[static_cast<size_t>(voice.channel)] == voice.serial && Mix_Playing(voice.channel) != 0;
}

}  // namespace platform
