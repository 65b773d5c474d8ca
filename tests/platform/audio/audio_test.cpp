// The sound device on SDL's dummy driver: voices on channels, files that do not load, background music
// (long compressed loops stream on the mixer's music stream, one at a time, everything else plays on
// channels), and closing the device early, which leaves a quiet Audio behind.
// Fixtures (made with sox): sounds/drone.ogg, 8 s of pink noise; sounds/ping.ogg, a 0.3 s tone.
#include "platform/audio/audio.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/mixer_library.h"
#include "support/blocked_sound_device.h"
#include "support/log_capture.h"
#include "support/mixer_probe.h"
#include "support/sound_folder.h"

namespace {

using platform::Audio;
using platform::SoundAsset;
using platform::SoundRef;

using testsupport::mixerPlaying;
using testsupport::mixerPlayingMusic;

std::string fixture(const std::string& file) { return std::string(NAILSALON_TEST_FIXTURES) + "/sounds/" + file; }

SoundRef sound(const std::string& file) { return std::make_shared<const SoundAsset>(SoundAsset{file, fixture(file)}); }

SoundRef sound(const std::string& name, const std::string& file) {
  return std::make_shared<const SoundAsset>(SoundAsset{name, file});
}

TEST(AudioStreaming, OnlyLongCompressedFilesStream) {
  struct Case {
    std::string file;
    bool streams;
  };
  const Case cases[] = {
      {fixture("drone.ogg"), true},                                                    // 8 s, over kStreamBytes
      {fixture("ping.ogg"), false},                                                    // a short effect
      {std::string(NAILSALON_TEST_FIXTURES) + "/app/content/sounds/blip.wav", false},  // WAV: nothing to decode
      {fixture("missing.ogg"), false},
  };
  for (const Case& c : cases) EXPECT_EQ(Audio::streamsWhenLooped(c.file), c.streams) << c.file;
}

// The real mixer path, on SDL's dummy driver (no sound card needed).
class AudioDevice : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ::setenv("SDL_AUDIODRIVER", "dummy", 0); }
  testsupport::SoundFolder files;
};

TEST_F(AudioDevice, AVoicePlaysUntilStoppedAndAStaleVoiceStopsNothing) {
  testsupport::LogCapture log;
  platform::Audio audio(false);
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
  EXPECT_EQ(log.errors.size(), 2u);
  EXPECT_EQ(log.errorsMentioning({"broken.wav"}), 1u);
  EXPECT_EQ(log.errorsMentioning({"missing.wav"}), 1u);
}

TEST_F(AudioDevice, ASoundAskedForWhileTheDeviceOpensStartsOnceItIsOpenAndCanBeStopped) {
  testsupport::LogCapture log;
  const SoundRef tone = sound("tone", files.path("tone.wav"));
  platform::Audio audio(false);
  // Asked for at once, before anything waits for the device.
  const platform::Voice early = audio.play(tone, true, 0.5f);
  const platform::Voice dropped = audio.play(tone, true, 0.5f);
  ASSERT_TRUE(early.valid());
  EXPECT_TRUE(audio.isPlaying(early));
  audio.stop(dropped);
  ASSERT_FALSE(audio.silent());
  audio.setPaused(false);  // a frame
  EXPECT_TRUE(audio.isPlaying(early));
  EXPECT_FALSE(audio.isPlaying(dropped));
  EXPECT_EQ(mixerPlaying(-1), 1);
  audio.stop(early);
  EXPECT_FALSE(audio.isPlaying(early));
  EXPECT_EQ(mixerPlaying(-1), 0);
  EXPECT_TRUE(log.warnings.empty());
}

// Without the mixer library (not installed, or one that lacks its functions) the game is silent, as with a
// missing sound device: one warning, sounds asked for meanwhile are dropped, and nothing else is reported.
TEST_F(AudioDevice, AMissingMixerLibraryGivesOneWarningAndSilence) {
  struct Case {
    std::string file;
    std::string says;
  };
  const Case cases[] = {
      {"libnailsalon-no-such-mixer.so.0", "libnailsalon-no-such-mixer.so.0"},
      {"libSDL2-2.0.so.0", "no Mix_OpenAudio"},  // loads, but is not the mixer
  };
  struct UsualLibraryAfter {
    ~UsualLibraryAfter() { platform::setMixerLibraryFileForTesting(""); }
  } restore;
  const SoundRef tone = sound("tone", files.path("tone.wav"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    testsupport::LogCapture log;
    platform::setMixerLibraryFileForTesting(c.file);
    Audio audio(false);
    const platform::Voice early = audio.play(tone, true, 1.0f);  // asked for while the library loads
    EXPECT_TRUE(audio.silent());
    EXPECT_FALSE(audio.isPlaying(early));
    EXPECT_FALSE(audio.play(tone, false, 1.0f).valid());
    audio.setPaused(true);
    audio.setMusicOn(false);
    audio.stop(early);
    audio.close();
    ASSERT_EQ(log.problems().size(), 1u);
    EXPECT_NE(log.warnings.at(0).find("no sound: the sound mixer library did not load"), std::string::npos)
        << log.warnings.at(0);
    EXPECT_NE(log.warnings.at(0).find(c.says), std::string::npos) << log.warnings.at(0);
  }
  platform::setMixerLibraryFileForTesting("");
  Audio usual(false);
  EXPECT_FALSE(usual.silent()) << "the usual library loads again";
  EXPECT_TRUE(usual.play(tone, false, 1.0f).valid());
}

// Opening the device off the caller's thread: a driver that blocks in its opening (SDL's disk driver on a
// named pipe) and the gate that keeps SDL's audio from starting beside the rest of SDL's start.
class AudioOpening : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ::setenv("SDL_AUDIODRIVER", "dummy", 0); }
  // The blocked device for the Audio made next; SDL reads these while the device opens, so they are put
  // back only once no opening is left.
  void useBlockedDevice() {
    ASSERT_TRUE(blocked.made());
    for (const std::string& entry : blocked.environment()) {
      const std::string name = entry.substr(0, entry.find('='));
      const char* old = std::getenv(name.c_str());
      saved.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
      ::setenv(name.c_str(), entry.substr(name.size() + 1).c_str(), 1);
    }
  }
  void TearDown() override {
    blocked.release();
    Audio::finishClosing();
    for (const auto& [name, value] : saved)
      if (value)
        ::setenv(name.c_str(), value->c_str(), 1);
      else
        ::unsetenv(name.c_str());
  }
  testsupport::SoundFolder files;
  testsupport::BlockedSoundDevice blocked;
  std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

TEST_F(AudioOpening, LettingGoWhileTheDriverIsStillOpeningWaitsForNothing) {
  useBlockedDevice();
  testsupport::LogCapture log;
  {
    Audio audio(false);
    const platform::Voice early = audio.play(sound("tone", files.path("tone.wav")), true, 1.0f);
    EXPECT_TRUE(audio.isPlaying(early));
    audio.close();  // the driver is still blocked: returns all the same
    EXPECT_FALSE(audio.isPlaying(early));
    EXPECT_FALSE(audio.play(sound("tone", files.path("tone.wav")), false, 1.0f).valid());
  }  // gone, while its opening thread still waits in the driver
  EXPECT_TRUE(Audio::stillOpening());
  blocked.release();
  Audio::finishClosing();
  EXPECT_FALSE(Audio::stillOpening());
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "the device opened late is closed by its own thread";
  EXPECT_TRUE(log.problems().empty());
}

TEST_F(AudioOpening, SoundsAskedForWhileTheDriverIsOpeningStartOnceItIsOpen) {
  useBlockedDevice();
  testsupport::LogCapture log;
  Audio audio(false);
  const platform::Voice loop = audio.play(sound("tone", files.path("tone.wav")), true, 0.5f);
  const platform::Voice once = audio.play(sound("tone", files.path("tone.wav")), false, 0.5f);
  audio.setPaused(false);  // frames go on meanwhile
  audio.setPaused(false);
  EXPECT_TRUE(audio.isPlaying(loop));
  EXPECT_TRUE(Audio::stillOpening());
  blocked.release();
  ASSERT_FALSE(audio.silent());
  audio.setPaused(false);
  EXPECT_TRUE(audio.isPlaying(loop));
  EXPECT_TRUE(audio.isPlaying(once));
  EXPECT_EQ(mixerPlaying(-1), 2);
  audio.stop(loop);
  EXPECT_FALSE(audio.isPlaying(loop));
  audio.close();
  EXPECT_TRUE(log.problems().empty());
}

TEST_F(AudioOpening, SdlAudioStartsOnlyOnceAllowed) {
  testsupport::LogCapture log;
  const SoundRef tone = sound("tone", files.path("tone.wav"));
  {
    Audio audio(false, Audio::SdlStart::whenAllowed);
    const platform::Voice early = audio.play(tone, false, 1.0f);
    EXPECT_FALSE(audio.silent()) << "does not wait for an opening that may not start yet";
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    audio.allowSdlStart();
    ASSERT_FALSE(audio.silent());
    audio.setPaused(false);
    EXPECT_TRUE(audio.isPlaying(early));
  }
  // Let go of before it was allowed: SDL's audio never starts.
  { Audio audio(false, Audio::SdlStart::whenAllowed); }
  Audio::finishClosing();
  EXPECT_FALSE(Audio::stillOpening());
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  EXPECT_TRUE(log.problems().empty());
}

class MusicDevice : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ::setenv("SDL_AUDIODRIVER", "dummy", 0); }
};

TEST_F(MusicDevice, ALongLoopStreamsAndASecondOneTakesAChannel) {
  testsupport::LogCapture log;
  Audio audio(false);
  ASSERT_FALSE(audio.silent()) << "the dummy audio driver did not open";
  const platform::Voice music = audio.play(sound("drone.ogg"), true, 0.5f);
  ASSERT_TRUE(music.valid());
  EXPECT_TRUE(audio.isPlaying(music));
  EXPECT_EQ(mixerPlayingMusic(), 1);
  EXPECT_EQ(mixerPlaying(-1), 0) << "streamed, not on a channel";

  // The stream is taken: the next loop is decoded and played on a channel; a one-off plays on a channel.
  const platform::Voice second = audio.play(sound("drone.ogg"), true, 0.5f);
  const platform::Voice once = audio.play(sound("drone.ogg"), false, 0.5f);
  ASSERT_TRUE(second.valid());
  ASSERT_TRUE(once.valid());
  EXPECT_EQ(mixerPlaying(-1), 2);
  EXPECT_TRUE(audio.isPlaying(music));
  EXPECT_TRUE(audio.isPlaying(second));

  audio.stop(second);
  EXPECT_TRUE(audio.isPlaying(music)) << "stopping a channel leaves the stream";
  audio.stop(music);
  EXPECT_FALSE(audio.isPlaying(music));
  EXPECT_EQ(mixerPlayingMusic(), 0);

  // The stream is free again; the old voice does not name the new playing.
  const platform::Voice again = audio.play(sound("drone.ogg"), true, 1.0f);
  ASSERT_TRUE(again.valid());
  EXPECT_TRUE(audio.isPlaying(again));
  audio.stop(music);
  EXPECT_TRUE(audio.isPlaying(again));
  EXPECT_TRUE(log.errors.empty());
}

TEST_F(MusicDevice, AClosedAudioPlaysNothingAndADeviceOpensAgainAfterIt) {
  {
    Audio audio(false);
    ASSERT_FALSE(audio.silent());
    const platform::Voice music = audio.play(sound("drone.ogg"), true, 1.0f);
    ASSERT_TRUE(music.valid());
    audio.close();
    EXPECT_FALSE(audio.isPlaying(music));
    EXPECT_FALSE(audio.play(sound("ping.ogg"), false, 1.0f).valid());
    audio.stop(music);  // harmless
  }                     // the device may still be closing: the next one waits for it
  Audio next(false);
  ASSERT_FALSE(next.silent());
  EXPECT_TRUE(next.play(sound("ping.ogg"), false, 1.0f).valid());
  Audio::finishClosing();  // nothing to wait for while it is open
  EXPECT_TRUE(next.play(sound("ping.ogg"), false, 1.0f).valid());
}

}  // namespace
