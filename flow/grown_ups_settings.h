// The grown-ups' switches, kept in the settings store: music, sounds and the camera background. 1 is on,
// 0 off; music and sounds start on, the camera off. They act at once and in every later scene and run.
#pragma once

namespace platform {
class Audio;
class SettingsStore;
}  // namespace platform

namespace grownups {

inline constexpr const char* kMusicOn = "Music_On";
inline constexpr const char* kSoundsOn = "Sounds_On";
inline constexpr const char* kCameraOn = "Camera_On";

bool musicOn(const platform::SettingsStore& settings);
bool soundsOn(const platform::SettingsStore& settings);
bool cameraOn(const platform::SettingsStore& settings);

// Hand the music and sounds switches to the sound service (at start-up, before the first scene's music
// could start, and whenever a switch is flipped).
void applySoundSwitches(const platform::SettingsStore& settings, platform::Audio& audio);

}  // namespace grownups
