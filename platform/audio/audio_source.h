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

  void awake() override;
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

  template <class B>
  static void describe(B& c) {
    c.field("clip", &AudioSource::clip).field("loop", &AudioSource::loop);
    c.field("playOnAwake", &AudioSource::playOnAwake).field("volume", &AudioSource::volume);
    c.op("Play", &AudioSource::play).op("Stop", &AudioSource::stop);
  }

 private:
  int plays_ = 0;
  bool reportedNoClip_ = false;
  Voice voice_;
  std::vector<Voice> oneShots_;
};

}  // namespace platform
