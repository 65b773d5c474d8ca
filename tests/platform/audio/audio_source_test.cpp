// Sound sources: play counts, play on awake, silent engines, content fields, and on a real (dummy-driver)
// device restarting a clip, looping music on the stream and stopping when the object goes.
#include "platform/audio/audio_source.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/content/calls_by_name.h"
#include "platform/content/type_registry.h"
#include "platform/engine/engine.h"
#include "support/log_capture.h"
#include "support/mixer_probe.h"
#include "support/sound_folder.h"

namespace {

using platform::AudioSource;
using platform::Engine;
using platform::EngineOptions;
using platform::GameObject;
using platform::SoundAsset;
using platform::SoundRef;
using platform::World;

using testsupport::mixerPlaying;
using testsupport::mixerPlayingMusic;

// The asset holds just a name and a path, and building it does not touch the file, so tests can
// name files that do not exist.
SoundRef sound(const std::string& name, const std::string& file) {
  return std::make_shared<const SoundAsset>(SoundAsset{name, file});
}

TEST(AudioSilent, PlaysAreCountedAndNothingIsOpenedOrLoaded) {
  testsupport::LogCapture log;
  Engine engine{EngineOptions{}};
  // Default options give a silent engine; the tests that need a device must ask for one.
  ASSERT_TRUE(engine.audio().silent());
  GameObject& o = engine.world().createObject("speaker");
  auto& source = o.addComponent<AudioSource>();
  source.clip = sound("missing", "no/such/file.wav");
  source.play();
  source.play();
  source.playOneShot(sound("other", "no/such/other.wav"));
  // Two plays and one one-shot make 3: the count covers requests, whether or not a sound comes
  // out, while isPlaying stays false.
  EXPECT_EQ(source.plays(), 3);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(log.errors.empty());  // silent: files are never read
  nlohmann::ordered_json state;
  source.describeState(state);
  EXPECT_EQ(state["plays"], 3);
}

TEST(AudioSilent, PlayOnAwakePlaysWhenTheObjectFirstBecomesActive) {
  Engine engine{EngineOptions{}};
  GameObject& o = engine.world().createObject("music");
  // Going inactive first leaves time to set clip and playOnAwake before the source wakes. On an
  // active object both would come too late.
  o.setActive(false);
  auto& source = o.addComponent<AudioSource>();
  source.clip = sound("theme", "theme.ogg");
  source.playOnAwake = true;
  // A second source with the same clip but playOnAwake left at its default shows that the flag,
  // not the clip, starts the sound.
  auto& quiet = o.addComponent<AudioSource>();
  quiet.clip = source.clip;
  EXPECT_EQ(source.plays(), 0);
  o.setActive(true);
  EXPECT_EQ(source.plays(), 1);
  EXPECT_EQ(quiet.plays(), 0);
  o.setActive(false);
  o.setActive(true);
  // Waking happens once in a component's life, so a second activation does not play again.
  EXPECT_EQ(source.plays(), 1);
}

TEST(AudioSilent, PlayingWithoutAClipIsReportedOnceAndStillCounted) {
  testsupport::LogCapture log;
  Engine engine{EngineOptions{}};
  auto& source = engine.world().createObject("mute").addComponent<AudioSource>();
  source.play();
  source.play();
  EXPECT_EQ(source.plays(), 2);
  EXPECT_EQ(log.errorsMentioning({"mute", "no clip"}), 1u);
}

TEST(AudioSilent, ContentSetsEveryFieldAndPlayIsAnOperation) {
  platform::TypeRegistry::global().add<AudioSource>("AudioSource");
  const platform::ClassInfo* info = platform::TypeRegistry::global().byName("AudioSource");
  ASSERT_NE(info, nullptr);
  Engine engine{EngineOptions{}};
  // Content names a clip by its asset name, so the sound has to be in the assets, and ctx must
  // point at them, before the "clip" field is loaded.
  engine.assets().addSound({"chime", "chime.wav"});
  auto& source = engine.world().createObject("speaker").addComponent<AudioSource>();
  std::vector<std::string> errors;
  platform::FieldLoad ctx;
  ctx.assets = &engine.assets();
  ctx.errors = &errors;
  const nlohmann::json fields = {{"clip", "chime"}, {"loop", true}, {"playOnAwake", true}, {"volume", 0.25}};
  for (auto& [name, value] : fields.items()) {
    const platform::FieldInfo* f = info->field(name);
    ASSERT_NE(f, nullptr) << name;
    EXPECT_TRUE(f->load(source, value, ctx)) << name;
  }
  EXPECT_TRUE(errors.empty());
  ASSERT_TRUE(source.clip);
  EXPECT_EQ(source.clip->name, "chime");
  EXPECT_TRUE(source.loop);
  EXPECT_TRUE(source.playOnAwake);
  EXPECT_FLOAT_EQ(source.volume, 0.25f);
  EXPECT_TRUE(platform::sendMessage(source.gameObject(), "Play"));
  EXPECT_EQ(source.plays(), 1);
}

// The real mixer path, on SDL's dummy driver (no sound card needed).
class AudioSourceDevice : public ::testing::Test {
 protected:
  // The last argument 0 keeps a driver already chosen in the environment. This runs once before
  // the first test of the suite, so it is in place before an engine opens the device.
  static void SetUpTestSuite() { ::setenv("SDL_AUDIODRIVER", "dummy", 0); }
  static EngineOptions audible() {
    EngineOptions options;
    options.silent = false;
    return options;
  }
  testsupport::SoundFolder files;
};

TEST_F(AudioSourceDevice, ASourceRestartsItsClipAndStopsWhenItsObjectGoes) {
  Engine engine{audible()};
  World& w = engine.world();
  // silent() waits until the device has finished opening. Plays after it reach the mixer directly,
  // so the channel counts below hold without running a frame.
  ASSERT_FALSE(engine.audio().silent());
  GameObject& o = w.createObject("jukebox");
  auto& source = o.addComponent<AudioSource>();
  source.clip = sound("tone", files.path("tone.wav"));
  source.loop = true;
  source.play();
  source.play();  // restarts on its own voice rather than adding one
  EXPECT_EQ(source.plays(), 2);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_EQ(mixerPlaying(-1), 1);
  source.playOneShot(source.clip);
  // The one-shot takes a channel of its own beside the looping voice: 1 + 1 = 2. The source's own
  // voice is not restarted by it.
  EXPECT_EQ(mixerPlaying(-1), 2);
  w.destroyNow(o);
  // Destroying the object ends both the looping voice and the one-shot, though the latter is not
  // the source's main voice.
  EXPECT_EQ(mixerPlaying(-1), 0);
}

TEST_F(AudioSourceDevice, ASourceLoopingMusicCountsPlaysAndRestartsOnTheStream) {
  Engine engine{audible()};
  ASSERT_FALSE(engine.audio().silent());
  auto& source = engine.world().createObject("music").addComponent<AudioSource>();
  source.clip = sound("drone.ogg", std::string(NAILSALON_TEST_FIXTURES) + "/sounds/drone.ogg");
  // loop must be set before play: a long compressed file goes to the music stream only when it
  // loops, and otherwise takes a channel.
  source.loop = true;
  source.play();
  source.play();  // from the start again, still the one stream
  EXPECT_EQ(source.plays(), 2);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_EQ(mixerPlayingMusic(), 1);
  EXPECT_EQ(mixerPlaying(-1), 0);
  source.stop();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(mixerPlayingMusic(), 0);
}

// The grown-ups' switches on the real mixer: music off stops the music and never starts it (its plays stay
// uncounted until it comes back on); sounds off silences every other source, whose plays are still counted.
TEST_F(AudioSourceDevice, TheMusicAndSoundsSwitchesActAtOnceAndEachOnlyOnItsOwnSide) {
  Engine engine{audible()};
  World& w = engine.world();
  ASSERT_FALSE(engine.audio().silent());
  // Switched off before the source wakes, so its play on awake meets a closed switch.
  engine.audio().setMusicOn(false);
  GameObject& m = w.createObject("music");
  m.setActive(false);
  auto& music = m.addComponent<AudioSource>();
  music.clip = sound("drone.ogg", std::string(NAILSALON_TEST_FIXTURES) + "/sounds/drone.ogg");
  music.loop = true;
  // This flag puts the source under the music switch; the click below leaves it unset and follows
  // the sounds switch.
  music.music = true;
  music.playOnAwake = true;
  m.setActive(true);
  auto& click = w.createObject("click").addComponent<AudioSource>();
  click.clip = sound("tone", files.path("tone.wav"));
  engine.runFrame(1.0 / 60);
  EXPECT_EQ(music.plays(), 0) << "never started while music is off";
  EXPECT_EQ(mixerPlayingMusic(), 0);
  click.play();
  EXPECT_EQ(mixerPlaying(-1), 1) << "sounds are still on";

  engine.audio().setMusicOn(true);
  engine.runFrame(1.0 / 60);
  // The request made on waking was kept while music was off. It is counted now, when it really
  // starts, and not at the time it was made.
  EXPECT_EQ(music.plays(), 1) << "switched on: the music it was asked for starts";
  EXPECT_EQ(mixerPlayingMusic(), 1);

  engine.audio().setSoundsOn(false);
  // No frame runs between the switch and this check, so the cut happens inside setSoundsOn.
  EXPECT_EQ(mixerPlaying(-1), 0) << "the click is cut off at once";
  EXPECT_EQ(mixerPlayingMusic(), 1) << "the music plays on";
  click.play();
  click.playOneShot(click.clip);
  EXPECT_EQ(mixerPlaying(-1), 0);
  EXPECT_EQ(click.plays(), 3) << "the game does what it did: plays are counted";
  // One click was played with sounds on and two requests followed with sounds off: 3 plays, of
  // which 1 was audible.
  EXPECT_EQ(click.audiblePlays(), 1);

  engine.audio().setMusicOn(false);
  engine.runFrame(1.0 / 60);
  EXPECT_EQ(mixerPlayingMusic(), 0);
  engine.audio().setMusicOn(true);
  engine.runFrame(1.0 / 60);
  EXPECT_EQ(mixerPlayingMusic(), 1) << "looping music comes back";
  // Coming back after the switch is a fresh start of the clip, so it adds a second play.
  EXPECT_EQ(music.plays(), 2);
}

}  // namespace
