/*
 * Plays a clip and overlapping one-shot sounds for a game object through the shared Audio, keeping
 * their voices so they can be stopped later. A music source also follows the music switch: update,
 * which must run regularly, notices the switch turning and drops or restarts the clip.
 */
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

void AudioSource::update() {
  if (!music) return;
  Audio& audio = services().audio();
  if (audio.musicOn() && musicWaiting_) {
    musicWaiting_ = false;
    play();
  } else if (!audio.musicOn() && (voice_.valid() || playedMusic_)) {
    // Switched off while playing: stopped (the mixer did that), and back when it is switched on, if it loops.
    audio.stop(voice_);
    voice_ = {};
    playedMusic_ = false;
    // Only a loop comes back; a clip that plays once is not replayed from its start.
    musicWaiting_ = loop;
  }
}

void AudioSource::describeState(nlohmann::ordered_json& out) const {
  out["plays"] = plays_;
  out["audiblePlays"] = audible_;
}

void AudioSource::play() {
  Audio& audio = services().audio();
  if (music && !audio.musicOn()) {
    // Remembered even without loop, as it has not been heard yet.
    musicWaiting_ = true;
    return;
  }
  // Counts requests, even those that end without a sound.
  ++plays_;
  if (music ? audio.musicOn() : audio.soundsOn()) ++audible_;
  playedMusic_ = music;
  // A restart replaces the clip's voice instead of overlapping it.
  audio.stop(voice_);
  voice_ = {};
  if (!clip) {
    if (!reportedNoClip_) logError("the AudioSource on \"" + gameObject().name() + "\" has no clip to play");
    reportedNoClip_ = true;
    return;
  }
  voice_ = audio.play(clip, loop, volume, music);
}

void AudioSource::playOneShot(const SoundRef& sound) {
  Audio& audio = services().audio();
  if (music && !audio.musicOn()) return;
  ++plays_;
  if (music ? audio.musicOn() : audio.soundsOn()) ++audible_;
  if (!sound) return;
  // Forget finished voices, or the list would grow with each shot.
  std::erase_if(oneShots_, [&](const Voice& v) { return !audio.isPlaying(v); });
  if (Voice v = audio.play(sound, false, volume, music); v.valid()) oneShots_.push_back(v);
}

void AudioSource::stop() {
  // Otherwise update would start the music again later.
  musicWaiting_ = false;
  playedMusic_ = false;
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
