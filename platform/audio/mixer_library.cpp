#include "platform/audio/mixer_library.h"

#include <dlfcn.h>

#include <mutex>

namespace platform {
namespace {

constexpr const char* kLibraryFile = "libSDL2_mixer-2.0.so.0";

struct State {
  std::mutex mutex;
  std::string file = kLibraryFile;
  bool tried = false;
  bool loaded = false;     // the last try found everything
  bool haveTable = false;  // some try did: the table is filled, and not written again (others may read it)
  std::string error;
  MixerLibrary table{};
};

// Never destroyed: a thread closing the device may still call the mixer while the program exits.
State& state() {
  static State* s = new State;
  return *s;
}

template <class F>
bool resolve(void* handle, const char* name, F& slot, std::string& error) {
  void* symbol = dlsym(handle, name);
  if (!symbol) {
    if (error.empty()) error = std::string("no ") + name + " in the sound mixer library";
    return false;
  }
  slot = reinterpret_cast<F>(symbol);
  return true;
}

// The handle is never closed: the device's own thread may still be mixing while the program shuts down.
bool load(const std::string& file, MixerLibrary& t, std::string& error) {
  void* handle = dlopen(file.c_str(), RTLD_LAZY | RTLD_LOCAL);
  if (!handle) {
    const char* why = dlerror();
    error = why ? why : ("cannot load " + file);
    return false;
  }
  bool ok = true;
  ok &= resolve(handle, "Mix_OpenAudio", t.OpenAudio, error);
  ok &= resolve(handle, "Mix_CloseAudio", t.CloseAudio, error);
  ok &= resolve(handle, "Mix_AllocateChannels", t.AllocateChannels, error);
  ok &= resolve(handle, "Mix_LoadWAV_RW", t.LoadWAV_RW, error);
  ok &= resolve(handle, "Mix_FreeChunk", t.FreeChunk, error);
  ok &= resolve(handle, "Mix_LoadMUS", t.LoadMUS, error);
  ok &= resolve(handle, "Mix_FreeMusic", t.FreeMusic, error);
  ok &= resolve(handle, "Mix_PlayChannel", t.PlayChannel, error);
  ok &= resolve(handle, "Mix_PlayMusic", t.PlayMusic, error);
  ok &= resolve(handle, "Mix_Volume", t.Volume, error);
  ok &= resolve(handle, "Mix_VolumeMusic", t.VolumeMusic, error);
  ok &= resolve(handle, "Mix_HaltChannel", t.HaltChannel, error);
  ok &= resolve(handle, "Mix_HaltMusic", t.HaltMusic, error);
  ok &= resolve(handle, "Mix_Pause", t.Pause, error);
  ok &= resolve(handle, "Mix_Resume", t.Resume, error);
  ok &= resolve(handle, "Mix_PauseMusic", t.PauseMusic, error);
  ok &= resolve(handle, "Mix_ResumeMusic", t.ResumeMusic, error);
  ok &= resolve(handle, "Mix_Playing", t.Playing, error);
  ok &= resolve(handle, "Mix_PlayingMusic", t.PlayingMusic, error);
  return ok;
}

}  // namespace

const MixerLibrary* loadMixerLibrary(std::string& error) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  if (!s.tried) {
    s.tried = true;
    s.error.clear();
    MixerLibrary table{};
    s.loaded = load(s.file, table, s.error);
    if (s.loaded && !s.haveTable) s.table = table;
    s.haveTable = s.haveTable || s.loaded;
  }
  error = s.error;
  return s.loaded ? &s.table : nullptr;
}

void setMixerLibraryFileForTesting(const std::string& file) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  s.file = file.empty() ? kLibraryFile : file;
  s.tried = false;
}

}  // namespace platform
