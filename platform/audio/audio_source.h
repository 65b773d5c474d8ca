// A sound player on a scene object: a clip from content, played on demand or when the object awakes.
#pragma once

#include <vector>

#include "platform/audio/audio.h"
#include "platform/content/assets.h"
#include "platform/scene/component.h"

namespace platform {

class AudioSource : public Component {
 public:
  SoundRef clip;
  bool loop = false;
  bool playOnAwake = false;
  float volume = 1.0f;
  // The background music: the music switch governs it, not the sounds switch. While music is off it is
  // never started (a play asked for waits, uncounted, and starts when music comes back on).
  bool music = false;

  void awake() override;
  void update() override;
  void onDestroy() override;
  void describeState(nlohmann::ordered_json& out) const override;
  // Play the clip from its start (stopping what this source's clip was playing); for ever with loop.
  void play();
  // Play another sound once, over whatever plays already, at this source's volume.
  void playOneShot(const SoundRef& sound);
  // Stop every sound of this source.
  void stop();
  bool isPlaying() const;
  // Times played so far (also counted when silent).
  int plays() const { return plays_; }
  // Of those, the ones made while this source's side (music or sounds) was switched on.
  int audiblePlays() const { return audible_; }

  template <class B>
  static void describe(B& c) {
    c.field("clip", &AudioSource::clip).field("loop", &AudioSource::loop);
    c.field("playOnAwake", &AudioSource::playOnAwake).field("volume", &AudioSource::volume);
    c.field("music", &AudioSource::music);
    c.op("Play", &AudioSource::play).op("Stop", &AudioSource::stop);
  }

 private:
  int plays_ = 0;
  int audible_ = 0;
  bool musicWaiting_ = false;  // music asked to play while switched off
  bool playedMusic_ = false;   // music started and not stopped since (the voice is invalid when silent)
  bool reportedNoClip_ = false;
  Voice voice_;
  std::vector<Voice> oneShots_;
};

}  // namespace platform
