// A sound player on a scene object: a clip from content, played on demand or when the object awakes.
#pragma once

#include "platform/content/assets.h"
#include "platform/scene/component.h"

namespace platform {

class AudioSource : public Component {
 public:
  SoundRef clip;
  bool loop = false;
  bool playOnAwake = false;
  float volume = 1.0f;

  void awake() override;
  void onDestroy() override;
  void play();
  void playOneShot(const SoundRef& sound);
  void stop();
  bool isPlaying() const;
  // Times played so far (also counted when silent).
  int plays() const { return plays_; }

  template <class B>
  static void describe(B& c) {
    c.field("clip", &AudioSource::clip).field("loop", &AudioSource::loop);
    c.field("playOnAwake", &AudioSource::playOnAwake).field("volume", &AudioSource::volume);
    c.op("Play", &AudioSource::play).op("Stop", &AudioSource::stop);
  }

 private:
  int plays_ = 0;
  int channel_ = -1;
};

}  // namespace platform
