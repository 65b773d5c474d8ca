// The sound mixer library, loaded when the sound device is first opened rather than linked: it brings some
// seventy shared libraries (synthesisers, sound servers, codecs) that the first frame would otherwise wait
// for. Everything that calls the mixer goes through this table.
#pragma once

#include <SDL_mixer.h>

#include <string>

namespace platform {

struct MixerLibrary {
  int(SDLCALL* OpenAudio)(int frequency, Uint16 format, int channels, int chunksize);
  void(SDLCALL* CloseAudio)();
  int(SDLCALL* AllocateChannels)(int numchans);
  Mix_Chunk*(SDLCALL* LoadWAV_RW)(SDL_RWops* src, int freesrc);
  void(SDLCALL* FreeChunk)(Mix_Chunk* chunk);
  Mix_Music*(SDLCALL* LoadMUS)(const char* file);
  void(SDLCALL* FreeMusic)(Mix_Music* music);
  int(SDLCALL* PlayChannel)(int channel, Mix_Chunk* chunk, int loops);
  int(SDLCALL* PlayMusic)(Mix_Music* music, int loops);
  int(SDLCALL* Volume)(int channel, int volume);
  int(SDLCALL* VolumeMusic)(int volume);
  int(SDLCALL* HaltChannel)(int channel);
  int(SDLCALL* HaltMusic)();
  void(SDLCALL* Pause)(int channel);
  void(SDLCALL* Resume)(int channel);
  void(SDLCALL* PauseMusic)();
  void(SDLCALL* ResumeMusic)();
  int(SDLCALL* Playing)(int channel);
  int(SDLCALL* PlayingMusic)();
};

// Loads the library and looks up every function (once; any thread). nullptr, with what is missing in `error`,
// when the library or one of its functions is not there: the caller stays silent.
const MixerLibrary* loadMixerLibrary(std::string& error);

// For tests: load from this file name instead ("" for the usual one); the next load tries it afresh.
void setMixerLibraryFileForTesting(const std::string& file);

}  // namespace platform
