// The program's end in a window while its sound device is still being opened: a stuck sound system must
// not keep the program from ending (the device's thread waits in the driver for ever here).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/blocked_sound_device.h"
#include "support/program_runner.h"
#include "support/virtual_display.h"

namespace {

TEST(ProgramEnd, AWindowRunEndsWhileItsSoundDeviceIsStillOpening) {
  if (!testsupport::onPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
  testsupport::VirtualDisplay display;
  ASSERT_FALSE(display.name().empty()) << "could not start Xvfb";
  testsupport::BlockedSoundDevice device;
  ASSERT_TRUE(device.made());
  testsupport::ScratchDir dir;
  std::vector<std::string> environment = device.environment();
  environment.push_back("DISPLAY=" + display.name());
  // Ended by its frames, and given a scene that is not there (the window goes at once).
  const struct {
    std::vector<std::string> args;
    int exitCode;
    std::vector<std::string> scenes;
  } runs[] = {
      {{"--frames", "3"}, 0, {"mainScene"}},
      {{"--frames", "3", "--scene", "noSuchScene"}, 2, {}},
  };
  for (const auto& r : runs) {
    SCOPED_TRACE(r.args.back());
    std::vector<std::string> args{"--settings", (dir.path() / "s.sqlite").string()};
    args.insert(args.end(), r.args.begin(), r.args.end());
    const auto run = testsupport::runNailsalon(args, "", environment);
    EXPECT_EQ(run.exitCode, r.exitCode) << run.stderrText;
    EXPECT_EQ(run.of("scene"), r.scenes);
  }
}

}  // namespace
