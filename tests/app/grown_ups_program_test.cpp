// The grown-ups corner through the real program: reachable only through the gate, its three switches kept
// in the settings file, acting in the next scene and again after a restart with the same file.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/program_runner.h"

namespace {

using testsupport::runNailsalon;

const char* const kToTheGate = R"(setting Consent_Accepted 1
wait 4.5
call grownUpsBtn toggleMusic
setting Music_On
find grownUpsPanel
tap grownUpsBtn
find grownUpsPanel
print parentalGate
)";

const char* const kFlipAllThree = R"(find grownUpsPanel
tap musicSwitch
tap soundsSwitch
tap cameraSwitch
setting Music_On
setting Sounds_On
setting Camera_On
print bgMusic
)";

// The decoration scene: four presses of the background button, then the sounds it played.
const char* const kDecorationScene = R"(wait 2
call decorationController bgChangeFun
call decorationController bgChangeFun
call decorationController bgChangeFun
call decorationController bgChangeFun
frames 2
find cameraBackground
print clickingSound
print bgMusic
)";

// A field of the first component of `type` in a print line.
nlohmann::json field(const std::string& printLine, const std::string& type, const std::string& name) {
  const auto o = nlohmann::json::parse(printLine);
  for (const auto& c : o["components"])
    if (c["type"] == type) return c.value(name, nlohmann::json());
  return nullptr;
}

TEST(GrownUpsProgram, TheSwitchesWaitBehindTheGateAndHoldInTheNextSceneAndTheNextRun) {
  testsupport::ScratchDir dir;
  const std::string settings = (dir.path() / "settings.sqlite").string();
  const std::vector<std::string> args = {"--headless", "--settings", settings, "--script", "-"};
  const auto look = runNailsalon(args, kToTheGate);
  ASSERT_EQ(look.exitCode, 0) << look.stderrText;
  EXPECT_EQ(look.of("setting"), (std::vector<std::string>{"Music_On none"})) << "nothing flips before the gate";
  EXPECT_EQ(look.of("find"), (std::vector<std::string>{"grownUpsPanel false", "grownUpsPanel false"}));
  const int number = field(look.of("print").back(), "ParentalGate", "number").get<int>();
  ASSERT_GE(number, 10);
  std::filesystem::remove(settings);

  // The same script meets the same number; type it, flip all three, go on to the salon.
  const std::string typeIt =
      "tap gateKey" + std::to_string(number / 10) + "\ntap gateKey" + std::to_string(number % 10) + "\n";
  const auto first = runNailsalon(
      args, std::string(kToTheGate) + typeIt + kFlipAllThree + "load decorationScene\n" + kDecorationScene);
  ASSERT_EQ(first.exitCode, 0) << first.stderrText;
  EXPECT_EQ(first.of("setting"),
            (std::vector<std::string>{"Music_On none", "Music_On 0", "Sounds_On 0", "Camera_On 1"}));
  const auto finds = first.of("find");
  ASSERT_EQ(finds.size(), 4u);
  EXPECT_EQ(finds[2], "grownUpsPanel true") << "open once the number is typed";
  EXPECT_EQ(finds[3], "cameraBackground true") << "the fourth press reaches the camera background";
  const auto prints = first.of("print");
  ASSERT_EQ(prints.size(), 4u);
  EXPECT_EQ(field(prints[1], "AudioSource", "plays"), 1) << "the menu music had started before it was switched off";
  EXPECT_EQ(field(prints[2], "AudioSource", "plays"), 4) << "the salon clicks as ever";
  EXPECT_EQ(field(prints[2], "AudioSource", "audiblePlays"), 0) << "but silently";
  EXPECT_EQ(field(prints[3], "AudioSource", "plays"), 1) << "the music is not started again in the salon";

  // A restart with the same settings file: the music never starts, the sounds stay silent, the camera is on.
  const auto second =
      runNailsalon(args, std::string("wait 1\nprint bgMusic\nload decorationScene\n") + kDecorationScene);
  ASSERT_EQ(second.exitCode, 0) << second.stderrText;
  const auto again = second.of("print");
  ASSERT_EQ(again.size(), 3u);
  EXPECT_EQ(field(again[0], "AudioSource", "plays"), 0) << "a run that starts with music off never starts it";
  EXPECT_EQ(field(again[1], "AudioSource", "plays"), 4);
  EXPECT_EQ(field(again[1], "AudioSource", "audiblePlays"), 0);
  EXPECT_EQ(field(again[2], "AudioSource", "plays"), 0);
  EXPECT_EQ(second.of("find"), (std::vector<std::string>{"cameraBackground true"}));

  // The same playthrough with the switches left as they come (consent given, as in the runs above): the
  // logs are the same, line for line.
  testsupport::ScratchDir fresh;
  const std::string defaults = (fresh.path() / "settings.sqlite").string();
  const auto plain =
      runNailsalon({"--headless", "--settings", defaults, "--script", "-"},
                   std::string("setting Consent_Accepted 1\nwait 1\nload decorationScene\n") + kDecorationScene);
  ASSERT_EQ(plain.exitCode, 0) << plain.stderrText;
  const auto logsOf = [](const testsupport::ProgramOutput& run) {
    std::vector<std::string> out;
    for (const char* kind : {"log.info", "log.warning", "log.error"})
      for (const auto& line : run.of(kind)) out.push_back(std::string(kind) + " " + line);
    return out;
  };
  auto silentLogs = logsOf(second), plainLogs = logsOf(plain);
  EXPECT_EQ(silentLogs, plainLogs) << "switching sound off changes nothing the game logs";
  EXPECT_EQ(plain.of("find"), (std::vector<std::string>{"cameraBackground false"})) << "the camera starts off";
}

}  // namespace
