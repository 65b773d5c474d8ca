#include "platform/audio/audio_source.h"

#include <nlohmann/json.hpp>

#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace platform {

void AudioSource::awake() {
  if (playOnAwake && enabled()) play();
}

void AudioSource::onDestroy() { stop(); }

void AudioSource::describeState(nlohmann::ordered_json& out) const { out["plays"] = plays_; }

void AudioSource::play() {
  ++plays_;
  Audio& audio = services().audio();
  audio.stop(voice_);
  voice_ = {};
  if (!clip) {
    if (!reportedNoClip_) logError("the AudioSource on \"" + gameObject().name() + "\" has no clip to play");
    reportedNoClip_ = true;
    return;
  }
  voice_ = audio.play(clip, loop, volume);
}

void AudioSource::playOneShot(const SoundRef& sound) {
  ++plays_;
  if (!sound) return;
  Audio& audio = services().audio();
  std::erase_if(oneShots_, [&](const Voice& v) { return !audio.isPlaying(v); });
  if (Voice v = audio.play(sound, false, volume); v.valid()) oneShots_.push_back(v);
}

void AudioSource::stop() {
  Audio& audio = services().audio();
  audio.stop(voice_);
  voice_ = {};
  for (auto& v : oneShots_) audio.stop(v);
  oneShots_.clear();
}

bool AudioSource::isPlaying() const {
  const Audio& audio = services().audio();
  if (audio.isPlaying(voice_)) return true;
  for (auto& v : oneShots_)
    if (audio.isPlaying(v)) return true;
  return false;
}

}  // namespace platform
