// Sound: play counts, play on awake, silent worlds, a real (dummy-driver) device, failing files.
#include "platform/audio/audio_source.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/content/type_registry.h"
#include "platform/scene/world.h"
#include "support/log_capture.h"
#include "support/program_runner.h"

namespace {

namespace fs = std::filesystem;
using platform::AudioSource;
using platform::GameObject;
using platform::SoundAsset;
using platform::SoundRef;
using platform::World;
using platform::WorldOptions;

// Only the name and path are stored; the file is first opened when a real device has to play it.
SoundRef sound(const std::string& name, const std::string& file) {
  return std::make_shared<const SoundAsset>(SoundAsset{name, file});
}

// A temporary folder with a short mono 16-bit WAV tone in it.
class SoundFolder {
 public:
  // scratch_ and dir_ are already initialised when this body runs, so the folder can be written
  // to. Each stream closes at the end of its use, leaving complete files for the test.
  SoundFolder() {
    writeTone(dir_ / "tone.wav", 2.0);
    // Plain text without a RIFF header, so the file exists but cannot be decoded. That is a
    // different failure from a path with no file.
    std::ofstream(dir_ / "broken.wav") << "not a sound";
  }
  SoundFolder(const SoundFolder&) = delete;
  SoundFolder& operator=(const SoundFolder&) = delete;
  std::string path(const std::string& file) const { return (dir_ / file).string(); }

 private:
  // Writes the low bytes of v, lowest first, as WAV requires, whatever the byte order of the
  // machine. For example 22050 is 0x5622, and with 4 bytes it becomes 22 56 00 00.
  static void put(std::ofstream& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
  }
  static void writeTone(const fs::path& file, double seconds) {
    const uint32_t rate = 22050;
    // For 2.0 s this gives 44100 samples, or 88200 bytes of data at two bytes each.
    const auto samples = static_cast<uint32_t>(seconds * rate);
    // Binary mode keeps bytes that happen to equal a newline from being translated, which would
    // shift the samples.
    std::ofstream out(file, std::ios::binary);
    out << "RIFF";
    // The RIFF size counts what follows this field: 4 bytes for "WAVE", 24 for the format chunk
    // with its header, 8 for the data chunk's header, then the samples. With 88200 bytes of
    // samples it is 88236.
    put(out, 36 + samples * 2, 4);
    out << "WAVEfmt ";
    // Length of the format chunk's body, which is the six fields from here to the "data" mark: 2 +
    // 2 + 4 + 4 + 2 + 2 = 16.
    put(out, 16, 4);
    put(out, 1, 2);  // PCM
    put(out, 1, 2);  // mono
    put(out, rate, 4);
    // Bytes per second: one channel of two bytes per sample, so 44100. The next field is the size
    // of one sample frame, 2 bytes, and the last the bits per sample.
    put(out, rate * 2, 4);
    put(out, 2, 2);
    put(out, 16, 2);
    out << "data";
    put(out, samples * 2, 4);
    for (uint32_t i = 0; i < samples; ++i) {
      // A 440 Hz sine with a peak of 8000, well inside the 16-bit range, so the cast does not
      // overflow.
      const auto v = static_cast<int16_t>(8000 * std::sin(2 * 3.14159265 * 440 * i / rate));
      // Going through uint16_t keeps the two's complement pattern of negative samples: -2 becomes
      // 0xfffe and is written as fe ff.
      put(out, static_cast<uint16_t>(v), 2);
    }
  }
  testsupport::ScratchDir scratch_;
  // Must stay below scratch_, since members are initialised in the order they are declared and
  // this one asks scratch_ for its path.
  fs::path dir_ = scratch_.path();
};

TEST(AudioSilent, PlaysAreCountedAndNothingIsOpenedOrLoaded) {
  testsupport::LogCapture log;
  World w{WorldOptions{}};
  ASSERT_TRUE(w.audio().silent());
  GameObject& o = w.createObject("speaker");
  auto& source = o.addComponent<AudioSource>();
  // A path with no file behind it: an attempt to load it would put an error in the log, which is
  // checked below.
  source.clip = sound("missing", "no/such/file.wav");
  source.play();
  source.play();
  source.playOneShot(sound("other", "no/such/other.wav"));
  EXPECT_EQ(source.plays(), 3);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(log.errors.empty());  // silent: files are never read
  nlohmann::ordered_json state;
  source.describeState(state);
  EXPECT_EQ(state["plays"], 3);
}

TEST(AudioSilent, PlayOnAwakePlaysWhenTheObjectFirstBecomesActive) {
  World w{WorldOptions{}};
  GameObject& o = w.createObject("music");
  // Inactive while it is set up, so the source wakes with its clip and playOnAwake already in
  // place.
  o.setActive(false);
  auto& source = o.addComponent<AudioSource>();
  source.clip = sound("theme", "theme.ogg");
  source.playOnAwake = true;
  auto& quiet = o.addComponent<AudioSource>();
  quiet.clip = source.clip;
  EXPECT_EQ(source.plays(), 0);
  o.setActive(true);
  EXPECT_EQ(source.plays(), 1);
  EXPECT_EQ(quiet.plays(), 0);
  o.setActive(false);
  o.setActive(true);
  EXPECT_EQ(source.plays(), 1);
}

TEST(AudioSilent, PlayingWithoutAClipIsReportedOnceAndStillCounted) {
  testsupport::LogCapture log;
  World w{WorldOptions{}};
  auto& source = w.createObject("mute").addComponent<AudioSource>();
  source.play();
  source.play();
  EXPECT_EQ(source.plays(), 2);
  // Both plays lack a clip and both are counted, but the message, which names the object, appears
  // once.
  EXPECT_EQ(log.errorsMentioning({"mute", "no clip"}), 1u);
}

TEST(AudioSilent, ContentSetsEveryFieldAndPlayIsAnOperation) {
  platform::TypeRegistry::global().add<AudioSource>("AudioSource");
  const platform::ClassInfo* info = platform::TypeRegistry::global().byName("AudioSource");
  ASSERT_NE(info, nullptr);
  World w{WorldOptions{}};
  w.assets().addSound({"chime", "chime.wav"});
  auto& source = w.createObject("speaker").addComponent<AudioSource>();
  std::vector<std::string> errors;
  platform::FieldLoad ctx;
  // The "clip" field holds a name, which is looked up in these assets; the sound was added above
  // for that reason.
  ctx.assets = &w.assets();
  ctx.errors = &errors;
  const nlohmann::json fields = {{"clip", "chime"}, {"loop", true}, {"playOnAwake", true}, {"volume", 0.25}};
  for (auto& [name, value] : fields.items()) {
    const platform::FieldInfo* f = info->field(name);
    // Stops the test before f is used, should the class lack one of the fields.
    ASSERT_NE(f, nullptr) << name;
    EXPECT_TRUE(f->load(source, value, ctx)) << name;
  }
  EXPECT_TRUE(errors.empty());
  ASSERT_TRUE(source.clip);
  EXPECT_EQ(source.clip->name, "chime");
  EXPECT_TRUE(source.loop);
  EXPECT_TRUE(source.playOnAwake);
  EXPECT_FLOAT_EQ(source.volume, 0.25f);
  EXPECT_TRUE(w.sendMessage(source.gameObject(), "Play"));
  EXPECT_EQ(source.plays(), 1);
}

// The real mixer path, on SDL's dummy driver (no sound card needed).
class AudioDevice : public ::testing::Test {
 protected:
  // With 0 as the last argument, a driver set from outside wins over the dummy one.
  static void SetUpTestSuite() { ::setenv("SDL_AUDIODRIVER", "dummy", 0); }
  SoundFolder files;
};

TEST_F(AudioDevice, AVoicePlaysUntilStoppedAndAStaleVoiceStopsNothing) {
  testsupport::LogCapture log;
  platform::Audio audio(false);
  // Besides checking the driver, silent() waits for the opening to finish, so the plays below go
  // straight to the mixer.
  ASSERT_FALSE(audio.silent()) << "the dummy audio driver did not open";
  const SoundRef tone = sound("tone", files.path("tone.wav"));
  const platform::Voice first = audio.play(tone, false, 0.5f);
  ASSERT_TRUE(first.valid());
  EXPECT_TRUE(audio.isPlaying(first));
  audio.stop(first);
  EXPECT_FALSE(audio.isPlaying(first));
  // The channel is free again and may be reused; the old voice no longer names it.
  const platform::Voice second = audio.play(tone, true, 2.0f);
  ASSERT_TRUE(second.valid());
  // The second sound may sit on the channel the first one used, so a voice has to identify one
  // playing and not just a channel; otherwise this call would stop the second sound.
  audio.stop(first);
  EXPECT_TRUE(audio.isPlaying(second));
  EXPECT_TRUE(log.errors.empty());
  EXPECT_TRUE(log.warnings.empty());
}

TEST_F(AudioDevice, AFileThatDoesNotLoadIsReportedOncePerFile) {
  testsupport::LogCapture log;
  platform::Audio audio(false);
  ASSERT_FALSE(audio.silent());
  const SoundRef broken = sound("broken", files.path("broken.wav"));
  const SoundRef missing = sound("missing", files.path("missing.wav"));
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(audio.play(broken, false, 1).valid());
    EXPECT_FALSE(audio.play(missing, false, 1).valid());
  }
  // Six failed plays leave two errors, one for each file. A failed file is remembered, so a game
  // that plays it again and again does not fill the log.
  EXPECT_EQ(log.errors.size(), 2u);
  EXPECT_EQ(log.errorsMentioning({"broken.wav"}), 1u);
  EXPECT_EQ(log.errorsMentioning({"missing.wav"}), 1u);
}

TEST_F(AudioDevice, ASourceRestartsItsClipAndStopsWhenItsObjectGoes) {
  WorldOptions options;
  // Worlds are silent by default; without this line nothing would reach the mixer and the counts
  // below would stay 0.
  options.silent = false;
  World w{options};
  ASSERT_FALSE(w.audio().silent());
  GameObject& o = w.createObject("jukebox");
  auto& source = o.addComponent<AudioSource>();
  source.clip = sound("tone", files.path("tone.wav"));
  source.loop = true;
  source.play();
  source.play();  // restarts on its own voice rather than adding one
  EXPECT_EQ(source.plays(), 2);
  EXPECT_TRUE(source.isPlaying());
  // In SDL_mixer, -1 asks for the number of playing channels over all of them. Two plays on one
  // source still give 1.
  EXPECT_EQ(Mix_Playing(-1), 1);
  source.playOneShot(source.clip);
  EXPECT_EQ(Mix_Playing(-1), 2);
  w.destroyNow(o);
  // Both voices end with the object, the looping clip as well as the one-shot.
  EXPECT_EQ(Mix_Playing(-1), 0);
}

}  // namespace
