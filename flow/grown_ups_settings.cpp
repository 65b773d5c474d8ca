/*
 * Reads each switch from the store, falling back to its default when the key has not been written,
 * and passes music and sounds, but not the camera, to the audio service.
 */
#include "flow/grown_ups_settings.h"

#include "platform/audio/audio.h"
#include "platform/settings/settings_store.h"

namespace grownups {

bool musicOn(const platform::SettingsStore& settings) { return settings.getInt(kMusicOn, 1) != 0; }
bool soundsOn(const platform::SettingsStore& settings) { return settings.getInt(kSoundsOn, 1) != 0; }
bool cameraOn(const platform::SettingsStore& settings) { return settings.getInt(kCameraOn, 0) != 0; }

void applySoundSwitches(const platform::SettingsStore& settings, platform::Audio& audio) {
  audio.setMusicOn(musicOn(settings));
  audio.setSoundsOn(soundsOn(settings));
}

}  // namespace grownups
